#pragma once
// The package's table of reflective tables, indexed by package type id, and
// the getters through which meta references name the three packages' tables.
#include "Q5X/IntrospectiveMethods.h"

namespace Veltrane::metamodel::vlcomponent {

extern ::Q5X::PackageIntrospectiveMethods const sPackageIntrospectiveMethods;
// The reflective table of the enumeration SampleTimeMode (type id 15): only
// its metaclass word is ever set.
extern ::Q5X::IntrospectiveMethods sSampleTimeModeIntrospectiveMethods;

::Q5X::PackageIntrospectiveMethods const* get_Q5X_PackageIntrospectiveMethods();
::Q5X::PackageIntrospectiveMethods const* get_foundation_PackageIntrospectiveMethods();
::Q5X::PackageIntrospectiveMethods const* get_vlcomponent_PackageIntrospectiveMethods();

} // namespace Veltrane::metamodel::vlcomponent
