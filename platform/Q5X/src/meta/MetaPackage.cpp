/*
 * Keeps a package's parent link and its two child lists, and hands the lists out as live views.
 * The parent comes from the shared owner field, so nesting a package under another does not enter
 * it in the parent's list.
 */
#include "MetaPackage.h"

namespace standin::meta {

using Q5X::NSInterface::PackageIntf;

void MetaPackage::setNestingPackage(Q5X::Deviant, Q5X::Package const& parent) { setOwner(parent.get()); }

Q5X::Package MetaPackage::getNestingPackage(Q5X::Deviant d) const
{
    ClassObjectIntf* owner = fOwner.get();
    auto* parent = owner ? static_cast<PackageIntf*>(owner->cast(PackageIntf::classInfo())) : nullptr;
    return Q5X::Package(parent, d);
}

Q5X::Sequence<Q5X::Package> MetaPackage::getNestedPackages(Q5X::Deviant d)
{
    return Q5X::Sequence<Q5X::Package>(new MetaListView<PackageIntf>(this, fNested, "Package"), d);
}

Q5X::Sequence<Q5X::Type> MetaPackage::getTypes(Q5X::Deviant d)
{
    return Q5X::Sequence<Q5X::Type>(new MetaListView<Q5X::NSInterface::TypeIntf>(this, fTypes, "Type"), d);
}

char const* MetaPackage::getVexoName(bool immutable) const { return immutable ? "Q5X.ImmutablePackage" : "Q5X.Package"; }

bool MetaPackage::forgetChild(ClassObjectIntf const* child)
{
    // Both searches run before the results are combined. In a single || expression, a hit in
    // fNested would skip fTypes and leave the child listed there.
    bool const nested = eraseElement(fNested, child);
    bool const type = eraseElement(fTypes, child);
    return nested || type;
}

void MetaPackage::collectChildren(std::vector<ClassObjectIntf*>& out) const
{
    // This order fixes the containee indexes: with two nested packages and three types, index 2 is
    // the first type.
    for (auto const& p : fNested)
        out.push_back(p.get());
    for (auto const& t : fTypes)
        out.push_back(t.get());
}

} // namespace standin::meta
