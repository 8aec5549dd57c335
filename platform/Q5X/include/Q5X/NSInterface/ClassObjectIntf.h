#pragma once
// The runtime's class-object interface: back references (model, container),
// ids, URIs, external ids, applied stereotypes and tool infos. Every body
// reaches the object's state through this level's read/write pair; states
// override the field accessors, identity objects keep these bodies.
#include <cstdint>
#include <unordered_map>

#include "Q5X/NSInterface/ObjectIntf.h"
#include "Q5X/Values.h"
#include "kernel/containers/sequence/SequenceRef.h"

namespace Q5X {
struct IntrospectiveMethods;

using SequenceOfClassObject = Sequence<ClassObject>;
using SequenceOfStereotypeObject = Sequence<StereotypeObject>;
// Tool infos are primitive elements: the handle is untyped.
using SequenceOfExternalToolInfo = SequenceRef;

namespace NSInterface {

class ClassObjectIntf : public ObjectIntf {
public:
    static IntrospectiveMethods sIntrospectiveMethods;

    using ObjectIntf::getReadDeviantI;
    using ObjectIntf::getWriteDeviantI;

    // See ObjectIntf.h on the metaclass handle.
    virtual ImmutableClass getMetaClass() const = 0;
    virtual ExternalToolInfo getExternalToolInfo(Deviant d, String const& tool) const;
    virtual void setExternalToolInfo(Deviant d, ExternalToolInfo const& info);
    virtual void removeExternalToolInfo(Deviant d, String const& tool);

    // Reflective access by name or property: not served by the stand-in.
    virtual Object get(Deviant d, String const& property) const;
    virtual Object get(Deviant d, ImmutableProperty const& property) const;
    virtual Object getOne(Deviant d, String const& property, Integer const& index) const;
    virtual Object getOne(Deviant d, ImmutableProperty const& property, Integer const& index) const;
    virtual bool has(Deviant d, String const& property) const;
    virtual bool has(Deviant d, ImmutableProperty const& property) const;
    virtual void setOrAdd(Deviant d, String const& property, Object const& value);
    virtual void setOrAdd(Deviant d, ImmutableProperty const& property, Object const& value);
    virtual void setOrAddOnly(Deviant d, String const& property, Object const& value);
    virtual void setOrAddOnly(Deviant d, ImmutableProperty const& property, Object const& value);
    virtual void remove(Deviant d, String const& property);
    virtual void remove(Deviant d, ImmutableProperty const& property);
    virtual void remove(Deviant d, String const& property, Object const& value);
    virtual void remove(Deviant d, ImmutableProperty const& property, Object const& value);
    virtual void removeOnly(Deviant d, String const& property);
    virtual void removeOnly(Deviant d, ImmutableProperty const& property);
    virtual void removeOne(Deviant d, String const& property, Object const& value);
    virtual void removeOne(Deviant d, ImmutableProperty const& property, Object const& value);
    virtual void removeOneOnly(Deviant d, String const& property, Object const& value);
    virtual void removeOneOnly(Deviant d, ImmutableProperty const& property, Object const& value);

    virtual bool hasId() const;
    virtual void removeId();
    virtual void setId(Integer id);
    virtual Integer getId() const;

    virtual SequenceOfClassObject getContaineeQ5Xs(Deviant d);
    virtual SequenceOfClassObject getContaineeQ5XsWithoutAssociation(Deviant d) const;

    virtual bool hasUri(Deviant d) const;
    virtual void removeUri(Deviant d);
    virtual void setUri(Deviant d, String const& uri);
    virtual String getUri(Deviant d) const;

    virtual bool hasAppliedStereotypeInstances(Deviant d) const;
    virtual SequenceOfStereotypeObject getAppliedStereotypeInstances(Deviant d);
    virtual SequenceOfStereotypeObject getAppliedStereotypeInstancesWithoutAssociation(Deviant d) const;

