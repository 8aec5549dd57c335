// Creating models in a model, with or without an id, an initialize
// operation and a name.
#include "Veltrane/metamodel/vlcomponent/Model.h"

#include "NSImplementation/VeltranemetamodelvlcomponentModelImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::ModelImpl;

Model Model::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<ModelImpl, Model, &registerObjectIdInModel>(model);
}

Model Model::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<ModelImpl, Model, &registerObjectIdInModel>(model, id);
}

Model Model::create(::Q5X::Model model, Operation initialize, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(initialize), std::move(name));
}

// The setters run in the deviant the model was made in. An initialize of
// another model raises after the model is created, registered and listed.
Model Model::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Operation initialize, ::Q5X::String name)
{
    Model const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setInitialize(d, initialize);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
