#pragma once
// Objects that create other objects by type name.
#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Q5X::NSInterface {

class FactoryObjectIntf : public ClassObjectIntf {
public:
    static IntrospectiveMethods sIntrospectiveMethods;

    // The runtime's bodies raise: only real factories create.
    virtual Object createFromString(Deviant d, String const& type);
    virtual Object createFromString(Deviant d, String const& type, String const& text);
    virtual Object createFromString(Deviant d, String const& type, Integer const& id);

    using ClassObjectIntf::getReadDeviantI;
    using ClassObjectIntf::getWriteDeviantI;
    virtual FactoryObjectIntf const* getReadDeviantI(Deviant d, FactoryObjectIntf const*) const;
    virtual FactoryObjectIntf* getWriteDeviantI(Deviant d, FactoryObjectIntf const*) const;

    Q5X_DECLARE_CAST_SUPPORT(FactoryObjectIntf)
};

} // namespace Q5X::NSInterface
