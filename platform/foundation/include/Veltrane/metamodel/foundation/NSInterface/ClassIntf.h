#pragma once
// Classes: types that are namespaces. The namespace is a second base, a
// subobject of its own, which the cooperative cast to NamespaceIntf answers.
// The two chains meet in NamedElementIntf; this level answers the shared
// operations that its bases answer differently, so both tables agree.
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceIntf.h"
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

    // The defaults of every interface, declared here once so that the
    // object's two tables share them and calls through this interface are
    // unambiguous. Identities override them.
    void incRef() override;
    void decRef() override;
    int numRef() const override;
    bool deviant_isValid(::Q5X::Deviant d) const override;
    ::Q5X::Deviant getRootDeviant() const override;

    virtual ClassIntf const* getReadDeviantI(::Q5X::Deviant d, ClassIntf const*) const;
    virtual ClassIntf* getWriteDeviantI(::Q5X::Deviant d, ClassIntf const*) const;

    Class This(::Q5X::Deviant d);
    ImmutableClass This(::Q5X::Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ClassIntf)
};

} // namespace Veltrane::metamodel::foundation::NSInterface