    virtual bool hasModelQ5X(Deviant d) const;
    virtual void removeModelQ5X(Deviant d);
    // Inline, as every creation sets it: a caller that knows the object's
    // class reaches the state's store without a call.
    virtual void setModelQ5X(Deviant d, Model const& model) { writeState(d)->setModelQ5X(d, model); }
    virtual Model getModelQ5X(Deviant d) const;
    virtual void removeOnlyModelQ5X(Deviant d);
    virtual void setOnlyModelQ5X(Deviant d, Model const& model);

    virtual bool hasContainerQ5X(Deviant d) const;
    virtual void removeContainerQ5X(Deviant d);
    virtual void setContainerQ5X(Deviant d, ClassObject const& container);
    virtual ClassObject getContainerQ5X(Deviant d) const;
    virtual void removeOnlyContainerQ5X(Deviant d);
    virtual void setOnlyContainerQ5X(Deviant d, ClassObject const& container);

    virtual bool hasRootModel(Deviant d) const;
    virtual void removeRootModel(Deviant d);
    virtual Model getRootModel(Deviant d) const;
    virtual void removeOnlyRootModel(Deviant d);

    virtual bool hasExternalId(Deviant d) const;
    virtual void removeExternalId(Deviant d);
    virtual void setExternalId(Deviant d, String const& id);
    virtual String getExternalId(Deviant d) const;

    virtual bool hasExternalToolInfos(Deviant d) const;
    virtual SequenceOfExternalToolInfo getExternalToolInfos(Deviant d);
    virtual SequenceOfExternalToolInfo getExternalToolInfosWithoutAssociation(Deviant d) const;

    virtual ClassObjectIntf const* getReadDeviantI(Deviant d, ClassObjectIntf const*) const;
    virtual ClassObjectIntf* getWriteDeviantI(Deviant d, ClassObjectIntf const*) const;

    // Room for the model that holds the object to note where its entry is,
    // so that joining and leaving need no lookup; null where the object
    // keeps none (the model then looks the object up). Only models use it.
    virtual std::uint32_t* internal_registrySlot() { return nullptr; }
    static constexpr std::uint32_t kNoRegistrySlot = 0xffffffffu;
    // Room for the root's open transaction to note the object's position in
    // its record, so that a save and a lookup need no hashed probe; null
    // where the object keeps none (the record then hashes it). Only
    // transaction records use it.
    virtual std::uint32_t* internal_snapshotMark() { return nullptr; }
    static constexpr std::uint32_t kNoSnapshotMark = 0xffffffffu;

    // Process-wide per-state maps, keyed by the state; leaky on purpose so
    // that states destroyed at exit still find them.
    static std::unordered_map<ClassObjectIntf const*, String>& externalId_sparse();
    static std::unordered_map<ClassObjectIntf const*, Generic::SequenceIntf*>& appliedStereotypeInstance_sparse();
    static std::unordered_map<ClassObjectIntf const*, Generic::SequenceIntf*>& externalToolInfo_sparse();

    ImmutableClass getMetaType() const override;

    Q5X_DECLARE_CAST_SUPPORT(ClassObjectIntf)

protected:
    // The read and write states of this level; raise when there is none.
    ClassObjectIntf const* readState(Deviant d) const
    {
        ClassObjectIntf const* state = getReadDeviantI(d, static_cast<ClassObjectIntf const*>(nullptr));
        if (!state)
            raiseNoState(40);
        return state;
    }
    ClassObjectIntf* writeState(Deviant d) const
    {
        ClassObjectIntf* state = getWriteDeviantI(d, static_cast<ClassObjectIntf const*>(nullptr));
        if (!state)
            raiseNoState(48);
        return state;
    }

private:
    [[noreturn]] static void raiseNoState(int line);
};

} // namespace NSInterface
} // namespace Q5X

// The handles this interface answers by value, complete for its callers
// (their headers include this one).
#include "Q5X/NSInterface/ModelIntf.h"
