/*
 * Keeps one process-wide slot for the parent metamodel package and wraps its content in a handle
 * that takes the deviant of the given model. Two hooks replace the content with null or with a
 * destroyed package and answer the previous pointer, which the caller has to put back itself.
 */
#include "Veltrane/HostMetaModel.h"

#include "Q5X/DomainRegistry.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Veltrane/standin/HostMetaModelHooks.h"

namespace Veltrane {

namespace metamodel::NSImplementation {
Q5X::NSInterface::PackageIntf*& staticGetMetamodelMetaPackage()
{
    static Q5X::NSInterface::PackageIntf* slot = nullptr;
    return slot;
}
} // namespace metamodel::NSImplementation

namespace NSImplementation {
Q5X::Package staticGetVeltraneMetaModel(Q5X::Model model)
{
    return Q5X::Package(metamodel::NSImplementation::staticGetMetamodelMetaPackage(), model.getDeviant());
}
} // namespace NSImplementation

} // namespace Veltrane

namespace standin {

Q5X::NSInterface::PackageIntf* clearMetamodelMetaPackage()
{
    // Bound as a reference to the slot itself; a plain pointer copy would leave the slot unchanged
    // by the assignment below.
    auto*& slot = Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage();
    auto* old = slot;
    slot = nullptr;
    return old;
}

Q5X::NSInterface::PackageIntf* installInvalidMetamodelParent()
{
    Q5X::Factory factory = Q5X::DomainRegistry::instance().getMetaRegistryFactory();
    Q5X::Deviant const d = factory.getDeviant();
    Q5X::Package parent = factory->createPackage(d);
    parent->setName(d, Q5X::String("metamodel"));
    parent->destroy(d);
    auto*& slot = Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage();
    auto* old = slot;
    slot = parent.get();
    return old;
}

} // namespace standin
