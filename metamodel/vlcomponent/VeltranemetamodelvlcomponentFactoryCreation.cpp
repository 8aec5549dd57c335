// The factory interface's creation functions, which the configuration
// record's functions use.
#include "ModelCreation.h"
#include "NSImplementation/VeltranemetamodelvlcomponentFactoryImpl.h"
#include "Q5X/ModelCache.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

// A constructor that raises leaves nothing behind: the new expression frees
// the object.
FactoryIntf* FactoryIntf::createNewFactory(::Q5X::Model model) { return new NSImplementation::FactoryImpl(model); }

::Q5X::Model FactoryIntf::createNewModel()
{
    return NSImplementation::createNewModelWithUniqueUri(::Q5X::String(::Q5X::ModelCache::UNTITLED));
}

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
