// The factory the runtime gets from the configuration record creates the
// whole view by name; a printer that knows no class reads each object's own
// properties through the reflective table that its metaclass names.
#include "demo_factory.h"
#include "demo_reflective.h"

#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Q5X/DomainRegistry.h"
#include "Q5X/MetaModelConfiguration.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace demo {

namespace {

namespace vlc = Veltrane::metamodel::vlcomponent;
namespace fnd = Veltrane::metamodel::foundation;
using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Object;
using Q5X::String;
using Q5X::NSInterface::ClassObjectIntf;

// The objects of the view under the labels they are printed with.
class View {
public:
    // The position an object gets here is the index as() expects, so the first one added is 0 and
    // the order of the calls matters.
    void add(std::string label, Object const& object) { fObjects.emplace_back(std::move(label), object); }

    // Gives back the object at position i as a handle of its concrete class. The index is not
    // checked, so i must be below size(), and H must fit what was added at that place.
    template <class H>
    H as(std::size_t i) const
    {
        return Q5X::convertHandle<H>(fObjects[i].second);
    }
    std::size_t size() const { return fObjects.size(); }

    // Prints every object twice, first as the root sees it and then as the child does, so a change
    // made in the child shows up as a difference between the two halves.
    void print(char const* step, Deviant root, Deviant child) const
    {
        std::printf("%s\n", step);
        // Only the first pair spells out its type; the second braced pair is converted to it.
        for (auto const& [name, d] : {std::pair<char const*, Deviant>{"root", root}, {"child", child}}) {
            std::printf("  %s sees:\n", name);
            for (auto const& [label, object] : fObjects)
                printObject(label, object, d);
        }
    }

private:
    // Turns a property's value into short text, trying the cases in a fixed order: unset, boxed
    // value, object of the view, other named object, and finally the name of its class. Objects of
    // the view thus keep their label even when their own name has been changed in d.
    std::string labelOf(Object const& value, Deviant d) const
    {
        // Must come first, because the last case calls through the value.
        if (!value.get())
            return "none";
        Q5X::ValueObject const boxed = Q5X::convertHandle<Q5X::ValueObject>(value);
        // A boxed value without a text form is shown by its type name.
        if (boxed.get())
            return valueText(value, boxed->typeName()).value_or(boxed->typeName());
        // Both sides are converted to the same interface before comparing, since pointers to
        // different bases of one object need not be equal.
        for (auto const& [label, object] : fObjects)
            if (Q5X::convertPointer<ClassObjectIntf>(object.get()) == Q5X::convertPointer<ClassObjectIntf>(value.get()))
                return label;
        // Reached by objects that were not added to the view, such as the runnable made inside the
        // edit below, which appears as late_step.
        fnd::NamedElement const named = Q5X::convertHandle<fnd::NamedElement>(value);
        return named.get() ? named->getName(d).to_string() : value->getVexoName(false);
    }

    // The package's table whose metaclass is the object's.
    static Q5X::IntrospectiveMethods const* tableOf(ClassObjectIntf const* object)
    {
        // A linear search over the package's entries. Empty entries and tables without a metaclass
        // are skipped, and null is returned when nothing matches.
        Q5X::PackageIntrospectiveMethods const* package = vlc::get_vlcomponent_PackageIntrospectiveMethods();
        void const* metaclass = object->getMetaClass().get();
        for (unsigned i = 0; i < package->count; ++i) {
            Q5X::IntrospectiveMethods const* table = package->entries[i];
            if (table && table->metaclass &&
                Q5X::convertPointer<Q5X::NSInterface::ClassIntf>(table->metaclass) == metaclass)
                return table;
        }
        return nullptr;
    }

