// The configuration record the runtime asks the package for: create a
// factory for a model, the host's meta model, create a new untitled model.
#include "ModelCreation.h"
#include "Q5X/ModelCache.h"
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Veltrane/HostMetaModel.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"

namespace Veltrane::metamodel::vlcomponent {

namespace {

::Q5X::FactoryObject createFactory(::Q5X::Model model)
{
    Factory const factory(NSInterface::FactoryIntf::createNewFactory(model), model.getDeviant());
    NSInterface::FactoryIntf* const object = factory.get();
    void* const asFactoryObject =
        object ? object->cast(::Q5X::NSInterface::FactoryObjectIntf::classInfo()) : nullptr;
    return ::Q5X::FactoryObject(static_cast<::Q5X::NSInterface::FactoryObjectIntf*>(asFactoryObject),
                                factory.getDeviant());
}

::Q5X::Model createModel()
{
    return NSImplementation::createNewModelWithUniqueUri(::Q5X::String(::Q5X::ModelCache::UNTITLED));
}

} // namespace

} // namespace Veltrane::metamodel::vlcomponent

extern "C" ::Q5X::MetaModelConfiguration Veltrane_metamodel_vlcomponent_getConfiguration()
{
    namespace vlc = ::Veltrane::metamodel::vlcomponent;
    return {&vlc::createFactory, &::Veltrane::NSImplementation::staticGetVeltraneMetaModel, &vlc::createModel};
}
