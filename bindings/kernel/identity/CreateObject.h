#pragma once
// Creation of an object in a model, in the model handle's deviant d: the
// object joins the model through the root deviant, is marked created in d,
// gets its state in d, its id and its model back reference, and is listed
// among the model's objects. If any step fails, the object leaves again: its
// state in d is destroyed, it is detached from the model and released, and
// the failure passes.
//
// A handle whose deviant belongs to another model (or is null) stands for
// the model's root, as every handle of an object does: the object is made
// there, never split across two models.
//
// Impl is an identity class on IdentityObject, Handle its writing value
// class; Register enters the id with the model.
#include "Q5X/Deviant.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Values.h"
#include "kernel/util/PrimaryChain.h"

namespace Q5X {

using IdRegistration = void (*)(Model const& model, ClassObject const& object, Integer const& id);

// The runtime's own registration, in the model handle's deviant.
inline void registerIdWithModel(Model const& model, ClassObject const& object, Integer const& id)
{
    model->registerObjectId(model.getDeviant(), object, id);
}

// The model handle in a deviant of the model itself. A null model stays, for
// the checks that follow to report.
inline Model inOwnDeviant(Model const& model)
{
    if (!model.get())
        return model;
    Deviant const root = model->getRootDeviant();
    Deviant const d = model.getDeviant();
    if (d == root || d.getRootDeviant() == root)
        return model;
    return Model(model.get(), root);
}

template <class Impl, class Handle, IdRegistration Register = &registerIdWithModel>
Handle createObjectWithId(Model const& asked, Integer const& id)
{
    Model const model = inOwnDeviant(asked);
    Deviant const d = model.getDeviant();
    d.assertWritable(nullptr);
    auto* object = new Impl();
    // Holds the object until the handle takes over, so that a failure frees it.
    ClassObject const keep(primary(object), Deviant());
    try {
        object->attach(d.getRootDeviant());
        d.markObjectCreated(primary(object));
        object->internal_createDeviation(d);
        object->table().saveAbsenceForUndo(d);
        Handle handle(object, d);
        ClassObject const asClassObject(primary(object), handle.getDeviant());
        Register(model, asClassObject, id);
        object->setModelQ5X(d, model);
        model->getObjects(d).append(asClassObject);
        return handle;
    } catch (...) {
        object->abandon(d);
        throw;
    }
}

// A fresh id of the model for a creation, after the writability check.
inline Integer freshObjectId(Model const& asked)
{
    Model const model = inOwnDeviant(asked);
    model.getDeviant().assertWritable(nullptr);
    return model->getNextObjectId(model.getDeviant());
}

// The same under a fresh id of the model.
template <class Impl, class Handle, IdRegistration Register = &registerIdWithModel>
Handle createObject(Model const& model)
{
    return createObjectWithId<Impl, Handle, Register>(model, freshObjectId(model));
}

} // namespace Q5X
