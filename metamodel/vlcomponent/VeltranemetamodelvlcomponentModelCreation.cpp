/*
 * Makes a model with its own URI: the shared cache picks the next available one for the base name,
 * then the model takes it and is bound under it.
 */
#include "ModelCreation.h"

#include "Q5X/Deviant.h"
#include "Q5X/ModelCache.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "kernel/util/AssertionsOff.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

::Q5X::Model createNewModelWithUniqueUri(::Q5X::String const& baseName)
{
    ::Q5X::Model model = ::Q5X::NSInterface::FactoryIntf::createNewModel();
    ::Q5X::AssertionsOff const off;
    ::Q5X::ModelCache& cache = ::Q5X::ModelCache::instance();
    ::Q5X::String const uri = cache.getNextAvailableModelUri(baseName);
    model->setUri(model.getDeviant(), uri);
    // Binding uses the URI already set on the model, so both agree.
    cache.bindModel(uri, model);
    return model;
}

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
