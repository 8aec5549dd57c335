// The package's table of reflective tables by package type id, and the
// getters of the three packages' tables that meta references name.
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"

#include "Veltrane/metamodel/foundation/PackageTables.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ApplicationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ClockIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FunctionPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ModelIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"

namespace Veltrane::metamodel::vlcomponent {

// All zero until the enumeration is created.
::Q5X::IntrospectiveMethods sSampleTimeModeIntrospectiveMethods = {};

namespace {

using namespace NSInterface;

constexpr unsigned kTypeCount = 18;

constexpr ::Q5X::IntrospectiveMethods* gEntries[kTypeCount] = {
    nullptr,                                     // 0
    &ModelIntf::sIntrospectiveMethods,           // 1
    &ParameterIntf::sIntrospectiveMethods,       // 2
    &DataStoreIntf::sIntrospectiveMethods,       // 3
    &DataPortIntf::sIntrospectiveMethods,        // 4
    &FunctionPortIntf::sIntrospectiveMethods,    // 5
    &InterRateDataIntf::sIntrospectiveMethods,   // 6
    &RunnableIntf::sIntrospectiveMethods,        // 7
    &VLDataAttributeIntf::sIntrospectiveMethods, // 8
    &FactoryIntf::sIntrospectiveMethods,         // 9
    &SampleTimeIntf::sIntrospectiveMethods,      // 10
    &ApplicationIntf::sIntrospectiveMethods,     // 11
    &NamespaceIntf::sIntrospectiveMethods,       // 12
    &TaskIntf::sIntrospectiveMethods,            // 13
    &OperationIntf::sIntrospectiveMethods,       // 14
    &sSampleTimeModeIntrospectiveMethods,        // 15
    &ClockIntf::sIntrospectiveMethods,           // 16
    nullptr,                                     // 17
};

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
