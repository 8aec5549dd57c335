/*
 * Builds a table with one row per metaclass by including the package's class list under a macro
 * that turns each entry into an initializer. Code that loops over the rows can reach a metaclass's
 * getter, create and update functions and its reflective table without naming the class. The
 * superclass is kept as a pair: the getter of its package's table and a type id. A helper reduces
 * a reflective table to which of its eight functions are set, ready to compare with the two
 * constant patterns.
 */
#pragma once
// The 15 metaclasses of the package in package type id order, from the
// package's class list: their description functions, reflective tables,
// property counts and superclass references.
#include <array>
#include <cstdint>

#include "Veltrane/metamodel/vlcomponent/PackageTables.h"
#include "vlcomponent/ClassInterfaces.h"
#include "vlcomponent/MetaDescriptions.h"

namespace metaclasses_table {

namespace vc = Veltrane::metamodel::vlcomponent;

inline constexpr Q5X::PackageTableGetter kVlc = &vc::get_vlcomponent_PackageIntrospectiveMethods;
inline constexpr Q5X::PackageTableGetter kFnd = &vc::get_foundation_PackageIntrospectiveMethods;
inline constexpr Q5X::PackageTableGetter kQ5X = &vc::get_Q5X_PackageIntrospectiveMethods;

struct Metaclass {
    char const* name;
    std::uint32_t typeId;
    Q5X::IntrospectiveMethods* table;
    vc::NSImplementation::ClassSlot slot;
    void (*create)(Q5X::Factory, Q5X::Package);
    void (*update)(Q5X::Factory);
    unsigned propertyCount;
    Q5X::PackageTableGetter superGetter;
    std::uint32_t superTypeId;
};

// The class list gives a superclass's package as a bare word, which the macro pastes onto
// kGetterOf. These names must match the words in the list: Foundation becomes kGetterOfFoundation.
inline constexpr Q5X::PackageTableGetter kGetterOfQ5X = kQ5X;
inline constexpr Q5X::PackageTableGetter kGetterOfFoundation = kFnd;
inline constexpr Q5X::PackageTableGetter kGetterOfVlcomponent = kVlc;

// The initializers follow the field order of Metaclass. An entry for Clock yields the name
// "Clock", the table of ClockIntf, and staticGetClockMeta, staticCreateClockMeta and
// staticUpdateClockMeta.
inline Metaclass const kMetaclasses[] = {
#define QZ_METACLASS(X, x, id, count, superPackage, superId)                                                       \
    {#X,                                                                                                         \
     id,                                                                                                         \
     &vc::NSInterface::X##Intf::sIntrospectiveMethods,                                                           \
     &vc::NSImplementation::staticGet##X##Meta,                                                                  \
     &vc::NSImplementation::staticCreate##X##Meta,                                                               \
     &vc::NSImplementation::staticUpdate##X##Meta,                                                               \
     count,                                                                                                      \
     kGetterOf##superPackage,                                                                                    \
     superId},
#include "vlcomponent/ClassList.h"
};

// Words 0 to 7 of a reflective table: its eight functions.
inline std::array<bool, 8> functionsSet(Q5X::IntrospectiveMethods const& t)
{
    return {t.getSingleValued != nullptr,    t.hasSingleValued != nullptr,       t.setSingleValued != nullptr,
            t.setOnlySingleValued != nullptr, t.removeSingleValued != nullptr,   t.removeOnlySingleValued != nullptr,
            t.getMultiValued != nullptr,      t.getOnlyMultiValued != nullptr};
}
inline constexpr std::array<bool, 8> kAllSet{true, true, true, true, true, true, true, true};
// Empty braces value-initialize the array, so its eight entries are false.
inline constexpr std::array<bool, 8> kNoneSet{};

} // namespace metaclasses_table
