// The package's table of reflective tables by package type id, and the
// getters of the three packages' tables that meta references name.
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"

#include <iterator>

#include "Veltrane/metamodel/foundation/PackageTables.h"
#include "ClassInterfaces.h"

namespace Veltrane::metamodel::vlcomponent {

// All zero until the enumeration is created.
::Q5X::IntrospectiveMethods sSampleTimeModeIntrospectiveMethods = {};

namespace {

using namespace NSInterface;

constexpr unsigned kTypeCount = 18;

// Package type id order: slot 0 and the one after the last id stay empty.
constexpr ::Q5X::IntrospectiveMethods* gEntries[kTypeCount] = {
    nullptr,
#define QZ_METACLASS(Name, ...) &Name##Intf::sIntrospectiveMethods,
#define QZ_ENUMERATION(Name, Id) &s##Name##IntrospectiveMethods,
#include "ClassList.h"
    nullptr,
};

// Every entry sits at its own type id.
constexpr unsigned kEntryIds[] = {
    0,
#define QZ_METACLASS(Name, name, Id, ...) Id,
#define QZ_ENUMERATION(Name, Id) Id,
#include "ClassList.h"
    kTypeCount - 1,
};
static_assert(std::size(kEntryIds) == kTypeCount);
constexpr bool atTheirIds()
{
    for (unsigned i = 0; i < kTypeCount; ++i)
        if (kEntryIds[i] != i)
            return false;
    return true;
}
static_assert(atTheirIds(), "the class list is in package type id order without gaps");

} // namespace

::Q5X::PackageIntrospectiveMethods const sPackageIntrospectiveMethods = {gEntries, kTypeCount};

::Q5X::PackageIntrospectiveMethods const* get_Q5X_PackageIntrospectiveMethods()
{
    return ::Q5X::get_Q5X_PackageIntrospectiveMethods();
}

::Q5X::PackageIntrospectiveMethods const* get_foundation_PackageIntrospectiveMethods()
{
    return ::Veltrane::metamodel::foundation::getPackageIntrospectiveMethods();
}

::Q5X::PackageIntrospectiveMethods const* get_vlcomponent_PackageIntrospectiveMethods()
{
    return &sPackageIntrospectiveMethods;
}

} // namespace Veltrane::metamodel::vlcomponent
