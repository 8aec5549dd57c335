/*
 * Provides a reference-counted holder whose properties can be read and written per deviant, both
 * through typed methods and through a table of functions keyed by property id. The identity,
 * HolderImpl, looks up a HolderState for the deviant and forwards single-valued calls to it; the
 * state keeps the values. Multi-valued getters on the identity build a sequence from object,
 * deviant and id, and the table functions turn such an id back into a typed call. createHolder
 * joins the parts in a fixed order: handle, root deviant, registration, state, model, and last the
 * model's object list. The call counters and live counts are globals shared by all code that
 * includes the header.
 */
#pragma once
// A small object type for the view tests, shaped like the package's classes:
// an interface whose multi-valued getters answer live deviant views on the
// identity and the embedded storage on a state, a state per deviant on the
// deviation table, an identity, a reflective table and a create path.
//
// Properties of the holder's table:
//   1 items   (multi)  opposite: 2 owner   (single)
//   3 links   (multi)  opposite: 3 links   (multi, symmetric)
//   4 partner (single) no opposite
// The table counts the calls that the views must or must not make.
#include <vector>

#include "Q5X/Asserter.h"
#include "Q5X/Deviant.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/RuntimeCastSupport.h"
#include "kernel/containers/sequence/SequenceFactories.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/identity/DeviationOwner.h"

namespace viewtest {

using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::Object;
using Q5X::SequenceRef;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::ObjectIntf;

// The ids double as indexes into gRecords and gRecordList, so a new property needs a record at the
// matching position. Index 0 stays an empty slot.
inline constexpr unsigned kItems = 1, kOwner = 2, kLinks = 3, kPartner = 4;
inline constexpr char const* kHolderSource = "tests/support/ViewTestObjects";

// Calls of the holder's table functions, by kind.
struct TableCalls {
    int has = 0;
    int getOnlyMulti = 0;
    int setOnly = 0;
    int removeOnly = 0;
};
// Being inline, this is one object for the whole test program. Nothing here resets it, so a test
// has to clear it or compare against values taken beforehand.
inline TableCalls gCalls;

class HolderIntf;
using Holder = Q5X::Ref<HolderIntf>;

class HolderIntf : public ClassObjectIntf {
public:
    static Q5X::IntrospectiveMethods sIntrospectiveMethods;

    using ClassObjectIntf::getReadDeviantI;
    using ClassObjectIntf::getWriteDeviantI;
    // The second parameter only selects the overload by its type; callers pass null. The using
    // declarations above are needed because these overloads would otherwise hide the inherited
    // ones.
    virtual HolderIntf const* getReadDeviantI(Deviant, HolderIntf const*) const { return nullptr; }
    virtual HolderIntf* getWriteDeviantI(Deviant, HolderIntf const*) const { return nullptr; }

    // The live views (states answer their storage instead).
    virtual SequenceRef getItems(Deviant d) { return Q5X::makeDeviantSequence<ClassObject>(this, d, kItems); }
    virtual SequenceRef getLinks(Deviant d) { return Q5X::makeDeviantSequence<ClassObject>(this, d, kLinks); }

    // On an identity this takes one hop: the state overrides the method and returns its field. A
    // state class without the override would come back here, get null from its own lookup and
    // raise.
    virtual ClassObject getOwner(Deviant d) const { return readHolder(d)->getOwner(d); }
    virtual void setOnlyOwner(Deviant d, ClassObject const& o) { writeHolder(d)->setOnlyOwner(d, o); }
    virtual void removeOnlyOwner(Deviant d) { writeHolder(d)->removeOnlyOwner(d); }
    virtual ClassObject getPartner(Deviant d) const { return readHolder(d)->getPartner(d); }
    virtual void setOnlyPartner(Deviant d, ClassObject const& o) { writeHolder(d)->setOnlyPartner(d, o); }
    virtual void removeOnlyPartner(Deviant d) { writeHolder(d)->removeOnlyPartner(d); }