    // The class's own properties, as many as its metaclass owns; empty
    // lists and unset references are left out.
    void printObject(std::string const& label, Object const& o, Deviant d) const
    {
        auto* object = Q5X::convertPointer<ClassObjectIntf>(o.get());
        std::printf("    %s:", label.c_str());
        // Tested before any property is read: an object destroyed in d gets its label and "gone",
        // nothing more.
        if (!object->deviant_isValid(d)) {
            std::printf(" gone\n");
            return;
        }
        // The table is used without a null test, so each object added to the view must be of a
        // class in this package.
        Q5X::IntrospectiveMethods const* table = tableOf(object);
        // The metaclass describes the class and lives in the meta registry's model, so its name
        // and properties are read in that model's root deviant and not in d.
        Deviant const meta = Q5X::DomainRegistry::instance().getMetaRegistry()->getRootDeviant();
        auto* metaclass = Q5X::convertPointer<Q5X::NSInterface::ClassIntf>(table->metaclass);
        std::printf(" %s", metaclass->getName(meta).c_str());
        // The name is printed separately because the loop below covers only the properties the
        // class itself owns, not inherited ones.
        fnd::NamedElement const named = Q5X::convertHandle<fnd::NamedElement>(o);
        if (named.get())
            std::printf(" \"%s\"", named->getName(d).c_str());
        int const count = metaclass->getOwnedProperties(meta).size();
        // Property ids start at 1 and run up to and including the count: a class owning three
        // properties is read at ids 1, 2 and 3.
        for (unsigned id = 1; id <= static_cast<unsigned>(count); ++id) {
            Q5X::MetaPropertyDescription const* property = table->properties[id];
            std::string text;
            // The description decides which accessor is used, as lists and single values are read
            // through different functions of the table.
            if (property->isMultiValued()) {
                Q5X::SequenceRef const held = table->getMultiValued(object, d, id, true);
                // Elements are joined with a comma from the second one on, so two runnables give
                // [fast_step, slow_step] and an empty list gives [].
                for (int i = 0; i < held.size(); ++i)
                    text += (i ? ", " : "") + labelOf(Q5X::convertElement<Object>(held->generic_at(d, i)), d);
                text = "[" + text + "]";
            } else {
                text = labelOf(table->getSingleValued(object, d, id), d);
            }
            // These are exactly the texts an empty list and a null value produce above, which is
            // how both are left out.
            if (text != "[]" && text != "none")
                std::printf(" %s=%s", property->name, text.c_str());
        }
        std::printf("\n");
    }

    // Label and object in the order they were added; as() depends on that order, and labelOf()
    // returns the first match.
    std::vector<std::pair<std::string, Object>> fObjects;
};

// Prefix for the long form of a class name: with "Runnable" it gives
// Veltrane.metamodel.vlcomponent.Runnable. Short and long forms are mixed below to exercise both.
constexpr char const* kDotted = "Veltrane.metamodel.vlcomponent.";

} // namespace

