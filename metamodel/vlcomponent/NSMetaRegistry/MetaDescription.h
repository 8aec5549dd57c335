#pragma once
// What the 15 metaclass descriptions share: the types they name, the record
// builders, the static data of one description, the steps that create,
// update and destroy a metaclass from it, and the shape of its reflective
// table. Everything a description holds is constant-initialized, so the
// package's start-up may run before this library's dynamic initializers.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "Q5X/Handles.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "../MetaDescriptions.h"
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation::meta {

// A type of this, the foundation or the runtime package, named by the getter
// of its package's table and its index there.
struct TypeRef {
    ::Q5X::PackageTableGetter getter;
    std::uint32_t id;

    constexpr ::Q5X::MetaReference self() const { return {getter, id, 0, {}}; }
    constexpr ::Q5X::MetaReference property(unsigned propertyId) const { return {getter, id, propertyId, {}}; }
};

inline constexpr ::Q5X::PackageTableGetter kVlcomponent = &get_vlcomponent_PackageIntrospectiveMethods;
inline constexpr ::Q5X::PackageTableGetter kFoundation = &get_foundation_PackageIntrospectiveMethods;
inline constexpr ::Q5X::PackageTableGetter kRuntime = &get_Q5X_PackageIntrospectiveMethods;

inline constexpr TypeRef kModel{kVlcomponent, 1};
inline constexpr TypeRef kParameter{kVlcomponent, 2};
inline constexpr TypeRef kDataStore{kVlcomponent, 3};
inline constexpr TypeRef kDataPort{kVlcomponent, 4};
inline constexpr TypeRef kFunctionPort{kVlcomponent, 5};
inline constexpr TypeRef kInterRateData{kVlcomponent, 6};
inline constexpr TypeRef kRunnable{kVlcomponent, 7};
inline constexpr TypeRef kVLDataAttribute{kVlcomponent, 8};
inline constexpr TypeRef kSampleTime{kVlcomponent, 10};
inline constexpr TypeRef kNamespace{kVlcomponent, 12};
inline constexpr TypeRef kTask{kVlcomponent, 13};
inline constexpr TypeRef kOperation{kVlcomponent, 14};
inline constexpr TypeRef kSampleTimeMode{kVlcomponent, 15};
inline constexpr TypeRef kClock{kVlcomponent, 16};

inline constexpr TypeRef kFoundationOperation{kFoundation, 2};
inline constexpr TypeRef kFoundationClass{kFoundation, 4};
inline constexpr TypeRef kFoundationElement{kFoundation, 6};
inline constexpr TypeRef kFoundationNamespace{kFoundation, 11};
inline constexpr TypeRef kFoundationPackage{kFoundation, 14};
inline constexpr TypeRef kFoundationPackageableElement{kFoundation, 15};
inline constexpr TypeRef kFoundationTypedElement{kFoundation, 18};
inline constexpr TypeRef kFoundationProperty{kFoundation, 19};
inline constexpr TypeRef kFoundationValueType{kFoundation, 20};
inline constexpr TypeRef kFoundationDomainRoot{kFoundation, 25};

inline constexpr TypeRef kRuntimeClassObject{kRuntime, 13};
inline constexpr TypeRef kRuntimeFactoryObject{kRuntime, 23};
inline constexpr TypeRef kBoolean{kRuntime, 28};
inline constexpr TypeRef kString{kRuntime, 29};
inline constexpr TypeRef kReal{kRuntime, 32};
inline constexpr TypeRef kInteger{kRuntime, 33};

// One-entry lists: the containment unions that composite properties subset,
// and the one property that is redefined.
using OneReference = ::Q5X::MetaReference const[1];
inline constexpr OneReference kPackagedElements = {kFoundationPackage.property(1)};
inline constexpr OneReference kOwnedOperations = {kFoundationClass.property(1)};
inline constexpr OneReference kOwnedMembers = {kFoundationNamespace.property(3)};
inline constexpr OneReference kContaineeQ5Xs = {kRuntimeClassObject.property(4)};
inline constexpr OneReference kTypedElementType = {kFoundationTypedElement.property(1)};
// Stands for the empty list: with count 0 no entry of it is ever read.
inline constexpr OneReference kNoReferences = {};

struct Bounds {
    std::uint32_t lower;
    std::int32_t upper; // -1: unbounded
};
inline constexpr Bounds kOne{1, 1};
inline constexpr Bounds kOptional{0, 1};
inline constexpr Bounds kAny{0, -1};
inline constexpr Bounds kSome{1, -1};

// The record lists of one property, written into its record by the class's
// create (they stay zero until then).
struct RecordLists {
    std::uint32_t redefinedCount = 0;
    ::Q5X::MetaReference const* redefined = kNoReferences;
    std::uint32_t subsettedCount = 0;
    ::Q5X::MetaReference const* subsetted = kNoReferences;
};

// One property: its record, handed to the runtime, and its lists.
struct Property {
    ::Q5X::MetaPropertyDescription record;
    RecordLists lists;

    // Owns its values, which makes it part of the containment union.
    constexpr Property containedIn(OneReference& containment) const
    {
        Property p = *this;
        p.record.flags |= ::Q5X::kPropertyComposite;
        p.lists.subsettedCount = 1;
        p.lists.subsetted = containment;
        return p;
    }
    // One end of a bidirectional association; the other end names this one.
    constexpr Property withOpposite(TypeRef owner, unsigned propertyId) const
    {
        Property p = *this;
        p.record.hasOpposite = true;
        p.record.opposite = owner.property(propertyId);
        p.record.implicitOppositeName = nullptr;
        return p;
    }
    constexpr Property redefining(OneReference& redefined) const
    {
        Property p = *this;
        p.lists.redefinedCount = 1;
        p.lists.redefined = redefined;
        return p;
    }
};

constexpr Property makeProperty(unsigned id, char const* name, TypeRef type, Bounds bounds, char const* documentation)
{
    Property p{};
    p.record.name = name;
    p.record.typeGetter = type.getter;
    p.record.typeId = type.id;
    p.record.documentation = documentation;
    p.record.flags = ::Q5X::kPropertyDeclared | (bounds.upper != 1 ? ::Q5X::kPropertyMultiValued : 0u);
    p.record.defaultLiteral = "";
    p.record.lowerBound = bounds.lower;
    p.record.upperBound = bounds.upper;
    p.record.propertyId = id;
    return p;
}

// A property of primitive or enumeration type: it has no association and
// no opposite end, so both names are null.
constexpr Property attribute(unsigned id, char const* name, TypeRef type, Bounds bounds, char const* documentation,
                             char const* defaultLiteral = "", std::uint32_t visibility = 0)
{
    Property p = makeProperty(id, name, type, bounds, documentation);
    p.record.defaultLiteral = defaultLiteral;
    p.record.visibility = visibility;
    return p;
}

// A property whose type is a class.
constexpr Property reference(unsigned id, char const* name, TypeRef type, Bounds bounds, char const* documentation,
                             char const* associationName = "", char const* implicitOppositeName = "")
{
    Property p = makeProperty(id, name, type, bounds, documentation);
    p.record.associationName = associationName;
    p.record.implicitOppositeName = implicitOppositeName;
    return p;
}

// The properties of one class: their records with the lists, and the
// property array handed to the runtime, whose index 0 stays null and whose
// index k creation fills with record k.
template <std::size_t N>
struct Properties {
    Property list[N];
    ::Q5X::MetaPropertyDescription* array[N + 1];
};
template <>
struct Properties<0> {
    static constexpr Property* list = nullptr;
    ::Q5X::MetaPropertyDescription* array[1];
};

template <class... P>
constexpr Properties<sizeof...(P)> properties(P const&... p)
{
    if constexpr (sizeof...(P) == 0)
        return {};
    else
        return {{p...}, {}};
}

// What a description changes while the process runs.
struct State {
    ::Q5X::NSInterface::ClassIntf* slot = nullptr;
    bool updated = false;
};

using SuperclassUpdate = void (*)(::Q5X::Factory);
// The superclass is of another package, which updates it.
inline constexpr SuperclassUpdate kOfAnotherPackage = nullptr;

// The static data of one metaclass description.
struct Description {
    template <std::size_t N>
    constexpr Description(char const* name, char const* qualifiedName, bool isAbstract, char const** documentation,
                          SuperclassUpdate updateSuperclass, State& state, Properties<N>& properties,
                          ::Q5X::IntrospectiveMethods& table)
        : name(name), qualifiedName(qualifiedName), isAbstract(isAbstract), documentation(documentation),
          updateSuperclass(updateSuperclass), state(state), properties(properties.list), array(properties.array),
          count(N), table(table)
    {
    }

    char const* name;
    char const* qualifiedName;
    bool isAbstract;
    char const** documentation;
    SuperclassUpdate updateSuperclass;
    State& state;
    Property* properties;
    ::Q5X::MetaPropertyDescription** array;
    unsigned long count;
    ::Q5X::IntrospectiveMethods& table;
};

// Fills the property array and the record lists, creates the metaclass in
// the package and hands it to the reflective table. Runs again on every call.
void create(Description const& description, ::Q5X::Factory const& factory, ::Q5X::Package const& package);
// Acts once per process: completes the metaclass, its superclass of this
// package first. The flag is set before anything else, so a failure is never
// retried.
void update(Description const& description, ::Q5X::Factory const& factory);
// The slot keeps its pointer.
void destroy(Description const& description);

// A class's reflective table: the eight functions of Functions (the class's
// IntrospectiveMethodsImpl), its property array and superclass, and the
// package table. The metaclass word is left for the class's create.
template <class Functions>
constexpr ::Q5X::IntrospectiveMethods reflectiveTable(::Q5X::MetaPropertyDescription** array,
                                                      ::Q5X::MetaReference const* superclass)
{
    return {
        Functions::getSingleValued,
        Functions::hasSingleValued,
        Functions::setSingleValued,
        Functions::setOnlySingleValued,
        Functions::removeSingleValued,
        Functions::removeOnlySingleValued,
        Functions::getMultiValued,
        Functions::getOnlyMultiValued,
        array,
        superclass,
        nullptr,
        &sPackageIntrospectiveMethods,
    };
}

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation::meta
