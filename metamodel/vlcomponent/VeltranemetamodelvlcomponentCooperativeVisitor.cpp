// Binds the dotted names of the package's value classes to their interfaces'
// class information, at load.
#include "StartUp.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"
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

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using ::Q5X::CooperativeVisitor::internal::ClassInfo;

struct NameBinding {
    ClassInfo const& (*classInfo)();
    char const* immutableName;
    char const* name;
};

// Package type id order, without the enumeration.
constexpr NameBinding kBindings[] = {
    {&NSInterface::ModelIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableModel",
     "Veltrane.metamodel.vlcomponent.Model"},
    {&NSInterface::ParameterIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableParameter",
     "Veltrane.metamodel.vlcomponent.Parameter"},
    {&NSInterface::DataStoreIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableDataStore",
     "Veltrane.metamodel.vlcomponent.DataStore"},
    {&NSInterface::DataPortIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableDataPort",
     "Veltrane.metamodel.vlcomponent.DataPort"},
    {&NSInterface::FunctionPortIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableFunctionPort",
     "Veltrane.metamodel.vlcomponent.FunctionPort"},
    {&NSInterface::InterRateDataIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableInterRateData",
     "Veltrane.metamodel.vlcomponent.InterRateData"},
    {&NSInterface::RunnableIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableRunnable",
     "Veltrane.metamodel.vlcomponent.Runnable"},
    {&NSInterface::VLDataAttributeIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableVLDataAttribute",
     "Veltrane.metamodel.vlcomponent.VLDataAttribute"},
    {&NSInterface::FactoryIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableFactory",
     "Veltrane.metamodel.vlcomponent.Factory"},
    {&NSInterface::SampleTimeIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableSampleTime",
     "Veltrane.metamodel.vlcomponent.SampleTime"},
    {&NSInterface::ApplicationIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableApplication",
     "Veltrane.metamodel.vlcomponent.Application"},
    {&NSInterface::NamespaceIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableNamespace",
     "Veltrane.metamodel.vlcomponent.Namespace"},
    {&NSInterface::TaskIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableTask",
     "Veltrane.metamodel.vlcomponent.Task"},
    {&NSInterface::OperationIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableOperation",
     "Veltrane.metamodel.vlcomponent.Operation"},
    {&NSInterface::ClockIntf::classInfo, "Veltrane.metamodel.vlcomponent.ImmutableClock",
     "Veltrane.metamodel.vlcomponent.Clock"},
};

// Runs at load. The package is initialized first whatever order the linker
// gave the static initializers.
struct VisitorNameBinding {
    VisitorNameBinding()
    {
        initialize();
        for (NameBinding const& binding : kBindings) {
            ClassInfo const& info = binding.classInfo();
            ::Q5X::CooperativeVisitor::internal::BindTagToName(info, binding.immutableName);
            ::Q5X::CooperativeVisitor::internal::BindTagToName(info, binding.name);
        }
        registerModuleObjectsReleaseAtExit();
    }
};

VisitorNameBinding const sVisitorNameBinding;

} // namespace

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
