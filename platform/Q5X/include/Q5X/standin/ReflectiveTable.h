#pragma once
// The frame of a class's reflective table, written once for every class:
// each of the eight functions checks the object, then the property id, and
// calls the operation the class lists for that id. A class says only what
// differs: its properties' operations, listed by id, and a level that casts
// an object to the class and refuses an id.
//
// A level is a struct with
//   using Interface = L;
//   static L* cast(ClassObjectIntf const* object, char const* function);
//   [[noreturn]] static void refuse(char const* function, unsigned id);
// where cast raises for an object that is not an L (cast may instead be a
// template that keeps the constness of the object). CastLevel below is the
// usual one.
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>

#include "Q5X/Asserter.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/standin/PropertyOperations.h"

namespace standin {

// The eight functions of a class whose level is Level and whose operations
// are Operations, indexed by property id (index 0 is no property).
template <class Level, auto const& Operations = kNoOperations<typename Level::Interface>>
class ReflectiveTable {
    using L = typename Level::Interface;
    using Ops = PropertyOperations<L>;
    using ClassObjectIntf = Q5X::NSInterface::ClassObjectIntf;
    static_assert(listedById(Operations), "operations must stand at their property id");

public:
    static Q5X::Object getSingleValued(ClassObjectIntf const* object, Q5X::Deviant d, unsigned id)
    {
        auto [self, op] = resolve<&Ops::get>(object, id, "getSingleValued");
        return op(*self, d);
    }
    static bool hasSingleValued(ClassObjectIntf const* object, Q5X::Deviant d, unsigned id)
    {
        auto [self, op] = resolve<&Ops::has>(object, id, "hasSingleValued");
        return op(*self, d);
    }
    static void setSingleValued(ClassObjectIntf* object, Q5X::Deviant d, unsigned id, Q5X::Object const& value)
    {
        auto [self, op] = resolve<&Ops::set>(object, id, "setSingleValued");
        op(*self, d, value);
    }
    static void setOnlySingleValued(ClassObjectIntf* object, Q5X::Deviant d, unsigned id, Q5X::Object const& value)
    {
        auto [self, op] = resolve<&Ops::setOnly>(object, id, "setOnlySingleValued");
        op(*self, d, value);
    }
    static void removeSingleValued(ClassObjectIntf* object, Q5X::Deviant d, unsigned id)
    {
        auto [self, op] = resolve<&Ops::remove>(object, id, "removeSingleValued");
        op(*self, d);
    }
    static void removeOnlySingleValued(ClassObjectIntf* object, Q5X::Deviant d, unsigned id)
    {
        auto [self, op] = resolve<&Ops::removeOnly>(object, id, "removeOnlySingleValued");
        op(*self, d);
    }
    static Q5X::SequenceRef getMultiValued(ClassObjectIntf* object, Q5X::Deviant d, unsigned id, bool)
    {
        auto [self, op] = resolve<&Ops::getMany>(object, id, "getMultiValued");
        return op(*self, d);
    }
    static Q5X::SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Q5X::Deviant d, unsigned id, bool)
    {
        auto [self, op] = resolve<&Ops::getManyOnly>(object, id, "getOnlyMultiValued");
        return op(*self, d);
    }

    static constexpr Q5X::IntrospectiveMethods table(Q5X::MetaPropertyDescription** properties,
                                                     Q5X::MetaReference const* superclass,
                                                     Q5X::PackageIntrospectiveMethods const* package)
    {
        return {&getSingleValued,    &hasSingleValued,        &setSingleValued, &setOnlySingleValued,
                &removeSingleValued, &removeOnlySingleValued, &getMultiValued,  &getOnlyMultiValued,
                properties,          superclass,              nullptr,          package};
    }

private:
    // The object first, then the id: the failure names the first fault.
    template <auto Operation, class O>
    static auto resolve(O* object, unsigned id, char const* function)
    {
        std::conditional_t<std::is_const_v<O>, L const, L>* self = Level::cast(object, function);
        auto op = id < std::size(Operations) ? Operations[id].*Operation : nullptr;
        if (!op)
            Level::refuse(function, id);
        return std::pair(self, op);
    }
};

// Where a table's failures are raised: the source and its two lines.
struct TableFailureSite {
    char const* source;
    int objectLine;
    int propertyLine;
};

[[noreturn]] inline void raiseIllegalObject(TableFailureSite const& site, char const* className,
                                            char const* function)
{
    Q5X::raiseTextAt(site.source, site.objectLine, std::string(className) + "::" + function + " on illegal object");
}

[[noreturn]] inline void raiseIllegalProperty(TableFailureSite const& site, char const* className,
                                              char const* function, unsigned id)
{
    Q5X::raiseTextAt(site.source, site.propertyLine, std::string(className) + "::" + function +
                                                         " on illegal property with id " +
                                                         std::to_string(static_cast<int>(id)));
}

// The level of a class L named Name that an object reaches through its
// cooperative cast; its failures are raised at Site.
template <class L, char const* Name, TableFailureSite const& Site>
struct CastLevel {
    using Interface = L;
    static L* cast(Q5X::NSInterface::ClassObjectIntf const* object, char const* function)
    {
        void* typed = object ? object->cast(L::classInfo()) : nullptr;
        if (!typed)
            raiseIllegalObject(Site, Name, function);
        return static_cast<L*>(typed);
    }
    [[noreturn]] static void refuse(char const* function, unsigned id)
    {
        raiseIllegalProperty(Site, Name, function, id);
    }
};

} // namespace standin
