// Reflective table of the foundation ClassIntf: 1 ownedOperation.
#include "Q5X/NSInterface/ClassIntf.h"
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Class.h"
#include "Veltrane/metamodel/foundation/Operation.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = ClassIntf;

constexpr char kName[] = "Veltrane.metamodel.foundation.Class";
using Single = NoOwnProperties<L, kName>;

::Q5X::MetaPropertyDescription gOwnedOperation =
    makeProperty("ownedOperation", kFoundation, kOperationTypeId, kMany | kComposite, 0, -1, L::kOwnedOperationId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gOwnedOperation};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kTypeTypeId);

SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L* e = levelOf<L>(object, kName, "getMultiValued");
    if (id == L::kOwnedOperationId)
        return e->getOwnedOperations(d);
    illegalProperty(kName, "getMultiValued", id);
}

SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L const* e = levelOf<L>(object, kName, "getOnlyMultiValued");
    if (id == L::kOwnedOperationId)
        return e->getOwnedOperationsWithoutAssociation(d);
    illegalProperty(kName, "getOnlyMultiValued", id);
}

} // namespace

::Q5X::IntrospectiveMethods ClassIntf::sIntrospectiveMethods = {
    &Single::getSingleValued,    &Single::hasSingleValued, &Single::setSingleValued, &Single::setOnlySingleValued,
    &Single::removeSingleValued, &Single::removeOnlySingleValued, &getMultiValued,   &getOnlyMultiValued,
    gProperties,                 &gSuperclass,             nullptr,                  &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
