/*
 * Answers a property's type, opposite and related properties from stored pointers, which stay
 * empty until the setters are called. The two lists are handed out as live views, and fill
 * replaces their contents.
 */
#include "MetaProperty.h"

namespace standin::meta {

using Q5X::NSInterface::PropertyIntf;

Q5X::Type MetaProperty::getType(Q5X::Deviant d) const { return Q5X::Type(fType.get(), d); }

Q5X::Property MetaProperty::getOpposite(Q5X::Deviant d) const { return Q5X::Property(fOpposite.get(), d); }

Q5X::Sequence<Q5X::Property> MetaProperty::getSubsettedProperties(Q5X::Deviant d)
{
    return Q5X::Sequence<Q5X::Property>(new MetaListView<PropertyIntf>(this, fSubsetted, "Property"), d);
}

Q5X::Sequence<Q5X::Property> MetaProperty::getRedefinedProperties(Q5X::Deviant d)
{
    return Q5X::Sequence<Q5X::Property>(new MetaListView<PropertyIntf>(this, fRedefined, "Property"), d);
}

char const* MetaProperty::getVexoName(bool immutable) const
{
    return immutable ? "Q5X.ImmutableProperty" : "Q5X.Property";
}

void MetaProperty::fill(List& list, std::vector<PropertyIntf*> const& properties)
{
    // Clearing first lets a repeated update replace the old entries. It also releases their
    // counts, so the given properties must be held elsewhere. Duplicates are kept, unlike when
    // adding through the view: p, null, p gives two entries.
    list.clear();
    for (PropertyIntf* p : properties)
        if (p)
            list.emplace_back(p);
}

void MetaProperty::setSubsetted(std::vector<PropertyIntf*> const& properties) { fill(fSubsetted, properties); }

void MetaProperty::setRedefined(std::vector<PropertyIntf*> const& properties) { fill(fRedefined, properties); }

} // namespace standin::meta
