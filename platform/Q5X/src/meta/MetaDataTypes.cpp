/*
 * Answers package, literal and enumeration queries from two separately stored links: the owner
 * pointer kept in the node base and the enumeration's own list of literals. Setting an owner does
 * not add to that owner's list, and adding to the list does not set an owner, so a caller that
 * wants both directions must make both calls.
 */
#include "MetaDataTypes.h"

#include "Q5X/NSInterface/PackageIntf.h"

namespace standin::meta {

using Q5X::NSInterface::EnumerationIntf;
using Q5X::NSInterface::EnumerationLiteralIntf;
using Q5X::NSInterface::PackageIntf;

char const* MetaDataType::getVexoName(bool immutable) const
{
    return immutable ? "Q5X.ImmutableDataType" : "Q5X.DataType";
}

void MetaEnumeration::setPackage(Q5X::Deviant, Q5X::Package const& package) { setOwner(package.get()); }

Q5X::Package MetaEnumeration::getPackage(Q5X::Deviant d) const
{
    ClassObjectIntf* owner = fOwner.get();
    // The owner is held as a plain class object, so it is asked for its package interface. With no
    // owner the handle is built on null.
    auto* package = owner ? static_cast<PackageIntf*>(owner->cast(PackageIntf::classInfo())) : nullptr;
    return Q5X::Package(package, d);
}

Q5X::Sequence<Q5X::EnumerationLiteral> MetaEnumeration::getLiterals(Q5X::Deviant d)
{
    // The view works on fLiterals itself, so adding or removing through the returned sequence
    // changes the enumeration.
    return Q5X::Sequence<Q5X::EnumerationLiteral>(
        new MetaListView<EnumerationLiteralIntf>(this, fLiterals, "EnumerationLiteral"), d);
}

char const* MetaEnumeration::getVexoName(bool immutable) const
{
    return immutable ? "Q5X.ImmutableEnumeration" : "Q5X.Enumeration";
}

// Reached when a literal is destroyed or removed through the containee view; the literal's own
// owner pointer stays as it was.
bool MetaEnumeration::forgetChild(ClassObjectIntf const* child) { return eraseElement(fLiterals, child); }

void MetaEnumeration::collectChildren(std::vector<ClassObjectIntf*>& out) const
{
    for (auto const& l : fLiterals)
        out.push_back(l.get());
}

void MetaEnumerationLiteral::setEnumeration(Q5X::Deviant, Q5X::Enumeration const& enumeration)
{
    setOwner(enumeration.get());
}

Q5X::Enumeration MetaEnumerationLiteral::getEnumeration(Q5X::Deviant d) const
{
    ClassObjectIntf* owner = fOwner.get();
    auto* enumeration = owner ? static_cast<EnumerationIntf*>(owner->cast(EnumerationIntf::classInfo())) : nullptr;
    return Q5X::Enumeration(enumeration, d);
}

char const* MetaEnumerationLiteral::getVexoName(bool immutable) const
{
    return immutable ? "Q5X.ImmutableEnumerationLiteral" : "Q5X.EnumerationLiteral";
}

} // namespace standin::meta
