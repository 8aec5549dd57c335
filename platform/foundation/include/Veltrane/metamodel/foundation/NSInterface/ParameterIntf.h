#pragma once
// Parameters of an operation.
#include "Veltrane/metamodel/foundation/NSInterface/TypedElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class ParameterIntf : public TypedElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using TypedElementIntf::getReadDeviantI;
    using TypedElementIntf::getWriteDeviantI;
    virtual ParameterIntf const* getReadDeviantI(::Q5X::Deviant d, ParameterIntf const*) const;
    virtual ParameterIntf* getWriteDeviantI(::Q5X::Deviant d, ParameterIntf const*) const;

    Parameter This(::Q5X::Deviant d);
    ImmutableParameter This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ParameterIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Parameter.h"
