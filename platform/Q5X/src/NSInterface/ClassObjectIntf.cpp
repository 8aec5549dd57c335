/*
 * Gives class objects their default behaviour. Calls on model, container and external id take the
 * state for the given deviant from readState or writeState and forward to it. Access by property
 * name raises, while ids and URIs read as absent unless a class overrides them. Three process-wide
 * maps, keyed by object address, keep further values outside the objects.
 */
#include "Q5X/NSInterface/ClassObjectIntf.h"

#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/RuntimeCastSupport.h"

namespace Q5X::NSInterface {


namespace {
constexpr char const* kSource = "q5x/kernel/ClassObjectIntf";
constexpr char const* kNoState = "Internal Error";
constexpr char const* kNotServed = "reflective access by name is not served by this runtime";

// Marked noreturn because callers with a result, such as getOne, end without a return statement.
// The line argument differs for each caller, so an error tells which overload was reached.
[[noreturn]] void notServed(int line) { raiseAt(kSource, line, kNotServed); }
} // namespace

Q5X_DEFINE_RUNTIME_CAST_SUPPORT(ClassObjectIntf, ObjectIntf, ReferenceCountingIntf)

void ClassObjectIntf::raiseNoState(int line) { raiseAt(kSource, line, kNoState); }

ImmutableClass ClassObjectIntf::getMetaType() const { return getMetaClass(); }

// The second parameter is never read: its static type picks the overload, so one name can serve
// several interfaces. The default offers no state in any deviant.
ClassObjectIntf const* ClassObjectIntf::getReadDeviantI(Deviant, ClassObjectIntf const*) const { return nullptr; }
ClassObjectIntf* ClassObjectIntf::getWriteDeviantI(Deviant, ClassObjectIntf const*) const { return nullptr; }

// Single tool infos: looked up in the object's tool-info sequence.
ExternalToolInfo ClassObjectIntf::getExternalToolInfo(Deviant, String const&) const { notServed(60); }
void ClassObjectIntf::setExternalToolInfo(Deviant, ExternalToolInfo const&) { notServed(61); }
void ClassObjectIntf::removeExternalToolInfo(Deviant, String const&) { notServed(62); }

Object ClassObjectIntf::get(Deviant, String const&) const { notServed(64); }
Object ClassObjectIntf::get(Deviant, ImmutableProperty const&) const { notServed(65); }
Object ClassObjectIntf::getOne(Deviant, String const&, Integer const&) const { notServed(66); }
Object ClassObjectIntf::getOne(Deviant, ImmutableProperty const&, Integer const&) const { notServed(67); }
// Raises as well instead of answering false, so it cannot be used to probe for a property.
bool ClassObjectIntf::has(Deviant, String const&) const { notServed(68); }
bool ClassObjectIntf::has(Deviant, ImmutableProperty const&) const { notServed(69); }
void ClassObjectIntf::setOrAdd(Deviant, String const&, Object const&) { notServed(70); }
void ClassObjectIntf::setOrAdd(Deviant, ImmutableProperty const&, Object const&) { notServed(71); }
void ClassObjectIntf::setOrAddOnly(Deviant, String const&, Object const&) { notServed(72); }
void ClassObjectIntf::setOrAddOnly(Deviant, ImmutableProperty const&, Object const&) { notServed(73); }
void ClassObjectIntf::remove(Deviant, String const&) { notServed(74); }
void ClassObjectIntf::remove(Deviant, ImmutableProperty const&) { notServed(75); }
void ClassObjectIntf::remove(Deviant, String const&, Object const&) { notServed(76); }
void ClassObjectIntf::remove(Deviant, ImmutableProperty const&, Object const&) { notServed(77); }
void ClassObjectIntf::removeOnly(Deviant, String const&) { notServed(78); }
void ClassObjectIntf::removeOnly(Deviant, ImmutableProperty const&) { notServed(79); }
void ClassObjectIntf::removeOne(Deviant, String const&, Object const&) { notServed(80); }
void ClassObjectIntf::removeOne(Deviant, ImmutableProperty const&, Object const&) { notServed(81); }
void ClassObjectIntf::removeOneOnly(Deviant, String const&, Object const&) { notServed(82); }
void ClassObjectIntf::removeOneOnly(Deviant, ImmutableProperty const&, Object const&) { notServed(83); }

// Objects without an identity of their own have no id.
bool ClassObjectIntf::hasId() const { return false; }
void ClassObjectIntf::removeId() {}
// The value is dropped without an error: after setId(7) hasId is still false and getId still gives
// -1.
void ClassObjectIntf::setId(Integer) {}
Integer ClassObjectIntf::getId() const { return Integer(-1); }

// URIs are kept only by models and meta objects, which override these.
bool ClassObjectIntf::hasUri(Deviant) const { return false; }
void ClassObjectIntf::removeUri(Deviant) {}
// Removing may be a no-op because no URI is there, but setting has to raise, or the caller's value
// would be lost unnoticed.
void ClassObjectIntf::setUri(Deviant, String const&) { raiseAt(kSource, 96, "object keeps no URI"); }
String ClassObjectIntf::getUri(Deviant) const { return String(); }

bool ClassObjectIntf::hasAppliedStereotypeInstances(Deviant d) const
{
    return readState(d)->hasAppliedStereotypeInstances(d);
}

// Derived from the state's getModelQ5X; the state's own hasModelQ5X is not asked.
bool ClassObjectIntf::hasModelQ5X(Deviant d) const { return readState(d)->getModelQ5X(d).get() != nullptr; }
// Clearing means storing an empty handle through the write state. Nothing here takes the object
// out of the model's object sequence; StereotypeObjectImpl::internal_destroyContainment does that
// as a separate step.
void ClassObjectIntf::removeModelQ5X(Deviant d) { writeState(d)->setModelQ5X(d, Model()); }
Model ClassObjectIntf::getModelQ5X(Deviant d) const { return readState(d)->getModelQ5X(d); }
void ClassObjectIntf::removeOnlyModelQ5X(Deviant d) { writeState(d)->setModelQ5X(d, Model()); }
void ClassObjectIntf::setOnlyModelQ5X(Deviant d, Model const& model) { writeState(d)->setModelQ5X(d, model); }

// A state class must override the container accessors with real storage, as StereotypeObjectState
// does with fContainer. If it inherited them, the call would land in this forwarding code again.
bool ClassObjectIntf::hasContainerQ5X(Deviant d) const { return readState(d)->hasContainerQ5X(d); }
void ClassObjectIntf::removeContainerQ5X(Deviant d) { writeState(d)->removeContainerQ5X(d); }
void ClassObjectIntf::setContainerQ5X(Deviant d, ClassObject const& c) { writeState(d)->setContainerQ5X(d, c); }
ClassObject ClassObjectIntf::getContainerQ5X(Deviant d) const { return readState(d)->getContainerQ5X(d); }
void ClassObjectIntf::removeOnlyContainerQ5X(Deviant d) { writeState(d)->removeContainerQ5X(d); }
void ClassObjectIntf::setOnlyContainerQ5X(Deviant d, ClassObject const& c) { writeState(d)->setContainerQ5X(d, c); }

// The root model is the model the object belongs to.
bool ClassObjectIntf::hasRootModel(Deviant d) const { return hasModelQ5X(d); }
// Clears the same value as removeModelQ5X, so hasModelQ5X is false afterwards too.
void ClassObjectIntf::removeRootModel(Deviant d) { removeModelQ5X(d); }
Model ClassObjectIntf::getRootModel(Deviant d) const { return getModelQ5X(d); }
void ClassObjectIntf::removeOnlyRootModel(Deviant d) { removeOnlyModelQ5X(d); }

bool ClassObjectIntf::hasExternalId(Deviant d) const { return readState(d)->hasExternalId(d); }
void ClassObjectIntf::removeExternalId(Deviant d) { writeState(d)->removeExternalId(d); }
void ClassObjectIntf::setExternalId(Deviant d, String const& id) { writeState(d)->setExternalId(d, id); }
String ClassObjectIntf::getExternalId(Deviant d) const { return readState(d)->getExternalId(d); }

bool ClassObjectIntf::hasExternalToolInfos(Deviant d) const { return readState(d)->hasExternalToolInfos(d); }

std::unordered_map<ClassObjectIntf const*, String>& ClassObjectIntf::externalId_sparse()
{
    // Allocated once and never deleted, so the map stays usable while other static objects are
    // being destroyed. Keys are bare addresses: an entry has to be erased before its object goes,
    // or a later object at the same address would find it.
    static auto* map = new std::unordered_map<ClassObjectIntf const*, String>();
    return *map;
}

std::unordered_map<ClassObjectIntf const*, Generic::SequenceIntf*>& ClassObjectIntf::appliedStereotypeInstance_sparse()
{
    // The values are raw pointers, so erasing an entry does not release its sequence.
    static auto* map = new std::unordered_map<ClassObjectIntf const*, Generic::SequenceIntf*>();
    return *map;
}

std::unordered_map<ClassObjectIntf const*, Generic::SequenceIntf*>& ClassObjectIntf::externalToolInfo_sparse()
{
    static auto* map = new std::unordered_map<ClassObjectIntf const*, Generic::SequenceIntf*>();
    return *map;
}

} // namespace Q5X::NSInterface
