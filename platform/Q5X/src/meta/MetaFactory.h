#pragma once
// The meta registry's factory. Every object it makes is held by the meta
// registry for the rest of the process; while the test hook says so, its
// answers are empty handles.
#include "MetaObject.h"
#include "Q5X/NSInterface/FactoryIntf.h"

namespace standin::meta {

class MetaFactory final : public MetaObject<Q5X::NSInterface::FactoryIntf> {
public:
    using MetaObject::MetaObject;

    Q5X::Package createPackage(Q5X::Deviant d) override;
    Q5X::Enumeration createEnumeration(Q5X::Deviant d) override;
    Q5X::EnumerationLiteral createEnumerationLiteral(Q5X::Deviant d) override;
    // The makers of metaclass construction and start-up.
    Q5X::Class createClass(Q5X::Deviant d);
    Q5X::Property createProperty(Q5X::Deviant d);
    Q5X::DataType createDataType(Q5X::Deviant d);

    char const* getVexoName(bool immutable) const override;

private:
    template <class T, class H>
    H make(Q5X::Deviant d);
};

// The factory of the given meta registry, held by it.
Q5X::NSInterface::FactoryIntf* createMetaFactory(ModelIntf* registry);

// The meta factory behind a handle; raises for any other factory.
MetaFactory& metaFactoryOf(Q5X::Factory const& factory);

} // namespace standin::meta
