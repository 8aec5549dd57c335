#include "Q5X/standin/Models.h"

#include "ModelImpl.h"
#include "Q5X/NSInterface/FactoryIntf.h"

namespace standin {

namespace {
std::vector<Q5X::NSInterface::ModelIntf*>& modelList()
{
    // Leaky: models outlive static destruction, since stale slots point to them.
    static auto* list = new std::vector<Q5X::NSInterface::ModelIntf*>();
    return *list;
}
} // namespace

Q5X::Model createModel(bool rootUndoStack)
{
    auto* model = new ModelImpl(rootUndoStack);
    modelList().push_back(model);
    return Q5X::Model(model, model->getRootDeviant());
}

std::vector<Q5X::NSInterface::ModelIntf*> const& allModels() { return modelList(); }

} // namespace standin

namespace Q5X::NSInterface {

Model FactoryIntf::createNewModel() { return standin::createModel(true); }

} // namespace Q5X::NSInterface
