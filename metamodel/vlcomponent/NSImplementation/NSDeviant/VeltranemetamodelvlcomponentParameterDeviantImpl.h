#pragma once
// The values of one Parameter in one deviant: the data-attribute block
// alone (QID, Type, isStatic, default value, owned type, name, visibility,
// client dependencies, owned comments), then the runtime's back references.
// Has-bits: default value 0, owned type 1, container 2.
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "kernel/foundation/DataAttributeBlock.h"
#include "kernel/deviant/StateBase.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class ParameterImpl;

inline constexpr ::Q5X::StateSite kParameterStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentParameterDeviantImpl",
    /*hasId*/ 336, /*removeId*/ 345, /*setId*/ 354, /*getId*/ 362, /*createRootDeviation*/ 547,
    /*internal_deviationAssign*/ 419};

using ParameterBlock = ::Q5X::DataAttributeBlock<NSInterface::ParameterIntf, 0>;

class ParameterDeviantImpl final
    : public ::Q5X::StateBase<ParameterBlock, kParameterStateSite, ParameterBlock::kContainerBit> {
public:
    using Interface = NSInterface::ParameterIntf;
    using Identity = ParameterImpl;

    ParameterDeviantImpl() = default;
    ~ParameterDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
