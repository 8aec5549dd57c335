#pragma once
// A metaclass: its owned properties (also by record id), its superclass and
// the reflective table of its last update.
#include "MetaObject.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"

namespace standin::meta {

class MetaProperty;

class MetaClass final : public MetaNamed<Q5X::NSInterface::ClassIntf> {
public:
    using MetaNamed::MetaNamed;

    Q5X::Package getPackage(Q5X::Deviant d) const override;
    Q5X::Sequence<Q5X::Property> getOwnedProperties(Q5X::Deviant d) override;
    Q5X::Class getSuperClass(Q5X::Deviant d) const override;
    bool isAbstract(Q5X::Deviant) const override { return fAbstract; }
    char const* getVexoName(bool immutable) const override;

    bool forgetChild(ClassObjectIntf const* child) override;
    void collectChildren(std::vector<ClassObjectIntf*>& out) const override;

    void setAbstract(bool isAbstract) { fAbstract = isAbstract; }
    void setDocumentation(char const* text) { fDocumentation = text; }
    char const* documentation() const { return fDocumentation; }
    void setSuperClass(Q5X::NSInterface::ClassIntf* superclass) { fSuper = Q5X::Generic::SmartPtr(superclass); }
    void setTable(Q5X::IntrospectiveMethods const* table) { fTable = table; }
    Q5X::IntrospectiveMethods const* table() const { return fTable; }

    // Lists the property and files it under its record id.
    void addProperty(unsigned id, MetaProperty* property);
    MetaProperty* propertyById(unsigned id) const;

private:
    MetaListView<Q5X::NSInterface::PropertyIntf>::List fProperties;
    std::vector<MetaProperty*> fById; // index: record id; entries are listed in fProperties
    Q5X::Generic::SmartPtr<Q5X::NSInterface::ClassIntf> fSuper;
    Q5X::IntrospectiveMethods const* fTable = nullptr;
    char const* fDocumentation = nullptr;
    bool fAbstract = false;
};

} // namespace standin::meta