    Q5X_DECLARE_CAST_SUPPORT(HolderIntf)

protected:
    // The typed null picks the HolderIntf overload of the lookup. A missing state is raised here,
    // so the forwarding getters can use the result without a check.
    HolderIntf const* readHolder(Deviant d) const
    {
        HolderIntf const* s = getReadDeviantI(d, static_cast<HolderIntf const*>(nullptr));
        if (!s)
            Q5X::raiseAt(kHolderSource, 70, "Internal Error");
        return s;
    }
    // Setters and removers go through this rather than readHolder because the identity uses
    // different table lookups for reading and writing. It can be const because it changes no
    // member of this object itself.
    HolderIntf* writeHolder(Deviant d) const
    {
        HolderIntf* s = getWriteDeviantI(d, static_cast<HolderIntf const*>(nullptr));
        if (!s)
            Q5X::raiseAt(kHolderSource, 77, "Internal Error");
        return s;
    }
};

inline Q5X::CooperativeVisitor::internal::ClassInfo const& HolderIntf::classInfo()
{
    static Q5X::CooperativeVisitor::internal::ClassInfo const info = Q5X::makeQ5XClassInfo<HolderIntf>();
    return info;
}
inline void HolderIntf::describeCasts(Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)
{
    // Lists the class first and then its bases in order. HolderState declares no cast support of
    // its own, so a cast reaches it only as HolderIntf.
    Q5X::describeChain<HolderIntf, ClassObjectIntf, ObjectIntf, Q5X::ReferenceCountingIntf>(info);
}
inline Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar HolderIntf::classMetaInfoRegistrar()
{
    return nullptr;
}

// --- the reflective table ---

namespace table {

// A null object and an object that is not a holder end in the same error, so the table functions
// need no checks of their own. The result is mutable even for a const argument.
inline HolderIntf* holderOf(ClassObjectIntf const* o)
{
    auto* h = o ? static_cast<HolderIntf*>(o->cast(HolderIntf::classInfo())) : nullptr;
    if (!h)
        Q5X::raiseAt(kHolderSource, 100, "illegal object");
    return h;
}

// Only the single-valued ids are accepted: 2 reads the owner and 4 the partner, while 1 or 3
// raises.
inline Object getSingleValued(ClassObjectIntf const* o, Deviant d, unsigned id)
{
    HolderIntf* h = holderOf(o);
    if (id == kOwner)
        return Object(h->getOwner(d));
    if (id == kPartner)
        return Object(h->getPartner(d));
    Q5X::raiseAt(kHolderSource, 110, "getSingleValued on illegal property");
}
// The answer is true even when the owner or partner is empty, since the holder is not looked at.
// Tests can rely on the count, not on the result.
inline bool hasSingleValued(ClassObjectIntf const*, Deviant, unsigned)
{
    ++gCalls.has;
    return true;
}
// The count goes up before the object and id are checked, so a call that ends in an error is
// counted too.
inline void setOnlySingleValued(ClassObjectIntf* o, Deviant d, unsigned id, Object const& value)
{
    ++gCalls.setOnly;
    HolderIntf* h = holderOf(o);
    if (id == kOwner)
        return h->setOnlyOwner(d, ClassObject(value));
    if (id == kPartner)
        return h->setOnlyPartner(d, ClassObject(value));
    Q5X::raiseAt(kHolderSource, 124, "setOnlySingleValued on illegal property");
}
inline void removeOnlySingleValued(ClassObjectIntf* o, Deviant d, unsigned id)
{
    ++gCalls.removeOnly;
    HolderIntf* h = holderOf(o);
    if (id == kOwner)
        return h->removeOnlyOwner(d);
    if (id == kPartner)
        return h->removeOnlyPartner(d);
    Q5X::raiseAt(kHolderSource, 133, "removeOnlySingleValued on illegal property");
}
// Unlike the single-valued functions, an unknown id gives a default SequenceRef instead of an
// error; id 2, for example, falls through to the last line. The getters are virtual, so an
// identity answers a view and a state its storage.
inline SequenceRef getMultiValued(ClassObjectIntf* o, Deviant d, unsigned id, bool)
{
    HolderIntf* h = holderOf(o);
    if (id == kItems)
        return h->getItems(d);
    if (id == kLinks)
        return h->getLinks(d);
    return SequenceRef();
}
// Only this entry counts; a direct call of getMultiValued leaves gCalls unchanged.
inline SequenceRef getOnlyMultiValued(ClassObjectIntf* o, Deviant d, unsigned id, bool flag)
{
    ++gCalls.getOnlyMulti;
    return getMultiValued(o, d, id, flag);
}

inline Q5X::MetaPropertyDescription makeRecord(unsigned flags, unsigned id)
{
    Q5X::MetaPropertyDescription r{};
    r.flags = flags;
    r.propertyId = id;
    return r;
}

// The position must equal the id stored in the record: gRecords[3] carries id 3 and the
// multi-valued flag, gRecords[4] carries id 4 and no flags.
inline Q5X::MetaPropertyDescription gRecords[5] = {
    {},
    makeRecord(Q5X::kPropertyMultiValued, kItems),
    makeRecord(0, kOwner),
    makeRecord(Q5X::kPropertyMultiValued, kLinks),
    makeRecord(0, kPartner),
};
inline Q5X::MetaPropertyDescription* gRecordList[5] = {nullptr, &gRecords[1], &gRecords[2], &gRecords[3],
                                                       &gRecords[4]};

} // namespace table

// The entries are matched by position, so the order must follow the struct's fields and the null
// entries must stay in place.
inline Q5X::IntrospectiveMethods HolderIntf::sIntrospectiveMethods = {
    &table::getSingleValued, &table::hasSingleValued, nullptr,         &table::setOnlySingleValued,
    nullptr,                 &table::removeOnlySingleValued, &table::getMultiValued, &table::getOnlyMultiValued,
    table::gRecordList,      nullptr,                   nullptr,       nullptr,
};

// --- state and identity ---

class HolderImpl;

// The containers take the deviant on each access, but the owner, partner, model and container
// fields hold one value per state and ignore it. Deviants that differ in such a field therefore
// need separate states.
class HolderState final : public HolderIntf {
public:
    using Identity = HolderImpl;
    using Interface = HolderIntf;

