#pragma once
// A clock with a tick size and a life span; it spawns and owns tasks.
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ClockIntf : public ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf::getReadDeviantI;
    using ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf::getWriteDeviantI;
    virtual ClockIntf const* getReadDeviantI(::Q5X::Deviant, ClockIntf const*) const { return nullptr; }
    virtual ClockIntf* getWriteDeviantI(::Q5X::Deviant, ClockIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<ClockIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PackageableElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(ClockIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
