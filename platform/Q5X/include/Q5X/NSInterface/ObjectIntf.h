#pragma once
// The runtime's object interface: counting, walkers, and the deviation hooks
// that the runtime's deviants call. Defaults suit state objects, which keep
// them; identity objects override them.
#include "Q5X/Deviant.h"
#include "Q5X/Handles.h"
#include "Q5X/ReferenceCountingIntf.h"
#include "Q5X/Values.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

// The metaclass handle that getMetaType answers stays incomplete here: the
// metaclass interface derives from this one, so its header cannot come
// first. Callers include Q5X/NSInterface/ClassIntf.h (the foundation's and
// the package's interfaces do).
namespace Q5X {
namespace NSInterface {

class ObjectIntf : public ReferenceCountingIntf {
public:
    static CooperativeVisitor::internal::ClassInfo const& classInfo();
    void* cast(CooperativeVisitor::internal::ClassInfo const& target) const override = 0;
    std::pair<unsigned, void const*> getVisitMethod(
        CooperativeVisitor::internal::VisitTable const& table) const override = 0;

    // Walkers: unlink every association, then destroy the containment.
    virtual void internal_unlinkReferences(Deviant d) = 0;
    virtual void internal_destroyContainment(Deviant d, bool detach) = 0;
    virtual void destroy(Deviant d) = 0;

    virtual bool deviant_isValid(Deviant d) const;
    virtual void deviant_destroyState(ObjectIntf* state);
    virtual void deviant_markModelDestroyed();
    virtual void deviant_commitTransientState(Deviant d);
    virtual ObjectIntf* deviant_getCopyOfDeviation(Deviant d);
    virtual ObjectIntf* internal_getDeviation(Deviant d);
    virtual void internal_setDeviation(Deviant d, ObjectIntf* state);
    virtual ObjectIntf* internal_createDeviation(Deviant d);
    virtual void internal_destroyDeviation(Deviant d);
    // Makes this (a new state in d) equal to source as seen in sourceDeviant.
    virtual void internal_deviationAssign(Deviant d, ObjectIntf* source, Deviant sourceDeviant);
    virtual Deviant getRootDeviant() const;
    virtual char const* getVexoName(bool immutable) const;
    virtual String toString() const;
    virtual ImmutableObject getStringObject() const = 0;
    virtual ImmutableClass getMetaType() const;
    virtual ObjectIntf const* getReadDeviantI(Deviant d, ObjectIntf const*) const;
    virtual ObjectIntf* getWriteDeviantI(Deviant d, ObjectIntf const*) const;
};

} // namespace NSInterface
} // namespace Q5X
