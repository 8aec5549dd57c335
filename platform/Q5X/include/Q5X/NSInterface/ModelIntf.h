#pragma once
// A model: the root deviant, its deviants, its objects and their ids. Models
// count handles but never delete themselves at zero; the model list owns them.
#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Q5X::NSInterface {

class ModelIntf : public ClassObjectIntf {
public:
    virtual Deviant getRootDeviant() const override = 0;
    // A further deviant of this model.
    virtual Deviant createDeviant(bool undoStack) = 0;
    virtual void removeDeviant(Deviant d) = 0;

    // Fresh object ids: distinct, and past every registered id.
    virtual Integer getNextObjectId(Deviant d) = 0;
    virtual void registerObjectId(Deviant d, ClassObject const& object, Integer const& id) = 0;
    virtual ClassObject getObjectById(Deviant d, Integer const& id) const = 0;

    // The model's object sequence; appending works in any deviant and a
    // removal of an absent element is silent.
    virtual SequenceOfClassObject getObjects(Deviant d) = 0;
    virtual SequenceOfClassObject getObjectsWithoutAssociation(Deviant d) const = 0;

    // Destroys every object of the model; the model stays as a tombstone.
    virtual void destroyModel() = 0;
    virtual bool isDestroyed() const = 0;

    Q5X_DECLARE_CAST_SUPPORT(ModelIntf)
};

} // namespace Q5X::NSInterface