    static inline int sLive = 0;
    HolderState() { ++sLive; }
    ~HolderState() override { --sLive; }

    SequenceRef getItems(Deviant d) override { return SequenceRef(&fItems, d); }
    SequenceRef getLinks(Deviant d) override { return SequenceRef(&fLinks, d); }
    ClassObject getOwner(Deviant) const override { return fOwner; }
    void setOnlyOwner(Deviant, ClassObject const& o) override { fOwner = o; }
    void removeOnlyOwner(Deviant) override { fOwner = ClassObject(); }
    ClassObject getPartner(Deviant) const override { return fPartner; }
    void setOnlyPartner(Deviant, ClassObject const& o) override { fPartner = o; }
    void removeOnlyPartner(Deviant) override { fPartner = ClassObject(); }

    bool hasAppliedStereotypeInstances(Deviant d) const override { return !fStereotypes.generic_empty(d); }
    Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstances(Deviant d) override
    {
        return Q5X::SequenceOfStereotypeObject(&fStereotypes, d);
    }
    Q5X::SequenceOfStereotypeObject getAppliedStereotypeInstancesWithoutAssociation(Deviant d) const override
    {
        // The sequence needs a mutable pointer although this method is const. The cast is well
        // defined because states are created as non-const objects.
        return Q5X::SequenceOfStereotypeObject(const_cast<Stereotypes*>(&fStereotypes), d);
    }
    bool hasExternalToolInfos(Deviant d) const override { return !fToolInfos.generic_empty(d); }
    Q5X::SequenceOfExternalToolInfo getExternalToolInfos(Deviant d) override { return SequenceRef(&fToolInfos, d); }
    Q5X::SequenceOfExternalToolInfo getExternalToolInfosWithoutAssociation(Deviant d) const override
    {
        return SequenceRef(const_cast<ToolInfos*>(&fToolInfos), d);
    }

    bool hasModelQ5X(Deviant) const override { return fModel.get() != nullptr; }
    Model getModelQ5X(Deviant) const override { return fModel; }
    void setModelQ5X(Deviant, Model const& m) override { fModel = m; }
    bool hasContainerQ5X(Deviant) const override { return fContainer.get() != nullptr; }
    ClassObject getContainerQ5X(Deviant) const override { return fContainer; }
    void setContainerQ5X(Deviant, ClassObject const& c) override { fContainer = c; }
    void removeContainerQ5X(Deviant) override { fContainer = ClassObject(); }
    bool hasExternalId(Deviant) const override { return false; }

