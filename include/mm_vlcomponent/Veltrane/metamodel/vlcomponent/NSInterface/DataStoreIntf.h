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

    Q5X_DECLARE_CAST_SUPPORT(DataStoreIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
