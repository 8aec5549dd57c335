// Reflective access as the runtime uses it: a printer that walks the
// reflective table of an object's class, then its superclasses' tables
// through word 9, and reads each property by its id with getSingleValued
// or getMultiValued, as the property record's multi-valued flag says. It
// knows no class of the package, so it prints every class that has rows.
#include "demo_reflective.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "Q5X/DomainRegistry.h"
#include "Q5X/Exception.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace demo {

using Q5X::Object;

std::optional<std::string> valueText(Object const& value, std::string const& type)
{
    if (type == Q5X::Real::kTypeName) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", Q5X::Real(value).value());
        return text;
    }
    if (type == Q5X::Integer::kTypeName)
        return std::to_string(Q5X::Integer(value).value());
    if (type == Q5X::Boolean::kTypeName)
        return Q5X::Boolean(value) ? "true" : "false";
    if (type == Q5X::String::kTypeName)
        return '"' + Q5X::String(value).to_string() + '"';
    if (type == ::Veltrane::metamodel::vlcomponent::SampleTimeMode::getTypeName())
        return ::Veltrane::metamodel::vlcomponent::SampleTimeMode(value).toString().to_string();
    return std::nullopt;
}

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;
using Q5X::IntrospectiveMethods;
using Q5X::Object;
using Q5X::NSInterface::ClassObjectIntf;

Deviant metaRoot() { return Q5X::DomainRegistry::instance().getMetaRegistry()->getRootDeviant(); }

// The table that a superclass reference names, or null.
IntrospectiveMethods const* superclassTable(IntrospectiveMethods const& table)
{
    Q5X::MetaReference const* super = table.superclass;
    if (!super || !super->getter)
        return nullptr;
    Q5X::PackageIntrospectiveMethods const* package = super->getter();
    return super->typeId < package->count ? package->entries[super->typeId] : nullptr;
}

// The metaclass in the table's word 10, or null before it was created.
Q5X::NSInterface::ClassIntf* metaclassOf(IntrospectiveMethods const& table)
{
    return Q5X::convertPointer<Q5X::NSInterface::ClassIntf>(table.metaclass);
}

std::string textOf(Object const& value)
{
    if (!value.get())
        return "none";
    Q5X::ValueObject const boxed = Q5X::convertHandle<Q5X::ValueObject>(value);
    if (!boxed.get())
        return value->getVexoName(false);
    std::string const& type = boxed->typeName();
    std::optional<std::string> text = valueText(value, type);
    return text ? *std::move(text) : "a " + type;
}

std::string textOf(Q5X::SequenceRef const& values)
{
    Deviant const d = values.getDeviant();
    std::string text = "[";
    int const n = values.size();
    for (int i = 0; i < n; ++i)
        text += (i ? ", " : "") + textOf(Q5X::convertElement<Object>(values->generic_at(d, i)));
    return text + "]";
}

} // namespace

// Each class level with the properties it declares, as many as its
// metaclass owns; a level whose metaclass the runtime has not made is
// passed over.
void printObject(char const* name, ClassObjectIntf* object, IntrospectiveMethods const& table, Deviant d)
{
    std::printf("  %s:", name);
    for (IntrospectiveMethods const* t = &table; t; t = superclassTable(*t)) {
        Q5X::NSInterface::ClassIntf* const metaclass = metaclassOf(*t);
        if (!metaclass)
            continue;
        std::printf(" %s{", metaclass->getName(metaRoot()).c_str());
        int const count = metaclass->getOwnedProperties(metaRoot()).size();
        for (int id = 1; id <= count; ++id) {
            Q5X::MetaPropertyDescription const* property = t->properties[id];
            unsigned const k = static_cast<unsigned>(id);
            std::string const value = property->isMultiValued() ? textOf(t->getMultiValued(object, d, k, true))
                                                                : textOf(t->getSingleValued(object, d, k));
            std::printf("%s%s=%s", id > 1 ? " " : "", property->name, value.c_str());
        }
        std::printf("}");
    }
    std::printf("\n");
}

namespace {

void printAll(char const* step, std::initializer_list<vlc::SampleTime> times, Deviant d)
{
    std::printf("%s\n", step);
    int k = 0;
    for (vlc::SampleTime const& s : times) {
        std::string const name = "sample time #" + std::to_string(++k);
        printObject(name.c_str(), Q5X::convertPointer<ClassObjectIntf>(s.get()), s->sIntrospectiveMethods, d);
    }
}

} // namespace

void showReflectiveAccess()
{
    Q5X::Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Deviant const root = model->getRootDeviant();
    Deviant const child = model->createDeviant(true);
    vlc::SampleTime const fast = vlc::SampleTime::create(model, 0.001);
    vlc::SampleTime const slow = vlc::SampleTime::create(model, 0.1);
    IntrospectiveMethods const& table = vlc::NSInterface::SampleTimeIntf::sIntrospectiveMethods;
    ClassObjectIntf* const object = Q5X::convertPointer<ClassObjectIntf>(slow.get());
    printAll("reflectively, in the root:", {fast, slow}, root);

    {
        Q5X::Transaction t(child);
        table.setSingleValued(object, child, 1, vlc::SampleTimeMode(vlc::SampleTimeMode::CONTINUOUS));
        t.commit();
    }
    printAll("Mode of #2 set reflectively in a child deviant, seen there:", {fast, slow}, child);
    Q5X::Transaction::undo(child);
    printAll("undone in the child:", {fast, slow}, child);

    try {
        table.getSingleValued(object, root, 7);
    } catch (Q5X::Exception const& failure) {
        std::printf("caught: %s\n", failure.what());
    }
    model->destroyModel();
}

} // namespace demo
