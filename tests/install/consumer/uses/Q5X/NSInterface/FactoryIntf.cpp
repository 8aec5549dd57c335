/*
 * Makes a new model and, from the caller's factory, a package; true needs the root, the child and
 * the package all valid.
 */
#include "Q5X/NSInterface/FactoryIntf.h"

bool useRuntimeFactory(Q5X::Factory const& factory)
{
    Q5X::Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Q5X::Deviant const root = model->getRootDeviant();
    Q5X::Deviant const child = model->createDeviant(true);
    Q5X::Package const package = factory->createPackage(factory.getDeviant());
    return root.isValid() && child.isValid() && package.isValid();
}
