#pragma once
// Classes: types that are namespaces. The namespace is a second base, a
// subobject of its own, which the cooperative cast to NamespaceIntf answers.
// The two chains meet in NamedElementIntf; the levels they share are
// answered once here, so both tables run the same bodies.
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/SharedLevels.h"
#include "Veltrane/metamodel/foundation/NSInterface/TypeIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

class ClassIntf : public TypeIntf, public NamespaceIntf {
public:
    static ::Q5X::IntrospectiveMethods sIntrospectiveMethods;
    static constexpr unsigned kOwnedOperationId = 1;

    // Empty here; classes with operations answer their union.
    virtual SequenceOfOperation getOwnedOperations(::Q5X::Deviant d);
    virtual SequenceOfOperation getOwnedOperationsWithoutAssociation(::Q5X::Deviant d) const;

    // TypeIntf's, in both tables.
    ::Q5X::String toString() const override;
    ::Q5X::ImmutableClass getMetaType() const override;

    // The levels inherited twice, answered once (SharedLevels.h).
    VELTRANE_FOUNDATION_SHARED_OPERATIONS(VELTRANE_FOUNDATION_DECLARE_SHARED)
    VELTRANE_FOUNDATION_SHARED_PURE_OPERATIONS(VELTRANE_FOUNDATION_DECLARE_SHARED_PURE)

    using TypeIntf::getReadDeviantI;
    using TypeIntf::getWriteDeviantI;
    using NamespaceIntf::getReadDeviantI;
    using NamespaceIntf::getWriteDeviantI;
    virtual ClassIntf const* getReadDeviantI(::Q5X::Deviant d, ClassIntf const*) const;
    virtual ClassIntf* getWriteDeviantI(::Q5X::Deviant d, ClassIntf const*) const;

    Class This(::Q5X::Deviant d);
    ImmutableClass This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ClassIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Veltrane/metamodel/foundation/Class.h"
