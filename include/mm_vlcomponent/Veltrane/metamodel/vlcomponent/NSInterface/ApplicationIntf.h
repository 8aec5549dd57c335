#pragma once
// The package root: owns the models, the global namespace and the clocks of a
// deployment, and refers to its tasks.
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class ApplicationIntf : public ::Veltrane::metamodel::foundation::NSInterface::DomainRootIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;


    // The defaults of every interface, declared once here so that the
    // object's two tables share them and calls through this interface are
    // unambiguous. States keep them; identity classes override them.
    void incRef() override {}
    void decRef() override {}
    int numRef() const override { return 0; }
    bool deviant_isValid(::Q5X::Deviant) const override { return false; }
    void deviant_destroyState(::Q5X::NSInterface::ObjectIntf*) override {}
    void deviant_markModelDestroyed() override {}
    void deviant_commitTransientState(::Q5X::Deviant) override {}
    ::Q5X::NSInterface::ObjectIntf* deviant_getCopyOfDeviation(::Q5X::Deviant) override { return nullptr; }
    ::Q5X::NSInterface::ObjectIntf* internal_getDeviation(::Q5X::Deviant) override { return nullptr; }
    void internal_setDeviation(::Q5X::Deviant, ::Q5X::NSInterface::ObjectIntf*) override {}
    ::Q5X::NSInterface::ObjectIntf* internal_createDeviation(::Q5X::Deviant) override { return nullptr; }
    void internal_destroyDeviation(::Q5X::Deviant) override {}
    ::Q5X::Deviant getRootDeviant() const override { return ::Q5X::Deviant(); }
    void internal_unlinkReferences(::Q5X::Deviant d) override = 0;
    void internal_destroyContainment(::Q5X::Deviant d, bool detach) override = 0;
    void destroy(::Q5X::Deviant d) override = 0;
    ::Q5X::ImmutableObject getStringObject() const override = 0;
    ::Q5X::ImmutableClass getMetaClass() const override = 0;
    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    virtual ApplicationIntf const* getReadDeviantI(::Q5X::Deviant, ApplicationIntf const*) const { return nullptr; }
    virtual ApplicationIntf* getWriteDeviantI(::Q5X::Deviant, ApplicationIntf const*) const { return nullptr; }

    Q5X_DECLARE_CAST_SUPPORT(ApplicationIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
