#pragma once
// What every meta object keeps besides its interface: the meta registry that
// holds it, its owner, its class-object fields and its tombstone flag. Meta
// objects have no per-deviant state: every field holds in every deviant.
#include <vector>

#include "Q5X/Deviant.h"
#include "Q5X/Values.h"
#include "kernel/util/SmartPtr.h"

namespace Q5X::NSInterface {
class ClassObjectIntf;
class ModelIntf;
} // namespace Q5X::NSInterface

namespace standin::meta {

using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::ModelIntf;

class MetaNode {
public:
    explicit MetaNode(ModelIntf* home);
    MetaNode(MetaNode const&) = delete;
    MetaNode& operator=(MetaNode const&) = delete;
    virtual ~MetaNode();

    // Drops a child from this node's lists; an absent child is ignored.
    // Answers whether it was listed.
    virtual bool forgetChild(ClassObjectIntf const* child);
    // Appends everything this node holds, in list order.
    virtual void collectChildren(std::vector<ClassObjectIntf*>& out) const;

    bool isDestroyed() const { return fDestroyed; }
    ModelIntf* home() const { return fHome; }
    Q5X::Deviant homeRoot() const { return fHomeRoot; }
    ClassObjectIntf* owner() const { return fOwner.get(); }
    void setOwner(ClassObjectIntf* owner);

protected:
    // Valid until destroyed, in the null deviant and in every live deviant
    // of the meta registry.
    bool isValidIn(Q5X::Deviant d) const
    {
        return !fDestroyed && (d.isNull() || (d.isValid() && d.getRootDeviant() == fHomeRoot));
    }

    ModelIntf* const fHome;     // models are never freed
    Q5X::Deviant const fHomeRoot;
    ModelIntf* fModel;          // the model field; the home at creation
    Q5X::Generic::SmartPtr<ClassObjectIntf> fOwner;
    Q5X::String fUri;
    Q5X::String fExternalId;
    bool fHasUri = false;
    bool fHasExternalId = false;
    bool fDestroyed = false;
    int fCount = 0;
};

// The meta-object side of an object, or null for any other object.
MetaNode* metaNodeOf(ClassObjectIntf const* object);

// The meta registry's own count on a new meta object, never released.
void retainMetaObject(ClassObjectIntf* object);

} // namespace standin::meta
