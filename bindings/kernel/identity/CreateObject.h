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
#include <type_traits>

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

// Whether the model handle's deviant belongs to the model itself (a null
// model counts as its own, for the checks that follow to report).
inline bool inItsOwnDeviant(Model const& model)
{
    if (!model.get())
        return true;
    Deviant const root = model->getRootDeviant();
    Deviant const d = model.getDeviant();
    return d == root || d.getRootDeviant() == root;
}

// The model handle in a deviant of the model itself.
inline Model inOwnDeviant(Model const& model)
{
    return inItsOwnDeviant(model) ? model : Model(model.get(), model->getRootDeviant());
}

namespace detail {
template <class Handle, class = void>
struct TakesCounted : std::false_type {};
template <class Handle>
struct TakesCounted<Handle, std::void_t<typename Handle::Counted>> : std::true_type {};

// The handle of a new object in d, a deviant of the object's model: its
// interface is the object's own and d is the deviant setDeviant would keep,
// so a handle that can take both as they are, with the count the object's
// own incRef takes, makes no call on the object.
template <class Handle, class Impl>
Handle handleOfNew(Impl* object, Deviant d)
{
    if constexpr (TakesCounted<Handle>::value) {
        object->Impl::incRef();
        return Handle(typename Handle::Counted{}, object, d);
    } else {
        return Handle(object, d);
    }
}

// The creation proper, with model in its own deviant. Hidden: each
// library's create functions call their own copy directly, not through the
// PLT.
template <class Impl, class Handle, IdRegistration Register>
[[gnu::visibility("hidden")]] Handle createInOwnDeviant(Model const& model, Integer const& id)
{
    Deviant const d = model.getDeviant();
    d.assertWritable(nullptr);
    auto* object = new Impl();
    try {
        object->attach(d.getRootDeviant());
    } catch (...) {
        object->abandon(d);
        delete object; // nothing counts it yet
        throw;
    }
    // The handle (made once the object has its root deviant) holds it from
    // here, so that a failure frees it.
    Handle handle = handleOfNew<Handle>(object, d);
    try {
        d.markObjectCreated(primary(object));
        object->internal_createDeviation(d);
        object->table().saveAbsenceForUndo(d);
        ClassObject const asClassObject(primary(object), d);
        Register(model, asClassObject, id);
        object->setModelOfNew(d, model);
        model->getObjects(d).append(asClassObject);
    } catch (...) {
        object->abandon(d);
        throw;
    }
    return handle;
}
} // namespace detail

template <class Impl, class Handle, IdRegistration Register = &registerIdWithModel>
[[gnu::always_inline]] inline Handle createObjectWithId(Model const& asked, Integer const& id)
{
    if (inItsOwnDeviant(asked))
        return detail::createInOwnDeviant<Impl, Handle, Register>(asked, id);
    return detail::createInOwnDeviant<Impl, Handle, Register>(inOwnDeviant(asked), id);
}

// A fresh id of the model for a creation, after the writability check.
inline Integer freshObjectId(Model const& asked)
{
    Deviant const d = inItsOwnDeviant(asked) ? asked.getDeviant() : asked->getRootDeviant();
    d.assertWritable(nullptr);
    return asked->getNextObjectId(d);
}

// The same under a fresh id of the model.
template <class Impl, class Handle, IdRegistration Register = &registerIdWithModel>
Handle createObject(Model const& model)
{
    return createObjectWithId<Impl, Handle, Register>(model, freshObjectId(model));
}

} // namespace Q5X
