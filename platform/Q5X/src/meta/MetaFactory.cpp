/*
 * Makes each kind of meta object through one template: allocate with the factory's home model,
 * take a lasting count, then wrap the object in the requested handle. The factory itself is
 * allocated and retained in the same way. A process-wide flag, handed out by reference so that a
 * caller can switch it, makes the create calls answer empty handles.
 */
#include "MetaFactory.h"

#include "MetaClass.h"
#include "MetaDataTypes.h"
#include "MetaPackage.h"
#include "MetaProperty.h"
#include "Q5X/standin/RegistryHooks.h"

namespace standin::meta {

template <class T, class H>
H MetaFactory::make(Q5X::Deviant d)
{
    // Tested before the allocation, so nothing is made or retained while the flag is set.
    if (metaFactoryAnswersNull())
        return H();
    auto* object = new T(fHome);
    // Must come before the handle. A new object has count 0, so a handle that took and released
    // the only count would delete it; with this call the count goes 1, 2, 1.
    retainMetaObject(object);
    return H(object, d);
}

Q5X::Package MetaFactory::createPackage(Q5X::Deviant d) { return make<MetaPackage, Q5X::Package>(d); }

Q5X::Enumeration MetaFactory::createEnumeration(Q5X::Deviant d)
{
    return make<MetaEnumeration, Q5X::Enumeration>(d);
}

Q5X::EnumerationLiteral MetaFactory::createEnumerationLiteral(Q5X::Deviant d)
{
    return make<MetaEnumerationLiteral, Q5X::EnumerationLiteral>(d);
}

Q5X::Class MetaFactory::createClass(Q5X::Deviant d) { return make<MetaClass, Q5X::Class>(d); }

Q5X::Property MetaFactory::createProperty(Q5X::Deviant d) { return make<MetaProperty, Q5X::Property>(d); }

Q5X::DataType MetaFactory::createDataType(Q5X::Deviant d) { return make<MetaDataType, Q5X::DataType>(d); }

char const* MetaFactory::getVexoName(bool immutable) const { return immutable ? "Q5X.ImmutableFactory" : "Q5X.Factory"; }

Q5X::NSInterface::FactoryIntf* createMetaFactory(ModelIntf* registry)
{
    auto* factory = new MetaFactory(registry);
    retainMetaObject(factory);
    return factory;
}

MetaFactory& metaFactoryOf(Q5X::Factory const& factory)
{
    // The handle's own check raises for an empty factory.
    auto* meta = dynamic_cast<MetaFactory*>(factory.operator->());
    // A factory of another kind gets past the handle's check but fails the cast, and is reported
    // here before the dereference.
    if (!meta)
        Q5X::raiseAt("q5x/kernel/meta/MetaFactory", 58, "factory is not the meta registry's factory");
    return *meta;
}

} // namespace standin::meta

namespace standin {

bool& metaFactoryAnswersNull()
{
    static bool answersNull = false;
    return answersNull;
}

} // namespace standin
