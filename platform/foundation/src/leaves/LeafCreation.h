#pragma once
// Creation of a leaf in a model: the object joins the model through the
// model's root deviant, gets its state in the model handle's deviant, its id
// and its model, and is listed among the model's objects. A failing step
// takes the object out again; the handle's release then frees it.
#include "Q5X/Deviant.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Values.h"

namespace Veltrane::metamodel::foundation::detail {

template <class Impl, class Handle>
Handle createLeaf(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    ::Q5X::Deviant const d = model.getDeviant();
    d.assertWritable(nullptr);
    auto* object = new Impl();
    Handle const handle(object, d);
    try {
        object->attach(d.getRootDeviant());
        d.markObjectCreated(object);
        object->internal_createDeviation(d);
        ::Q5X::ClassObject const asClassObject(object, d);
        model->registerObjectId(d, asClassObject, id);
        object->setModelQ5X(d, model);
        model->getObjects(d).append(asClassObject);
    } catch (...) {
        object->abandon(d);
        throw;
    }
    return handle;
}

template <class Impl, class Handle>
Handle createLeaf(::Q5X::Model const& model)
{
    model.getDeviant().assertWritable(nullptr);
    return createLeaf<Impl, Handle>(model, model->getNextObjectId(model.getDeviant()));
}

} // namespace Veltrane::metamodel::foundation::detail
