#pragma once
// Glue that every metaclass shares: the is-a-model test, the counted
// references of a state (a model is never counted) and the registration of a
// new object's id with its model.
#include "Q5X/Handles.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Values.h"

namespace Veltrane::metamodel::vlcomponent {

// The object as the runtime's model interface, or null. The caller tests for
// null first.
template <class I>
::Q5X::NSInterface::ModelIntf* castToQ5XModelIntf(I const* object)
{
    return static_cast<::Q5X::NSInterface::ModelIntf*>(object->cast(::Q5X::NSInterface::ModelIntf::classInfo()));
}

// A state's counted reference to its model, container or domain. Whether the
// target is a model is decided once, when it is stored: a model is held
// without a count, so dropping it later never calls into a model that may be
// gone. A new target is retained before the old one is released.
template <class I>
class CountedRef {
public:
    CountedRef() noexcept = default;
    CountedRef(CountedRef const&) = delete;
    CountedRef& operator=(CountedRef const&) = delete;
    ~CountedRef()
    {
        try {
            reset();
        } catch (...) {
            // A failed release must not escape a state's destructor.
        }
    }

    I* get() const noexcept { return fPtr; }
    bool isModel() const noexcept { return fIsModel; }
    explicit operator bool() const noexcept { return fPtr != nullptr; }

    void set(I* p)
    {
        if (p == fPtr)
            return;
        bool const model = p && castToQ5XModelIntf(p) != nullptr;
        if (p && !model)
            p->incRef();
        I* const old = fPtr;
        bool const oldCounted = !fIsModel;
        fPtr = p;
        fIsModel = model;
        if (old && oldCounted)
            old->decRef();
    }

    // A copy between states: the target's kind is known already.
    void assign(CountedRef const& other)
    {
        if (other.fPtr == fPtr)
            return;
        if (other.fPtr && !other.fIsModel)
            other.fPtr->incRef();
        I* const old = fPtr;
        bool const oldCounted = !fIsModel;
        fPtr = other.fPtr;
        fIsModel = other.fIsModel;
        if (old && oldCounted)
            old->decRef();
    }

    void reset()
    {
        I* const old = fPtr;
        bool const oldCounted = !fIsModel;
        fPtr = nullptr;
        fIsModel = false;
        if (old && oldCounted)
            old->decRef();
    }

private:
    I* fPtr = nullptr;
    bool fIsModel = false;
};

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
