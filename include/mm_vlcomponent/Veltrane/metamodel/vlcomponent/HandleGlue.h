#pragma once
// Glue that every metaclass shares: the counted references of a state (a
// model is never counted) and the registration of a new object's id with its
// model.
#include "Q5X/Handles.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Values.h"
#include "kernel/deviant/CountedRef.h"

namespace Veltrane::metamodel::vlcomponent {

// A state's counted reference (a model is never counted).
using ::Q5X::CountedRef;

// Registers object under id with model, in the model handle's deviant.
// Raises "Cannot access NULL ref" for an empty model handle.
inline void registerObjectIdInModel(::Q5X::Model const& model, ::Q5X::ClassObject const& object,
                                    ::Q5X::Integer const& id)
{
    ::Q5X::NSInterface::ModelIntf* const target = model.operator->();
    ::Q5X::Integer const idCopy(id);
    ::Q5X::ClassObject const objectCopy(object);
    target->registerObjectId(model.getDeviant(), objectCopy, idCopy);
}

} // namespace Veltrane::metamodel::vlcomponent
