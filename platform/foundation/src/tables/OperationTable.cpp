// Reflective table of the foundation OperationIntf: 1 ownedParameter.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/Operation.h"
#include "Veltrane/metamodel/foundation/Parameter.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;
using ::Q5X::Deviant;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;
using L = OperationIntf;

constexpr char kName[] = "Veltrane.metamodel.foundation.Operation";
using Single = NoOwnProperties<L, kName>;

::Q5X::MetaPropertyDescription gOwnedParameter =
    makeProperty("ownedParameter", kFoundation, kParameterTypeId, kMany | kComposite, 0, -1, L::kOwnedParameterId);
::Q5X::MetaPropertyDescription* gProperties[] = {nullptr, &gOwnedParameter};
::Q5X::MetaReference const gSuperclass = superclass(kFoundation, kNamespaceTypeId);

SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L* e = levelOf<L>(object, kName, "getMultiValued");
    if (id == L::kOwnedParameterId)
        return e->getOwnedParameters(d);
    illegalProperty(kName, "getMultiValued", id);
}

SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool)
{
    L const* e = levelOf<L>(object, kName, "getOnlyMultiValued");
    if (id == L::kOwnedParameterId)
        return e->getOwnedParametersWithoutAssociation(d);
    illegalProperty(kName, "getOnlyMultiValued", id);
}

} // namespace

::Q5X::IntrospectiveMethods OperationIntf::sIntrospectiveMethods = {
    &Single::getSingleValued,    &Single::hasSingleValued, &Single::setSingleValued, &Single::setOnlySingleValued,
    &Single::removeSingleValued, &Single::removeOnlySingleValued, &getMultiValued,   &getOnlyMultiValued,
    gProperties,                 &gSuperclass,             nullptr,                  &sPackageIntrospectiveMethods};

} // namespace Veltrane::metamodel::foundation::NSInterface
