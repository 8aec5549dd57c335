#pragma once
// Specifications of a value, such as a property's default.
#include "Veltrane/metamodel/foundation/NSInterface/PackageableElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class ValueSpecificationIntf : public PackageableElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using PackageableElementIntf::getReadDeviantI;
    using PackageableElementIntf::getWriteDeviantI;
    virtual ValueSpecificationIntf const* getReadDeviantI(::Q5X::Deviant d, ValueSpecificationIntf const*) const;
    virtual ValueSpecificationIntf* getWriteDeviantI(::Q5X::Deviant d, ValueSpecificationIntf const*) const;

    ValueSpecification This(::Q5X::Deviant d);
    ImmutableValueSpecification This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ValueSpecificationIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
