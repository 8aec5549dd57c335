/*
 * Joins an interface to MetaNode, so that one template implements counting, URI, model, container
 * and destruction, and a second layer adds names. Destruction runs from destroy to destroyMeta,
 * which marks the object, lets its owner drop it through forgetChild and then removes it from the
 * registry. Getters that return handles use the deviant to build the handle, not to choose a
 * value. Setting the container records one side of the link only; the owner's lists are filled
 * separately.
 */
#pragma once
// The class-object side shared by every meta object. A meta object is its
// own state in every deviant, so it answers the class-object fields itself
// and never goes through the read/write pair. Destroying it leaves a
// tombstone: it is taken out of its owner's lists and of the meta
// registry's object list, and stays allocated.
#include "MetaNode.h"
#include "MetaViews.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"

namespace standin::meta {

template <class I>
class MetaObject : public I, public MetaNode {
public:
    explicit MetaObject(ModelIntf* home) : MetaNode(home) {}

    void incRef() override { ++fCount; }
    // Counting starts at 0, so one incRef followed by one decRef deletes the object unless
    // something else, such as retainMetaObject, holds a count.
    void decRef() override
    {
        if (--fCount == 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    // Meta objects are destroyed one by one by their owners' teardown.
    void internal_unlinkReferences(Q5X::Deviant) override {}
    void internal_destroyContainment(Q5X::Deviant, bool) override {}
    void destroy(Q5X::Deviant) override { destroyMeta(); }
    // Turns false after destroyMeta, although the fields can still be read.
    bool deviant_isValid(Q5X::Deviant d) const override { return isValidIn(d); }
    Q5X::Deviant getRootDeviant() const override { return fHomeRoot; }
    Q5X::ImmutableObject getStringObject() const override { return Q5X::ImmutableObject(); }
    Q5X::ImmutableClass getMetaClass() const override { return Q5X::ImmutableClass(); }

    // Presence is kept apart from the text, so a URI set to the empty string still counts as set.
    bool hasUri(Q5X::Deviant) const override { return fHasUri; }
    void removeUri(Q5X::Deviant) override
    {
        // The text is reset along with the flag because getUri returns it without looking at the
        // flag.
        fUri = Q5X::String();
        fHasUri = false;
    }
    void setUri(Q5X::Deviant, Q5X::String const& uri) override
    {
        fUri = uri;
        fHasUri = true;
    }
    Q5X::String getUri(Q5X::Deviant) const override { return fUri; }

    bool hasModelQ5X(Q5X::Deviant) const override { return fModel != nullptr; }
    void removeModelQ5X(Q5X::Deviant) override { fModel = nullptr; }
    void setModelQ5X(Q5X::Deviant, Q5X::Model const& model) override { fModel = model.get(); }
    Q5X::Model getModelQ5X(Q5X::Deviant d) const override
    {
        // Asked in the null deviant, the handle gets the model's own root deviant; another deviant
        // is passed through unchanged. A removed model gives an empty handle.
        return fModel ? Q5X::Model(fModel, d.isNull() ? fModel->getRootDeviant() : d) : Q5X::Model();
    }
    // The Only forms do the same as the plain ones, because neither updates the other side of the
    // link.
    void removeOnlyModelQ5X(Q5X::Deviant) override { fModel = nullptr; }
    void setOnlyModelQ5X(Q5X::Deviant, Q5X::Model const& model) override { fModel = model.get(); }

    bool hasContainerQ5X(Q5X::Deviant) const override { return fOwner.get() != nullptr; }
    void removeContainerQ5X(Q5X::Deviant) override { setOwner(nullptr); }
    // The container's lists are not touched, so the object shows up among the containees only if
    // it was also added there. Destruction later uses this owner to find the lists to clean.
    void setContainerQ5X(Q5X::Deviant, Q5X::ClassObject const& container) override { setOwner(container.get()); }
    Q5X::ClassObject getContainerQ5X(Q5X::Deviant d) const override { return Q5X::ClassObject(fOwner.get(), d); }
    void removeOnlyContainerQ5X(Q5X::Deviant) override { setOwner(nullptr); }
    void setOnlyContainerQ5X(Q5X::Deviant, Q5X::ClassObject const& container) override { setOwner(container.get()); }

    // The meta registry, in its root deviant, whatever the deviant asked.
    bool hasRootModel(Q5X::Deviant) const override { return true; }
    void removeRootModel(Q5X::Deviant) override {}
    // Built from fHome rather than fModel, so setting or removing the model field does not change
    // the answer.
    Q5X::Model getRootModel(Q5X::Deviant) const override { return Q5X::Model(fHome, fHomeRoot); }
    void removeOnlyRootModel(Q5X::Deviant) override {}

    bool hasExternalId(Q5X::Deviant) const override { return fHasExternalId; }
    void removeExternalId(Q5X::Deviant) override
    {
        fExternalId = Q5X::String();
        fHasExternalId = false;
    }
    void setExternalId(Q5X::Deviant, Q5X::String const& id) override
    {
        fExternalId = id;
        fHasExternalId = true;
    }
    Q5X::String getExternalId(Q5X::Deviant) const override { return fExternalId; }

    bool hasAppliedStereotypeInstances(Q5X::Deviant) const override { return false; }
    Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstances(Q5X::Deviant d) override
    {
        return getAppliedStereotypeInstancesWithoutAssociation(d);
    }
    Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstancesWithoutAssociation(Q5X::Deviant d) const override
    {
        // A view of size 0 rather than an empty handle, so a caller can ask for the size and loop
        // over it as usual.
        return Q5X::SequenceOfStereotypeObject(new MetaEmptyView("StereotypeObject"), d);
    }
    bool hasExternalToolInfos(Q5X::Deviant) const override { return false; }
    Q5X::SequenceOfExternalToolInfo getExternalToolInfos(Q5X::Deviant d) override
    {
        return getExternalToolInfosWithoutAssociation(d);
    }
    Q5X::SequenceOfExternalToolInfo getExternalToolInfosWithoutAssociation(Q5X::Deviant d) const override
    {
        return Q5X::SequenceOfExternalToolInfo(new MetaEmptyView("ExternalToolInfo"), d);
    }

    Q5X::SequenceOfClassObject getContaineeQ5Xs(Q5X::Deviant d) override
    {
        return getContaineeQ5XsWithoutAssociation(d);
    }
    Q5X::SequenceOfClassObject getContaineeQ5XsWithoutAssociation(Q5X::Deviant d) const override
    {
        // The view needs a mutable node because removing through it calls forgetChild. The same
        // object is passed twice: once as the owner the view keeps alive, once as the node it
        // reads.
        auto* self = const_cast<MetaObject*>(this);
        return Q5X::SequenceOfClassObject(new MetaContaineeView(self, self), d);
    }

    // Affects this object alone. Children are neither destroyed nor dropped from its lists, and
    // fOwner stays set, so a destroyed object can still answer its qualified name.
    void destroyMeta()
    {
        if (fDestroyed)
            return;
        // Set before the unlinking, so a call that leads back here returns at once and the
        // unlinking runs a single time.
        fDestroyed = true;
        // With no owner, or one that is not a meta object, this step is skipped. Dropping the list
        // entry releases a count, so another one, such as that of retainMetaObject, must keep this
        // object allocated for the next statement.
        if (MetaNode* parent = metaNodeOf(fOwner.get()))
            parent->forgetChild(this);
        fHome->getObjects(fHomeRoot).remove(Q5X::ClassObject(this, fHomeRoot));
    }
};

// Meta objects with a name. The qualified name is the owner's followed by
// the name, unless one was given explicitly.
template <class I>
class MetaNamed : public MetaObject<I> {
public:
    using MetaObject<I>::MetaObject;

    // Derived qualified names are worked out on each call, so a new name also shows at once in
    // those of the objects owned by this one.
    void setName(Q5X::Deviant, Q5X::String const& name) override { fName = name; }
    Q5X::String getName(Q5X::Deviant) const override { return fName; }
    Q5X::String getQualifiedName(Q5X::Deviant d) const override
    {
        // An empty explicit name counts as none, so setting an empty string brings back the
        // derived name.
        if (!fQualifiedName.empty())
            return fQualifiedName;
        ClassObjectIntf* owner = this->fOwner.get();
        auto* named = owner ? static_cast<Q5X::NSInterface::NamedElementIntf*>(
                                  owner->cast(Q5X::NSInterface::NamedElementIntf::classInfo()))
                            : nullptr;
        if (!named)
            return fName;
        // Climbs the owner chain by recursion: a literal Red in enumeration Colour in package Shop
        // gives Shop, then Shop.Colour, then Shop.Colour.Red. The climb ends at an explicit
        // qualified name or where there is no named owner, so owners must not form a cycle.
        return Q5X::String(named->getQualifiedName(d).utf16() + u"." + fName.utf16());
    }
    Q5X::ImmutableObject getStringObject() const override { return Q5X::Object(fName); }

    void setQualifiedName(Q5X::String const& qualifiedName) { fQualifiedName = qualifiedName; }

private:
    Q5X::String fName;
    // Not adjusted by setName or by a change of owner; once set, it keeps its value until it is
    // set again.
    Q5X::String fQualifiedName;
};

} // namespace standin::meta
