#pragma once
// The root of the foundation's interfaces. An element's owner is its
// container; its owned elements are its comments. Every body reaches the
// object's state through this level's read/write pair, which answers null
// on a state: states override the field accessors, identities the pair.
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassIntf.h"  // every object answers its metaclass
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Veltrane/metamodel/foundation/Fwd.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class ElementIntf : public ::Q5X::NSInterface::ClassObjectIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kOwnedCommentId = 1;
    static constexpr unsigned kOwnerId = 2;
    static constexpr unsigned kOwnedElementId = 3;

    // The applied stereotypes and the comments.
    ::Q5X::SequenceOfClassObject getContaineeQ5Xs(::Q5X::Deviant d) override;
    ::Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(::Q5X::Deviant d) const override;

    virtual SequenceOfElement getOwnedElements(::Q5X::Deviant d);
    virtual SequenceOfElement getOwnedElementsWithoutAssociation(::Q5X::Deviant d) const;
    virtual bool hasOwner(::Q5X::Deviant d) const;
    virtual void removeOwner(::Q5X::Deviant d);
    virtual void setOwner(::Q5X::Deviant d, Element const& owner);
    virtual Element getOwner(::Q5X::Deviant d) const;
    virtual void removeOnlyOwner(::Q5X::Deviant d);
    virtual void setOnlyOwner(::Q5X::Deviant d, Element const& owner);
    virtual SequenceOfComment getOwnedComments(::Q5X::Deviant d);
    virtual SequenceOfComment getOwnedCommentsWithoutAssociation(::Q5X::Deviant d) const;

    using ClassObjectIntf::getReadDeviantI;
    using ClassObjectIntf::getWriteDeviantI;
    virtual ElementIntf const* getReadDeviantI(::Q5X::Deviant d, ElementIntf const*) const;
    virtual ElementIntf* getWriteDeviantI(::Q5X::Deviant d, ElementIntf const*) const;

    Element This(::Q5X::Deviant d);
    ImmutableElement This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ElementIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Element.h"
