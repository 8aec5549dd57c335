#pragma once
// The values of one Namespace object in one deviant: its three lists, the
// Package's packaged elements and package imports, the element imports, the
// NamedElement's and Element's fields, then the runtime's back references.
// No namespace imports: the foundation's Package answers them, always empty.
// Has-bits: container 0.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/NamespaceIntf.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/deviant/StateBase.h"
#include "kernel/foundation/ElementLevels.h"
#include "kernel/foundation/PackageLevel.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

class NamespaceImpl;

inline constexpr ::Q5X::StateSite kNamespaceStateSite{
    "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentNamespaceDeviantImpl",
    /*hasId*/ 540, /*removeId*/ 549, /*setId*/ 558, /*getId*/ 566, /*createRootDeviation*/ 702,
    /*internal_deviationAssign*/ 627};

// Properties 1 to 3 of Namespace.
class NamespaceFields : public NSInterface::NamespaceIntf {
public:
    using ValueType = ::Veltrane::metamodel::foundation::ValueType;
    using SequenceOfValueType = ::Veltrane::metamodel::foundation::SequenceOfValueType;

    SequenceOfValueType getTypes(::Q5X::Deviant d) override { return {&fTypes, d}; }
    SequenceOfParameter getParameters(::Q5X::Deviant d) override { return {&fParameters, d}; }
    SequenceOfDataStore getDataStores(::Q5X::Deviant d) override { return {&fDataStores, d}; }

    // Public for the copy's steps, which name them.
    ::Q5X::MultiIndexImpl<ValueType> fTypes;
    ::Q5X::MultiIndexImpl<Parameter> fParameters;
    ::Q5X::MultiIndexImpl<DataStore> fDataStores;
};

class NamespaceDeviantImpl final
    : public ::Q5X::StateBase<::Q5X::ElementLevel<::Q5X::NamedElementLevel<::Q5X::PackageLevel<NamespaceFields>>>,
                              kNamespaceStateSite> {
public:
    using Interface = NSInterface::NamespaceIntf;
    using Identity = NamespaceImpl;

    NamespaceDeviantImpl() = default;
    ~NamespaceDeviantImpl() override;
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
