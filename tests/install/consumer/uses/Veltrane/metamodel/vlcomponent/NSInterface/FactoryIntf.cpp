/*
 * Makes a model through the package's own factory and checks its root deviant.
 */
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"

bool usePackageFactory()
{
    Q5X::Model const model = Veltrane::metamodel::vlcomponent::NSInterface::FactoryIntf::createNewModel();
    return model->getRootDeviant().isValid();
}
