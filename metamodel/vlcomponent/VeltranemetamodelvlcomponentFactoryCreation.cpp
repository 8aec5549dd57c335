// The factory interface's creation functions, which the configuration
// record's functions use.
#include "ModelCreation.h"
#include "Q5X/Asserter.h"
#include "Q5X/ModelCache.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

// There is no factory class yet, so no factory can be made.
FactoryIntf* FactoryIntf::createNewFactory(::Q5X::Model)
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/VeltranemetamodelvlcomponentFactoryCreation", __LINE__,
                   "Internal Error");
}

::Q5X::Model FactoryIntf::createNewModel()
{
    return NSImplementation::createNewModelWithUniqueUri(::Q5X::String(::Q5X::ModelCache::UNTITLED));
}

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
