#include "ModelCreation.h"

#include "Q5X/Deviant.h"
#include "Q5X/ModelCache.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

// Switches the writability assertions off and puts the old setting back.
class AssertionsOff {
public:
    AssertionsOff() : fOld(::Q5X::DeviantAssertions::enableAssertions(false)) {}
    ~AssertionsOff() { ::Q5X::DeviantAssertions::enableAssertions(fOld); }
    AssertionsOff(AssertionsOff const&) = delete;
    AssertionsOff& operator=(AssertionsOff const&) = delete;

private:
    bool fOld;
};

} // namespace

::Q5X::Model createNewModelWithUniqueUri(::Q5X::String const& baseName)
{
    ::Q5X::Model model = ::Q5X::NSInterface::FactoryIntf::createNewModel();
    AssertionsOff const off;
    ::Q5X::ModelCache& cache = ::Q5X::ModelCache::instance();
    ::Q5X::String const uri = cache.getNextAvailableModelUri(baseName);
    model->setUri(model.getDeviant(), uri);
    cache.bindModel(uri, model);
    return model;
}

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
