#pragma once
// A data store: a data attribute written by at most one runnable and read by
// several.
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class DataStoreIntf : public VLDataAttributeIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using VLDataAttributeIntf::getReadDeviantI;
    using VLDataAttributeIntf::getWriteDeviantI;
    virtual DataStoreIntf const* getReadDeviantI(::Q5X::Deviant, DataStoreIntf const*) const { return nullptr; }
    virtual DataStoreIntf* getWriteDeviantI(::Q5X::Deviant, DataStoreIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<DataStoreIntf,
                                        VLDataAttributeIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::PropertyIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::TypedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::NamedElementIntf,
                                        ::Veltrane::metamodel::foundation::NSInterface::ElementIntf>;

    Q5X_DECLARE_CAST_SUPPORT(DataStoreIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
