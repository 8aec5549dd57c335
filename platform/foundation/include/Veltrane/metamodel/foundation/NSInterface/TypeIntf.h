#pragma once
// Types. Their text and meta type are the runtime's: the value-class name
// and the metaclass.
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class TypeIntf : public PackageableElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    ::Q5X::String toString() const override;
    ::Q5X::ImmutableClass getMetaType() const override;

    using PackageableElementIntf::getReadDeviantI;
    using PackageableElementIntf::getWriteDeviantI;
    virtual TypeIntf const* getReadDeviantI(::Q5X::Deviant d, TypeIntf const*) const;
    virtual TypeIntf* getWriteDeviantI(::Q5X::Deviant d, TypeIntf const*) const;

    Type This(::Q5X::Deviant d);
    ImmutableType This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(TypeIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Type.h"
