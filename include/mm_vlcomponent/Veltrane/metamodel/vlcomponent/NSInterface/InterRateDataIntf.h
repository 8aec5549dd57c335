#pragma once
// Data passed between two rate groups: one writer group and one reader group.
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class InterRateDataIntf : public VLDataAttributeIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using VLDataAttributeIntf::getReadDeviantI;
    using VLDataAttributeIntf::getWriteDeviantI;
    virtual InterRateDataIntf const* getReadDeviantI(::Q5X::Deviant, InterRateDataIntf const*) const { return nullptr; }
    virtual InterRateDataIntf* getWriteDeviantI(::Q5X::Deviant, InterRateDataIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<InterRateDataIntf,
                                        VLDataAttributeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(InterRateDataIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
