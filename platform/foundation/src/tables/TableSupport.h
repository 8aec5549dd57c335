#pragma once
// What the reflective tables of the foundation share: the cast of the
// object to the table's level, the failures, and the property records.
#include <string>

#include "Q5X/Asserter.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Veltrane/metamodel/foundation/PackageTables.h"

namespace Veltrane::metamodel::foundation::detail {

inline constexpr char const* kTableSource = "Veltrane/metamodel/foundation/NSImplementation/IntrospectiveMethods";

[[noreturn]] inline void illegalObject(char const* className, char const* function)
{
    ::Q5X::raiseTextAt(kTableSource, 20, std::string(className) + "::" + function + " on illegal object");
}

[[noreturn]] inline void illegalProperty(char const* className, char const* function, unsigned id)
{
    ::Q5X::raiseTextAt(kTableSource, 25, std::string(className) + "::" + function + " on illegal property with id " +
                                             std::to_string(static_cast<int>(id)));
}

// The object as the table's level L, through its cooperative cast.
template <class L>
L* levelOf(::Q5X::NSInterface::ClassObjectIntf const* object, char const* className, char const* function)
{
    void* typed = object ? object->cast(L::classInfo()) : nullptr;
    if (!typed)
        illegalObject(className, function);
    return static_cast<L*>(typed);
}

inline constexpr ::Q5X::PackageTableGetter kFoundation = &getPackageIntrospectiveMethods;
inline constexpr ::Q5X::PackageTableGetter kRuntime = &::Q5X::get_Q5X_PackageIntrospectiveMethods;
inline constexpr std::uint32_t kRuntimeClassObjectTypeId = 13;
inline constexpr std::uint32_t kRuntimeBooleanTypeId = 28;
inline constexpr std::uint32_t kRuntimeStringTypeId = 29;
inline constexpr std::uint32_t kRuntimeIntegerTypeId = 33;
inline constexpr unsigned kMany = ::Q5X::kPropertyMultiValued;
inline constexpr unsigned kComposite = ::Q5X::kPropertyComposite;

constexpr ::Q5X::MetaPropertyDescription makeProperty(char const* name, ::Q5X::PackageTableGetter typeGetter,
                                                     std::uint32_t typeId, unsigned flags, std::uint32_t lower,
                                                     std::int32_t upper, unsigned id)
{
    ::Q5X::MetaPropertyDescription r{};
    r.name = name;
    r.typeGetter = typeGetter;
    r.typeId = typeId;
    r.flags = flags | ::Q5X::kPropertyDeclared;
    r.defaultLiteral = "";
    r.lowerBound = lower;
    r.upperBound = upper;
    r.propertyId = id;
    return r;
}

constexpr ::Q5X::MetaPropertyDescription withOpposite(::Q5X::MetaPropertyDescription r, std::uint32_t typeId,
                                                     unsigned propertyId)
{
    r.hasOpposite = true;
    r.opposite = {kFoundation, typeId, propertyId, {}};
    return r;
}

// The superclass reference of a table.
constexpr ::Q5X::MetaReference superclass(::Q5X::PackageTableGetter getter, std::uint32_t typeId)
{
    return {getter, typeId, 0, {}};
}

} // namespace Veltrane::metamodel::foundation::detail

namespace Veltrane::metamodel::foundation::detail {

// The table of a level without properties of its own: it dispatches
// nothing, so every id is illegal (the object is still checked first).
template <class L, char const* Name>
struct NoOwnProperties {
    using ClassObjectIntf = ::Q5X::NSInterface::ClassObjectIntf;

    static ::Q5X::Object getSingleValued(ClassObjectIntf const* o, ::Q5X::Deviant, unsigned id)
    {
        refuse(o, "getSingleValued", id);
    }
    static bool hasSingleValued(ClassObjectIntf const* o, ::Q5X::Deviant, unsigned id)
    {
        refuse(o, "hasSingleValued", id);
    }
    static void setSingleValued(ClassObjectIntf* o, ::Q5X::Deviant, unsigned id, ::Q5X::Object const&)
    {
        refuse(o, "setSingleValued", id);
    }
    static void setOnlySingleValued(ClassObjectIntf* o, ::Q5X::Deviant, unsigned id, ::Q5X::Object const&)
    {
        refuse(o, "setOnlySingleValued", id);
    }
    static void removeSingleValued(ClassObjectIntf* o, ::Q5X::Deviant, unsigned id)
    {
        refuse(o, "removeSingleValued", id);
    }
    static void removeOnlySingleValued(ClassObjectIntf* o, ::Q5X::Deviant, unsigned id)
    {
        refuse(o, "removeOnlySingleValued", id);
    }
    static ::Q5X::SequenceRef getMultiValued(ClassObjectIntf* o, ::Q5X::Deviant, unsigned id, bool)
    {
        refuse(o, "getMultiValued", id);
    }
    static ::Q5X::SequenceRef getOnlyMultiValued(ClassObjectIntf* o, ::Q5X::Deviant, unsigned id, bool)
    {
        refuse(o, "getOnlyMultiValued", id);
    }

    static constexpr ::Q5X::IntrospectiveMethods table(::Q5X::MetaPropertyDescription** properties,
                                                      ::Q5X::MetaReference const* superclass)
    {
        return {&getSingleValued,    &hasSingleValued, &setSingleValued,    &setOnlySingleValued,
                &removeSingleValued, &removeOnlySingleValued, &getMultiValued, &getOnlyMultiValued,
                properties,          superclass,       nullptr,             &sPackageIntrospectiveMethods};
    }

private:
    [[noreturn]] static void refuse(ClassObjectIntf const* o, char const* function, unsigned id)
    {
        levelOf<L>(o, Name, function);
        illegalProperty(Name, function, id);
    }
};

} // namespace Veltrane::metamodel::foundation::detail
