#pragma once
// Comments owned by an element.
#include "Veltrane/metamodel/foundation/NSInterface/ElementIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class CommentIntf : public ElementIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using ElementIntf::getReadDeviantI;
    using ElementIntf::getWriteDeviantI;
    virtual CommentIntf const* getReadDeviantI(::Q5X::Deviant d, CommentIntf const*) const;
    virtual CommentIntf* getWriteDeviantI(::Q5X::Deviant d, CommentIntf const*) const;

    Comment This(::Q5X::Deviant d);
    ImmutableComment This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(CommentIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Comment.h"
