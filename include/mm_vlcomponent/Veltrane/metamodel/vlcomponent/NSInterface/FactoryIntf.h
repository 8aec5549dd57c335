#pragma once
// The package factory: creates the package's objects in its model by metaclass
// name.
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

class FactoryIntf : public ::Q5X::NSInterface::FactoryObjectIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS

    // A new factory of the model, with reference count 0: the first handle
    // that takes it owns it.
    static FactoryIntf* createNewFactory(::Q5X::Model model);
    // A new model bound in the model cache under a fresh untitled URI.
    static ::Q5X::Model createNewModel();

    // States keep this default; identity classes answer their dotted names.
    char const* getVexoName(bool immutable) const override;

    using ::Q5X::NSInterface::FactoryObjectIntf::getReadDeviantI;
    using ::Q5X::NSInterface::FactoryObjectIntf::getWriteDeviantI;
    virtual FactoryIntf const* getReadDeviantI(::Q5X::Deviant, FactoryIntf const*) const { return nullptr; }
    virtual FactoryIntf* getWriteDeviantI(::Q5X::Deviant, FactoryIntf const*) const { return nullptr; }

    // The chain of bases, nearest first, above the runtime's class object.
    using Chain = ::Q5X::InterfaceChain<FactoryIntf, ::Q5X::NSInterface::FactoryObjectIntf>;

    Q5X_DECLARE_CAST_SUPPORT(FactoryIntf)
};

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
