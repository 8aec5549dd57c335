/*
 * Presents one multi-valued property of an owner object as a sequence, without holding elements
 * itself. Each call first asks the owner for the state that serves the given deviant, then asks
 * the class table for that state's storage of property fId, and passes the operation on to it.
 * Const operations go through readStorage and changing ones through writeStorage, so the choice of
 * helper decides which state is touched. The lookup is repeated on every call, and the view holds
 * a count on its owner from construction to destruction.
 */
#include "Q5X/views/GenericDeviantSequence.h"

#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Q5X {

using Generic::IteratorIntf;
using NSInterface::ClassObjectIntf;
using NSInterface::ObjectIntf;

namespace {
constexpr char const* kSource = "q5x/kernel/containers/sequence/GenericDeviantSequence";

// Every cast to the object or class-object interface answers the object's
// start address, so the state's object record is its class-object record.
ClassObjectIntf* classObjectOf(ObjectIntf const* state)
{
    return const_cast<ClassObjectIntf*>(static_cast<ClassObjectIntf const*>(state));
}
} // namespace

// The owner arrives untyped and is cast statically, so the pointer must already be the start
// address of an ObjectIntf.
GenericDeviantSequence::GenericDeviantSequence(void const* owner, Deviant d, IntrospectiveMethods const* table,
                                               unsigned id)
    : fOwner(const_cast<ObjectIntf*>(static_cast<ObjectIntf const*>(owner))), fDeviant(d), fTable(table), fId(id)
{
    // getMultiValued is checked here because both storage helpers call it without a further test.
    if (!fOwner || !fTable || !fTable->getMultiValued)
        raiseAt(kSource, 30, "deviant sequence needs an owner and its class table");
    // Counted only once the checks have passed: a constructor that fails never reaches the
    // destructor's decRef.
    fOwner->incRef();
}

GenericDeviantSequence::~GenericDeviantSequence() { fOwner->decRef(); }

// The storage of the property in the state that serves d. A state answers
// null for the pair (it is no identity): that is a failure, not a view.
SequenceRef GenericDeviantSequence::readStorage(Deviant d) const
{
    // The null argument carries only its static type, which picks the ObjectIntf overload.
    ObjectIntf const* state = fOwner->getReadDeviantI(d, static_cast<ObjectIntf const*>(nullptr));
    if (!state)
        raiseAt(kSource, 43, "Internal Error");
    return fTable->getMultiValued(classObjectOf(state), d, fId, false);
}

SequenceRef GenericDeviantSequence::writeStorage(Deviant d) const
{
    // The deviant asked for is the caller's d, not fDeviant, so one view can change the property
    // in several deviants.
    ObjectIntf* state = fOwner->getWriteDeviantI(d, static_cast<ObjectIntf const*>(nullptr));
    if (!state)
        raiseAt(kSource, 51, "Internal Error");
    return fTable->getMultiValued(classObjectOf(state), d, fId, false);
}

Generic::Ref GenericDeviantSequence::generic_at(Deviant d, int index) const
{
    return readStorage(d)->generic_at(d, index);
}
Generic::Ref GenericDeviantSequence::generic_front(Deviant d) const { return readStorage(d)->generic_front(d); }
Generic::Ref GenericDeviantSequence::generic_back(Deviant d) const { return readStorage(d)->generic_back(d); }
// The iterator belongs to the storage, not to this view. Begin and end each look the storage up
// anew, so take both without a write for d in between.
IteratorIntf* GenericDeviantSequence::generic_begin(Deviant d) const { return readStorage(d)->generic_begin(d); }
IteratorIntf* GenericDeviantSequence::generic_end(Deviant d) const { return readStorage(d)->generic_end(d); }
int GenericDeviantSequence::generic_size(Deviant d) const { return readStorage(d)->generic_size(d); }
bool GenericDeviantSequence::generic_empty(Deviant d) const { return readStorage(d)->generic_empty(d); }
bool GenericDeviantSequence::generic_contains(Deviant d, Generic::Ref const& r) const
{
    return readStorage(d)->generic_contains(d, r);
}
std::string GenericDeviantSequence::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    // This operation gets no deviant from its caller, so the one given at construction selects the
    // storage.
    return readStorage(fDeviant)->generic_typeName(immutableSequence, immutableElement);
}

void GenericDeviantSequence::generic_clear(Deviant d) { writeStorage(d)->generic_clear(d); }
void GenericDeviantSequence::generic_insertAt(Deviant d, int index, Generic::Ref const& r)
{
    writeStorage(d)->generic_insertAt(d, index, r);
}
IteratorIntf* GenericDeviantSequence::generic_insert(Deviant d, IteratorIntf const* it, Generic::Ref const& r)
{
    return writeStorage(d)->generic_insert(d, it, r);
}
IteratorIntf* GenericDeviantSequence::generic_erase(Deviant d, IteratorIntf const* it)
{
    // Iterators and indexes go on unchanged; whether a position is valid is left to the storage.
    return writeStorage(d)->generic_erase(d, it);
}
IteratorIntf* GenericDeviantSequence::generic_eraseRange(Deviant d, IteratorIntf const* first, IteratorIntf const* last)
{
    return writeStorage(d)->generic_eraseRange(d, first, last);
}
void GenericDeviantSequence::generic_removeAt(Deviant d, int index) { writeStorage(d)->generic_removeAt(d, index); }
void GenericDeviantSequence::generic_popBack(Deviant d) { writeStorage(d)->generic_popBack(d); }
void GenericDeviantSequence::generic_popFront(Deviant d) { writeStorage(d)->generic_popFront(d); }
void GenericDeviantSequence::generic_add(Deviant d, Generic::Ref const& r) { writeStorage(d)->generic_add(d, r); }
void GenericDeviantSequence::generic_addFront(Deviant d, Generic::Ref const& r)
{
    writeStorage(d)->generic_addFront(d, r);
}
void GenericDeviantSequence::generic_replaceAt(Deviant d, int index, Generic::Ref const& r)
{
    writeStorage(d)->generic_replaceAt(d, index, r);
}
int GenericDeviantSequence::generic_removeAll(Deviant d, Generic::Ref const& r)
{
    return writeStorage(d)->generic_removeAll(d, r);
}

} // namespace Q5X
