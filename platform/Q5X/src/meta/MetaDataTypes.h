/*
 * The three kinds take naming, ownership and destruction from MetaNamed and add only what differs.
 * An enumeration holds counted pointers to its literals, while a literal finds its enumeration
 * through the owner field of the node base.
 */
#pragma once
// Meta data types, enumerations and enumeration literals.
#include "MetaObject.h"
#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"

namespace standin::meta {

// The runtime's primitive types.
class MetaDataType final : public MetaNamed<Q5X::NSInterface::DataTypeIntf> {
public:
    using MetaNamed::MetaNamed;
    char const* getVexoName(bool immutable) const override;
};

class MetaEnumeration final : public MetaNamed<Q5X::NSInterface::EnumerationIntf> {
public:
    using MetaNamed::MetaNamed;

    void setPackage(Q5X::Deviant d, Q5X::Package const& package) override;
    Q5X::Package getPackage(Q5X::Deviant d) const override;
    Q5X::Sequence<Q5X::EnumerationLiteral> getLiterals(Q5X::Deviant d) override;
    char const* getVexoName(bool immutable) const override;

    bool forgetChild(ClassObjectIntf const* child) override;
    void collectChildren(std::vector<ClassObjectIntf*>& out) const override;

private:
    // Kept in insertion order. Views from getLiterals refer to this vector directly and keep the
    // enumeration alive for it, so it must remain a member of that object.
    MetaListView<Q5X::NSInterface::EnumerationLiteralIntf>::List fLiterals;
};

// Holds no children, so the node defaults apply: forgetChild answers false and collectChildren
// appends nothing.
class MetaEnumerationLiteral final : public MetaNamed<Q5X::NSInterface::EnumerationLiteralIntf> {
public:
    using MetaNamed::MetaNamed;

    void setEnumeration(Q5X::Deviant d, Q5X::Enumeration const& enumeration) override;
    Q5X::Enumeration getEnumeration(Q5X::Deviant d) const override;
    char const* getVexoName(bool immutable) const override;
};

} // namespace standin::meta
