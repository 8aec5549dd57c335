// Reflective table of the runtime's factory objects (type id 23). The class
// adds no property of its own: every id is illegal here, and the inherited
// ones are served by the superclass's table.
#include <string>

#include "RuntimeTables.h"
#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/FactoryObjectIntf.h"

namespace standin::meta {

namespace {

using Q5X::Deviant;
using Q5X::Object;
using Q5X::SequenceRef;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::FactoryObjectIntf;

constexpr char const* kSource = "q5x/kernel/FactoryObjectReflection";

[[noreturn]] void reject(ClassObjectIntf const* object, char const* function, unsigned id)
{
    if (!object || !object->cast(FactoryObjectIntf::classInfo()))
        Q5X::raiseTextAt(kSource, 25, std::string("Q5X.FactoryObject::") + function + " on illegal object");
    Q5X::raiseTextAt(kSource, 26, std::string("Q5X.FactoryObject::") + function + " on illegal property with id " +
                                      std::to_string(static_cast<int>(id)));
}

Object getSingleValued(ClassObjectIntf const* o, Deviant, unsigned id) { reject(o, "getSingleValued", id); }
bool hasSingleValued(ClassObjectIntf const* o, Deviant, unsigned id) { reject(o, "hasSingleValued", id); }
void setSingleValued(ClassObjectIntf* o, Deviant, unsigned id, Object const&) { reject(o, "setSingleValued", id); }
void setOnlySingleValued(ClassObjectIntf* o, Deviant, unsigned id, Object const&)
{
    reject(o, "setOnlySingleValued", id);
}
void removeSingleValued(ClassObjectIntf* o, Deviant, unsigned id) { reject(o, "removeSingleValued", id); }
void removeOnlySingleValued(ClassObjectIntf* o, Deviant, unsigned id) { reject(o, "removeOnlySingleValued", id); }
SequenceRef getMultiValued(ClassObjectIntf* o, Deviant, unsigned id, bool) { reject(o, "getMultiValued", id); }
SequenceRef getOnlyMultiValued(ClassObjectIntf* o, Deviant, unsigned id, bool) { reject(o, "getOnlyMultiValued", id); }

Q5X::MetaReference const kSuperclass = {&Q5X::get_Q5X_PackageIntrospectiveMethods, kClassObjectTypeId, 0, {}};

} // namespace

Q5X::MetaPropertyDescription* factoryObjectProperties[1] = {nullptr};

} // namespace standin::meta

namespace Q5X::NSInterface {

IntrospectiveMethods FactoryObjectIntf::sIntrospectiveMethods = {
    &standin::meta::getSingleValued,
    &standin::meta::hasSingleValued,
    &standin::meta::setSingleValued,
    &standin::meta::setOnlySingleValued,
    &standin::meta::removeSingleValued,
    &standin::meta::removeOnlySingleValued,
    &standin::meta::getMultiValued,
    &standin::meta::getOnlyMultiValued,
    standin::meta::factoryObjectProperties,
    &standin::meta::kSuperclass,
    nullptr, // metaclass: made at start-up
    &sPackageIntrospectiveMethods,
};

} // namespace Q5X::NSInterface