// Builds the view in the root, then changes it only in the child, printing both deviants after
// each step. The root half of the output should therefore stay the same from the first print to
// the last.
void showFactory()
{
    std::printf("the component view, built through the configuration record's factory:\n");
    Q5X::MetaModelConfiguration const record = Veltrane_metamodel_vlcomponent_getConfiguration();
    Q5X::Model const model = record.createModel();
    Deviant const root = model->getRootDeviant();
    Deviant const child = model->createDeviant(true);
    Q5X::FactoryObject const factory = record.createFactory(model);
    // The deviant passed is the one the object is created in; the edit below passes child to make
    // a runnable there.
    auto make = [&](std::string const& type, Deviant d) { return factory->createFromString(d, String(type)); };
    // The overload with a second string makes a value from its text instead of an object. It is
    // called with root even when the mode is later set in the child.
    auto mode = [&](char const* text) {
        return vlc::SampleTimeMode(factory->createFromString(root, String("SampleTimeMode"), String(text)));
    };
    auto dottedMode = [&](char const* text) {
        return vlc::SampleTimeMode(
            factory->createFromString(root, String(std::string(kDotted) + "SampleTimeMode"), String(text)));
    };

    View view;
    // The order of these calls is relied on by the numbered as() calls below; inserting an object
    // in the middle shifts every index after it.
    view.add("deployment", make("Application", root));
    view.add("controller", make("Model", root));
    view.add("globals", make(std::string(kDotted) + "Namespace", root));
    view.add("1ms", make("SampleTime", root));
    view.add("10ms", make(std::string(kDotted) + "SampleTime", root));
    view.add("fast_step", make("Runnable", root));
    view.add("slow_step", make(std::string(kDotted) + "Runnable", root));
    view.add("speed_in", make("DataPort", root));
    view.add("torque_out", make(std::string(kDotted) + "DataPort", root));
    view.add("shared", make("DataStore", root));
    view.add("handover", make(std::string(kDotted) + "InterRateData", root));
    view.add("base", make("Clock", root));
    view.add("fast_task", make("Task", root));
    view.add("slow_task", make(std::string(kDotted) + "Task", root));

    // Each index is the position in the list above: 0 is deployment, 5 is fast_step, 13 is
    // slow_task. A new object is best added at the end, where no index changes.
    auto const app = view.as<vlc::Application>(0);
    auto const m = view.as<vlc::Model>(1);
    auto const globals = view.as<vlc::Namespace>(2);
    auto const fast = view.as<vlc::SampleTime>(3);
    auto const slow = view.as<vlc::SampleTime>(4);
    auto const fastStep = view.as<vlc::Runnable>(5);
    auto const slowStep = view.as<vlc::Runnable>(6);
    auto const in = view.as<vlc::DataPort>(7);
    auto const out = view.as<vlc::DataPort>(8);
    auto const store = view.as<vlc::DataStore>(9);
    auto const handover = view.as<vlc::InterRateData>(10);
    auto const clock = view.as<vlc::Clock>(11);
    auto const fastTask = view.as<vlc::Task>(12);
    auto const slowTask = view.as<vlc::Task>(13);

    app->setName(root, "deployment");
    app->setGlobalNamespace(root, globals);
    app->getModels(root).append(m);
    app->getClocks(root).append(clock);
    m->setName(root, "controller");
    globals->setName(root, "globals");
    fast->setMode(root, mode("PERIODIC"));
    fast->setPeriod(root, 0.001);
    slow->setMode(root, dottedMode("APERIODIC"));
    slow->setPeriod(root, 0.01);
    m->getSampleTimes(root).append(fast);
    m->getSampleTimes(root).append(slow);
    // The tuples pair each runnable with its name and sample time, so fast_step runs at the 0.001
    // period and slow_step at 0.01.
    for (auto const& [step, name, time] : {std::tuple{fastStep, "fast_step", fast}, {slowStep, "slow_step", slow}}) {
        step->setName(root, name);
        step->setSampleTime(root, time);
        m->getRunnables(root).append(step);
    }
    in->setName(root, "speed_in");
    in->setRunnable(root, fastStep);
    m->getInports(root).append(in);
    out->setName(root, "torque_out");
    out->setRunnable(root, slowStep);
    m->getOutports(root).append(out);
    store->setName(root, "shared");
    // A data store has one writer but a list of readers, so the writer is set and the reader
    // appended; the inter-rate data below takes a single reader and sets both.
    store->setWriterGroup(root, fastStep);
    store->getReaderGroups(root).append(slowStep);
    // The same store is entered in two lists, the namespace's and the model's, and is printed
    // under both.
    globals->getDataStores(root).append(store);
    m->getGlobalDataStores(root).append(store);
    handover->setName(root, "handover");
    handover->setWriterGroup(root, fastStep);
    handover->setReaderGroup(root, slowStep);
    m->getInterRateSignals(root).append(handover);
    clock->setName(root, "base");
    clock->setTickSize(root, 0.001);
    clock->setLifeSpan(root, 3600.0);
    for (auto const& [task, name, priority, step] :
         {std::tuple{fastTask, "fast_task", 1, fastStep}, {slowTask, "slow_task", 2, slowStep}}) {
        task->setName(root, name);
        task->setPriority(root, priority);
        // Every task is linked three ways: to its runnable, to the clock that spawns it and to the
        // application.
        task->getRunnables(root).append(step);
        clock->getSpawnedTasks(root).append(task);
        app->getTasks(root).append(task);
    }
    view.print("built in the root:", root, child);

    // The same edits twice: undone the first time, kept the second.
    auto edit = [&] {
        Q5X::Transaction t(child);
        slow->setPeriod(child, 0.02);
        // Together with the period, which goes from 0.01 to 0.02, this changes only what the child
        // sees; the root keeps APERIODIC and 0.01.
        slow->setMode(child, mode("INHERITED"));
        slowStep->setName(child, "slow_step_20ms");
        vlc::Runnable const late = Q5X::convertHandle<vlc::Runnable>(make("Runnable", child));
        // The runnable is created in the child, so it is named, timed and listed there and never
        // in the root.
        late->setName(child, "late_step");
        late->setSampleTime(child, slow);
        m->getRunnables(child).append(late);
        // Everything since the transaction began is committed as one step, which is why a single
        // undo takes back the whole edit.
        t.commit();
    };
    edit();
    view.print("edited in a transaction in the child:", root, child);
    // Brings the child back to the state of the first print, so the second edit starts from the
    // same values as the first.
    Q5X::Transaction::undo(child);
    view.print("undone in the child:", root, child);
    edit();
    view.print("edited again and committed in the child:", root, child);
    {
        // A transaction of its own, on top of the second edit, which stays in place.
        Q5X::Transaction t(child);
        app->destroy(child);
        t.commit();
    }
    view.print("the application destroyed in the child:", root, child);
    model->destroyModel();
}

} // namespace demo
