#pragma once
// A meta property, made from one record of its class; the update fills in
// what refers to other classes.
#include "MetaObject.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/NSInterface/TypeIntf.h"

namespace standin::meta {

class MetaProperty final : public MetaNamed<Q5X::NSInterface::PropertyIntf> {
public:
    using MetaNamed::MetaNamed;

    Q5X::Type getType(Q5X::Deviant d) const override;
    Q5X::Property getOpposite(Q5X::Deviant d) const override;
    Q5X::Sequence<Q5X::Property> getSubsettedProperties(Q5X::Deviant d) override;
    Q5X::Sequence<Q5X::Property> getRedefinedProperties(Q5X::Deviant d) override;
    char const* getVexoName(bool immutable) const override;

    void setRecord(unsigned id, Q5X::MetaPropertyDescription const* record)
    {
        fId = id;
        fRecord = record;
    }
    unsigned id() const { return fId; }
    Q5X::MetaPropertyDescription const* record() const { return fRecord; }

    void setType(Q5X::NSInterface::TypeIntf* type) { fType = Q5X::Generic::SmartPtr(type); }
    void setOpposite(Q5X::NSInterface::PropertyIntf* opposite) { fOpposite = Q5X::Generic::SmartPtr(opposite); }
    // Replace the lists; nulls are left out.
    void setSubsetted(std::vector<Q5X::NSInterface::PropertyIntf*> const& properties);
    void setRedefined(std::vector<Q5X::NSInterface::PropertyIntf*> const& properties);

private:
    using List = MetaListView<Q5X::NSInterface::PropertyIntf>::List;
    static void fill(List& list, std::vector<Q5X::NSInterface::PropertyIntf*> const& properties);

    unsigned fId = 0;
    Q5X::MetaPropertyDescription const* fRecord = nullptr; // static data of the class's package
    Q5X::Generic::SmartPtr<Q5X::NSInterface::TypeIntf> fType;
    Q5X::Generic::SmartPtr<Q5X::NSInterface::PropertyIntf> fOpposite;
    List fSubsetted;
    List fRedefined;
};

} // namespace standin::meta
