/*
 * Keeps a metaclass's properties in an owning list for enumeration and in a plain pointer table
 * for lookup by record id. Adding and forgetting a property must therefore change both.
 */
#include "MetaClass.h"

#include "MetaProperty.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace standin::meta {

using Q5X::NSInterface::PackageIntf;
using Q5X::NSInterface::PropertyIntf;

Q5X::Package MetaClass::getPackage(Q5X::Deviant d) const
{
    ClassObjectIntf* owner = fOwner.get();
    // An owner that is not a package gives a null package, as does a missing owner.
    auto* package = owner ? static_cast<PackageIntf*>(owner->cast(PackageIntf::classInfo())) : nullptr;
    return Q5X::Package(package, d);
}

Q5X::Sequence<Q5X::Property> MetaClass::getOwnedProperties(Q5X::Deviant d)
{
    return Q5X::Sequence<Q5X::Property>(new MetaListView<PropertyIntf>(this, fProperties, "Property"), d);
}

Q5X::Class MetaClass::getSuperClass(Q5X::Deviant d) const { return Q5X::Class(fSuper.get(), d); }

char const* MetaClass::getVexoName(bool immutable) const { return immutable ? "Q5X.ImmutableClass" : "Q5X.Class"; }

bool MetaClass::forgetChild(ClassObjectIntf const* child)
{
    if (!eraseElement(fProperties, child))
        return false;
    // The erase may have dropped the last count, so slots still naming the child have to be
    // cleared or propertyById would return a dangling pointer.
    for (MetaProperty*& p : fById)
        if (static_cast<ClassObjectIntf const*>(p) == child)
            p = nullptr;
    return true;
}

void MetaClass::collectChildren(std::vector<ClassObjectIntf*>& out) const
{
    for (auto const& p : fProperties)
        out.push_back(p.get());
}

void MetaClass::addProperty(unsigned id, MetaProperty* property)
{
    fProperties.emplace_back(property);
    // Skipped ids become null slots: filing id 4 in an empty table makes five, with 0 to 3 null.
    if (id >= fById.size())
        fById.resize(id + 1, nullptr);
    fById[id] = property;
}

MetaProperty* MetaClass::propertyById(unsigned id) const { return id < fById.size() ? fById[id] : nullptr; }

} // namespace standin::meta
