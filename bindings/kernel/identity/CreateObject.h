#pragma once
// Creation of an object in a model, in the model handle's deviant d: the
// object joins the model through the root deviant, is marked created in d,
// gets its state in d, its id and its model back reference, and is listed
// among the model's objects. If any step fails, the object leaves again: its
// state in d is destroyed, it is detached from the model and released, and
// the failure passes.
//
// Impl is an identity class on IdentityObject, Handle its writing value
// class; Register enters the id with the model.
#include "Q5X/Deviant.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Values.h"

namespace Q5X {

using IdRegistration = void (*)(Model const& model, ClassObject const& object, Integer const& id);

// The runtime's own registration, in the model handle's deviant.
inline void registerIdWithModel(Model const& model, ClassObject const& object, Integer const& id)
{
    model->registerObjectId(model.getDeviant(), object, id);
}

template <class Impl, class Handle, IdRegistration Register = &registerIdWithModel>
Handle createObjectWithId(Model const& model, Integer const& id)
{
    Deviant const d = model.getDeviant();
    d.assertWritable(nullptr);
    auto* object = new Impl();
    // Holds the object until the handle takes over, so that a failure frees it.
    ClassObject const keep(object, Deviant());
    try {
        object->attach(d.getRootDeviant());
        d.markObjectCreated(object);
        object->internal_createDeviation(d);
        Handle handle(object, d);
        ClassObject const asClassObject(object, handle.getDeviant());
        Register(model, asClassObject, id);
        object->setModelQ5X(d, model);
        model->getObjects(d).append(asClassObject);
        return handle;
    } catch (...) {
        object->abandon(d);
        throw;
    }
}

// The same under a fresh id of the model.
template <class Impl, class Handle, IdRegistration Register = &registerIdWithModel>
Handle createObject(Model const& model)
{
    model.getDeviant().assertWritable(nullptr);
    return createObjectWithId<Impl, Handle, Register>(model, model->getNextObjectId(model.getDeviant()));
}

} // namespace Q5X
