#pragma once
// A sample time: a mode and a period.
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class SampleTimeIntf : public ::Veltrane::metamodel::foundation::NSInterface::ElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using ::Veltrane::metamodel::foundation::NSInterface::ElementIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::ElementIntf::getWriteDeviantI;
    virtual SampleTimeIntf const* getReadDeviantI(::Q5X::Deviant, SampleTimeIntf const*) const { return nullptr; }
    virtual SampleTimeIntf* getWriteDeviantI(::Q5X::Deviant, SampleTimeIntf const*) const { return nullptr; }

    Q5X_DECLARE_CAST_SUPPORT(SampleTimeIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
