/*
 * Presents a single-valued property as a sequence of at most one element. Reads fetch the current
 * value through the class table, and a null value counts as empty. Changes first read the value
 * and then call the table's set or remove function only if something has to change. Elements are
 * compared by their counting record or object address, not by deviant.
 */
#include "Q5X/views/GenericPropertyToSequenceProxy.h"

#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "kernel/util/ObjectRefManager.h"

namespace Q5X {

using NSInterface::ObjectIntf;

namespace {
constexpr char const* kSource = "q5x/kernel/containers/sequence/GenericPropertyToSequenceProxy";

// The counting record of an object sits at its start, as does its object record.
ReferenceCountingIntf* countedOf(Object const& o) { return static_cast<ReferenceCountingIntf*>(o.get()); }
} // namespace

GenericPropertyToSequenceProxy::GenericPropertyToSequenceProxy(ImmutableClassObject owner,
                                                               IntrospectiveMethods const* table, unsigned id,
                                                               int lowerBound)
    : fOwner(std::move(owner)), fTable(table), fId(id), fLowerBound(lowerBound)
{
    // All three table functions are required up front, since later calls use them unchecked.
    if (!fOwner.get() || !fTable || !fTable->getSingleValued || !fTable->setOnlySingleValued ||
        !fTable->removeOnlySingleValued)
        raiseAt(kSource, 27, "property proxy needs an owner and its class table");
}

Object GenericPropertyToSequenceProxy::value(Deviant d) const { return fTable->getSingleValued(target(), d, fId); }

int GenericPropertyToSequenceProxy::generic_size(Deviant d) const { return value(d).get() ? 1 : 0; }

Generic::Ref GenericPropertyToSequenceProxy::generic_at(Deviant d, int index) const
{
    // Tested before the value is read, so -1 gives this message even when the property is empty.
    // With a value held, index 0 answers it and index 1 is out of bounds.
    if (index < 0)
        raiseAt(kSource, 37, "sequence index must be positive");
    Object const v = value(d);
    if (!v.get() || index != 0)
        raiseAt(kSource, 40, "sequence index out of bounds");
    // The reference carries the value's own deviant, which need not be d.
    return Generic::Ref(countedOf(v), v.getDeviant(), &objectRefManager);
}

bool GenericPropertyToSequenceProxy::generic_contains(Deviant d, Generic::Ref const& r) const
{
    Object const v = value(d);
    // The null test comes first, so a null r never matches an empty property.
    return v.get() && countedOf(v) == r.value();
}

int GenericPropertyToSequenceProxy::generic_removeAll(Deviant d, Generic::Ref const& r)
{
    if (!generic_contains(d, r))
        return 0;
    fTable->removeOnlySingleValued(target(), d, fId);
    return 1;
}

void GenericPropertyToSequenceProxy::generic_clear(Deviant d)
{
    if (value(d).get())
        fTable->removeOnlySingleValued(target(), d, fId);
}

void GenericPropertyToSequenceProxy::generic_add(Deviant d, Generic::Ref const& r)
{
    // The counted pointer may belong to another interface, so the object's own cast finds the
    // ObjectIntf; a null reference and a failed cast end in the same failure.
    ReferenceCountingIntf* counted = r.object();
    auto* object = counted ? static_cast<ObjectIntf*>(counted->cast(ObjectIntf::classInfo())) : nullptr;
    if (!object)
        raiseAt(kSource, 70, "null object while inserting into a property proxy");
    Object const v = value(d);
    // Adding the object already held does nothing, even if r names another deviant. A different
    // object is refused, not swapped in: clear the property first.
    if (v.get() == object)
        return;
    if (v.get())
        raiseAt(kSource, 75, "property already holds a value");
    fTable->setOnlySingleValued(target(), d, fId, Object(object, r.deviant()));
}

} // namespace Q5X
