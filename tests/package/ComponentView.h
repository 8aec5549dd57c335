#pragma once
// A whole component view under one application, and a reflective picture of
// it: every object's validity, container and name in a deviant, and every
// property of its package classes read by id, references as their objects.
// Two pictures are equal exactly when every object, field and both ends of
// every link read the same.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ApplicationWorld.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "metaclasses_table.h"

namespace applicationtest {

using Q5X::Object;

struct ComponentView {
    // Two models of two rate groups each, with their ports, data, operations
    // and sample times; a clock spawning the tasks the runnables run in, the
    // tasks listed by the application; a domain; the global namespace of two
    // value types, the shared parameter and the data store.
    explicit ComponentView(Q5X::Model const& m) : model(m)
    {
        Deviant const d = model.getDeviant();
        app->setName(d, "application");
        app->setDomain(d, domain);
        app->setGlobalNamespace(d, globals);
        app->getClocks(d).append(clock);
        fnd::ValueType const real = fnd::ValueType::create(model), flag = fnd::ValueType::create(model);
        globals->getTypes(d).append(real);
        globals->getTypes(d).append(flag);
        Parameter const global = Parameter::create(model, "g", real, "global");
        DataStore const store = DataStore::create(model, "s", flag, "store");
        globals->getParameters(d).append(global);
        globals->getDataStores(d).append(store);
        for (int i = 0; i < 2; ++i) {
            std::string const n = std::to_string(i);
            VModel const component = VModel::create(model, Operation::create(model, "init();", "C", "init"), "m" + n);
            app->getModels(d).append(component);
            component->setTerminate(d, Operation::create(model, "term();", "C", "term"));
            for (int v : {1, 2, 3, 4})
                component->getChecksums(d)->generic_add(d, Q5X::makePrimitiveRef(Q5X::Integer(v)));
            SampleTime const rate = SampleTime::create(model, 0.001 * (i + 1));
            component->getSampleTimes(d).append(rate);
            component->getGlobalParameters(d).append(global);
            component->getGlobalDataStores(d).append(store);
            component->getOwnedParameters(d).append(Parameter::create(model, "p", fnd::ValueType(), "own" + n));
            component->getParameterArguments(d).append(Parameter::create(model, "a", fnd::ValueType(), "arg" + n));
            Runnable const fast = Runnable::create(model, rate, "fast();", "C", "fast" + n);
            Runnable const slow = Runnable::create(model, rate, "slow();", "C", "slow" + n);
            component->getRunnables(d).append(fast);
            component->getRunnables(d).append(slow);
            DataPort const in = DataPort::create(model, fast, rate, "in", fnd::ValueType(), "in" + n);
            component->getInports(d).append(in);
            component->getOutports(d).append(DataPort::create(model, slow, rate, "out", fnd::ValueType(), "out" + n));
            component->getInterRateSignals(d).append(
                InterRateData::create(model, slow, fast, "ir", fnd::ValueType(), "ir" + n));
            vlc::FunctionPort const port = vlc::FunctionPort::create(model, rate, "call();", "C", "call" + n);
            component->getFunctionInports(d).append(port);
            component->getFunctionOutports(d).append(port);
            fast->getDsWrites(d).append(store);
            slow->getDsReads(d).append(store);
            for (Runnable const& r : {fast, slow}) {
                Task const task = Task::create(model, i, "task");
                clock->getSpawnedTasks(d).append(task);
                app->getTasks(d).append(task);
                r->setTask(d, task);
            }
        }
    }

    Q5X::Model model;
    Application app = Application::create(model);
    fnd::Domain domain = fnd::Domain::create(model);
    Namespace globals = Namespace::create(model, "globals");
    Clock clock = Clock::create(model, 0.001, 10.0, "clock");
};

// Every object the model lists in d, by its class-object pointer.
inline std::vector<ClassObject> objectsIn(Q5X::Model const& model, Deviant d)
{
    std::vector<ClassObject> all;
    for (ClassObject const& o : model->getObjects(d))
        all.push_back(o);
    return all;
}

inline std::string pictureOf(Object const& value)
{
    if (!value.get())
        return "none";
    Q5X::ValueObject const boxed = Q5X::convertHandle<Q5X::ValueObject>(value);
    if (!boxed.get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%p", static_cast<void const*>(objectOf(value)));
        return text;
    }
    std::string const& type = boxed->typeName();
    if (type == Q5X::Real::kTypeName)
        return std::to_string(Q5X::Real(value).value());
    if (type == Q5X::Integer::kTypeName)
        return std::to_string(Q5X::Integer(value).value());
    if (type == Q5X::Boolean::kTypeName)
        return Q5X::Boolean(value) ? "true" : "false";
    if (type == Q5X::String::kTypeName)
        return Q5X::String(value).to_string();
    return type;
}

// The package class of an object, or null for the runtime's and the
// foundation's objects.
inline metaclasses_table::Metaclass const* classOf(ClassObject const& o)
{
    Q5X::ImmutableClass const meta = o->getMetaClass();
    for (metaclasses_table::Metaclass const& c : metaclasses_table::kMetaclasses)
        if (meta.get() && static_cast<void const*>(c.slot()) == static_cast<void const*>(meta.get()))
            return &c;
    return nullptr;
}

inline metaclasses_table::Metaclass const* superclassOf(metaclasses_table::Metaclass const& c)
{
    if (c.superGetter != metaclasses_table::kVlc)
        return nullptr;
    for (metaclasses_table::Metaclass const& s : metaclasses_table::kMetaclasses)
        if (s.typeId == c.superTypeId)
            return &s;
    return nullptr;
}

// The picture of the given objects in d.
inline std::map<ClassObjectIntf const*, std::string> pictureIn(std::vector<ClassObject> const& objects, Deviant d)
{
    std::map<ClassObjectIntf const*, std::string> picture;
    for (ClassObject const& o : objects) {
        std::string& text = picture[o.get()];
        if (!o->deviant_isValid(d)) {
            text = "invalid";
            continue;
        }
        text = "container=" + pictureOf(Q5X::convertHandle<Object>(o->getContainerQ5X(d)));
        fnd::NamedElement const named = Q5X::convertHandle<fnd::NamedElement>(o);
        if (named.get())
            text += " name=" + named->getName(d).to_string();
        auto* object = const_cast<ClassObjectIntf*>(o.get());
        for (auto const* c = classOf(o); c; c = superclassOf(*c)) {
            Q5X::IntrospectiveMethods const& t = *c->table;
            for (unsigned id = 1; id <= c->propertyCount; ++id) {
                text += std::string(" ") + t.properties[id]->name + "=";
                if (t.properties[id]->isMultiValued()) {
                    Q5X::SequenceRef const values = t.getMultiValued(object, d, id, true);
                    for (int i = 0; i < values.size(); ++i)
                        text += pictureOf(Q5X::convertElement<Object>(values->generic_at(d, i))) + ",";
                } else {
                    text += t.hasSingleValued(object, d, id) ? pictureOf(t.getSingleValued(object, d, id)) : "unset";
                }
            }
        }
    }
    return picture;
}

} // namespace applicationtest