    void internal_deviationAssign(Deviant d, ObjectIntf* source, Deviant sd) override
    {
        // The second cast is unchecked: source must be a state, not an identity, although both
        // pass the cast to HolderIntf.
        auto* from = static_cast<HolderState*>(static_cast<HolderIntf*>(source->cast(HolderIntf::classInfo())));
        // Containers copy the entries of sd in the source to d here, while the plain fields below
        // are copied whole. A new field has to be added to this list or it is lost when a state is
        // copied.
        fItems.generic_assign(d, &from->fItems, sd);
        fLinks.generic_assign(d, &from->fLinks, sd);
        fStereotypes.generic_assign(d, &from->fStereotypes, sd);
        fToolInfos.generic_assign(d, &from->fToolInfos, sd);
        fOwner = from->fOwner;
        fPartner = from->fPartner;
        fModel = from->fModel;
        fContainer = from->fContainer;
    }

    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

    Q5X::MultiIndexImpl<ClassObject>& items() { return fItems; }

private:
    using Stereotypes = Q5X::MultiIndexImpl<Q5X::StereotypeObject>;
    using ToolInfos = Q5X::MultiIndexImpl<Q5X::ExternalToolInfo>;

    Q5X::MultiIndexImpl<ClassObject> fItems;
    Q5X::MultiIndexImpl<ClassObject> fLinks;
    Stereotypes fStereotypes;
    ToolInfos fToolInfos;
    ClassObject fOwner;
    ClassObject fPartner;
    Model fModel;
    ClassObject fContainer;
};

struct HolderRelease {
    static void raise() { Q5X::raiseAt(kHolderSource, 280, "Decrementing the ref count of a ref with count already 0"); }
};

// Holder getters and setters are not overridden here, so the forwarding versions of HolderIntf
// apply; this class supplies the lookups they depend on.
class HolderImpl final : public Q5X::DeviationOwner<HolderIntf, HolderState, HolderRelease> {
public:
    static inline int sLive = 0;
    HolderImpl() { ++sLive; }
    ~HolderImpl() override
    {
        // Done in this body because the object is still a full HolderImpl here; in a base
        // destructor, virtual calls would no longer reach its overrides.
        releaseStates();
        --sLive;
    }

    static HolderState* createDeviation(Deviant) { return new HolderState(); }
    static HolderState* createRootDeviation(Deviant) { return new HolderState(); }

    HolderIntf const* getReadDeviantI(Deviant d, HolderIntf const*) const override
    {
        return fDeviations.getReadState(d);
    }
    // Inside the class, table() is the inherited member function, which hides the namespace of the
    // same name.
    HolderIntf* getWriteDeviantI(Deviant d, HolderIntf const*) const override { return table().getWriteState(d); }

    void internal_unlinkReferences(Deviant) override {}
    // Drops the deviation for d only and ignores the flag; the identity itself lives on until its
    // references are gone. destroy takes this same path.
    void internal_destroyContainment(Deviant d, bool) override { internal_destroyDeviation(d); }
    void destroy(Deviant d) override { internal_destroyContainment(d, true); }
    char const* getVexoName(bool) const override { return "Test.Holder"; }
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

    // The state that serves reads in d, for checks below the views.
    HolderState* readState(Deviant d) const { return fDeviations.getReadState(d); }
};

// The cast is unchecked, so the handle must refer to an identity and not to a state.
inline HolderImpl* impl(Holder const& h) { return static_cast<HolderImpl*>(h.get()); }

// A holder of model, made in d (the create path without ids).
inline Holder createHolder(Model const& model, Deviant d)
{
    auto* object = new HolderImpl();
    // Made first so that a handle holds the object while temporary ones, such as the one passed to
    // append, come and go.
    Holder const handle(object, d);
    Deviant const root = model->getRootDeviant();
    object->table().setRootDeviant(root);
    root.addObjectToModel(object);
    d.markObjectCreated(object);
    // The state for d has to exist before the model is set, because the state is where the model
    // is stored.
    object->internal_createDeviation(d);
    object->setModelQ5X(d, model);
    // Comes last, so the object already has its state and model when it appears in the model's
    // list.
    model->getObjects(d).append(ClassObject(object, d));
    return handle;
}

inline Q5X::Generic::Ref refOf(ClassObject const& o) { return Q5X::toGenericRef(o); }

} // namespace viewtest
