// The states of operations and parameters, on spies built from the same
// frames: the has-bits in the shared byte answer each on its own, counted
// stores count once, and a copy writes only what differs, one setter per
// differing property.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentOperationDeviantImpl.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "kernel/foundation/DataAttributeBlock.h"
#include "kernel/deviant/StateBase.h"

namespace operation_parameter_state_test {

using namespace sampletimetest;
using Q5X::Boolean;
using Q5X::ClassObject;
using Q5X::String;
namespace fnd = Veltrane::metamodel::foundation;
namespace impl = vlc::NSImplementation;

// Both spy bases take this site as a template argument, which is why it has to be a compile-time
// constant.
inline constexpr Q5X::StateSite kSpySite{"spy", 1, 2, 3, 4, 5, 6};

using ParameterFrame = Q5X::DataAttributeBlock<vlc::NSInterface::ParameterIntf, 0>;
using ParameterSpyBase = Q5X::StateBase<ParameterFrame, kSpySite, ParameterFrame::kContainerBit>;

// Records every setter and remover a copy may call.
class ParameterSpy final : public ParameterSpyBase {
public:
    // Holds the calls in the order they arrive. Setup calls land here too, so a test clears the
    // list before the copy it wants to watch.
    std::vector<std::string> calls;

    // The call is noted first and then passed to the base, so the spy stays a working state whose
    // values can be read back after a copy.
    void setQID(Deviant d, String const& v) override { note("setQID"); ParameterSpyBase::setQID(d, v); }
    void setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(Deviant d, fnd::ValueType const& v) override
    {
        // The label is shorter than the method's name; expected lists have to say "setType".
        note("setType"); ParameterSpyBase::setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, v);
    }
    void setIsStatic(Deviant d, Boolean const& v) override { note("setIsStatic"); ParameterSpyBase::setIsStatic(d, v); }
    void setDefaultValue(Deviant d, fnd::ValueSpecification const& v) override
    {
        note("setDefaultValue"); ParameterSpyBase::setDefaultValue(d, v);
    }
    void removeDefaultValue(Deviant d) override { note("removeDefaultValue"); ParameterSpyBase::removeDefaultValue(d); }
    void setOwnedType(Deviant d, fnd::Type const& v) override { note("setOwnedType"); ParameterSpyBase::setOwnedType(d, v); }
    void removeOwnedType(Deviant d) override { note("removeOwnedType"); ParameterSpyBase::removeOwnedType(d); }
    void setName(Deviant d, String const& v) override { note("setName"); ParameterSpyBase::setName(d, v); }
    void setModelQ5X(Deviant d, Model const& m) override { note("setModelQ5X"); ParameterSpyBase::setModelQ5X(d, m); }
    void setContainerQ5X(Deviant d, ClassObject const& c) override
    {
        note("setContainerQ5X"); ParameterSpyBase::setContainerQ5X(d, c);
    }
    void removeContainerQ5X(Deviant d) override { note("removeContainerQ5X"); ParameterSpyBase::removeContainerQ5X(d); }

private:
    void note(char const* call) { calls.emplace_back(call); }
};

using OperationSpyBase = Q5X::StateBase<impl::OperationBlock<vlc::NSInterface::OperationIntf>, kSpySite>;

// Four setters are recorded here. A copy that called another one, such as a container setter,
// would leave no trace in the list, so an empty list speaks for body, language, static flag and
// name.
class OperationSpy final : public OperationSpyBase {
public:
    std::vector<std::string> calls;

    void setBody(Deviant d, String const& v) override { note("setBody"); OperationSpyBase::setBody(d, v); }
    void setLanguage(Deviant d, String const& v) override { note("setLanguage"); OperationSpyBase::setLanguage(d, v); }
    void setIsStatic(Deviant d, Boolean const& v) override { note("setIsStatic"); OperationSpyBase::setIsStatic(d, v); }
    void setName(Deviant d, String const& v) override { note("setName"); OperationSpyBase::setName(d, v); }

private:
    void note(char const* call) { calls.emplace_back(call); }
};

// Two parameter states that hold the same values.
struct ParameterPair {
    // Both states receive the very same handles, not equal-looking objects. A copy compares
    // targets by pointer, so two separately created types would count as a difference.
    explicit ParameterPair(World& w)
        : type(fnd::ValueType::create(w.model)), value(fnd::ValueSpecification::create(w.model)),
          owned(fnd::Type::create(w.model)), container(fnd::Comment::create(w.model))
    {
        // Eight properties are set on each spy, and each one is recorded. Clearing at the end of
        // the round drops those eight entries, so later entries come from the test itself.
        for (ParameterSpy* s : {&source, &target}) {
            s->setQID(w.root, "qid");
            s->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, type);
            s->setIsStatic(w.root, true);
            s->setDefaultValue(w.root, value);
            s->setOwnedType(w.root, owned);
            s->setName(w.root, "p");
            s->setModelQ5X(w.root, w.model);
            s->setContainerQ5X(w.root, ClassObject(container));
            s->calls.clear();
        }
    }
    // Members are destroyed in reverse order, so the two spies go first and let go of their
    // pointers while these handles still hold the objects. Keep the handles declared above the
    // spies.
    fnd::ValueType type;
    fnd::ValueSpecification value;
    fnd::Type owned;
    fnd::Comment container;
    ParameterSpy source;
    ParameterSpy target;
};

TEST(OperationParameterState, HasBitsAnswerEachOnItsOwn)
{
    World w;
    fnd::ValueSpecification const value = fnd::ValueSpecification::create(w.model);
    fnd::Type const owned = fnd::Type::create(w.model);
    ClassObject const container(fnd::Comment::create(w.model));
    ParameterSpy s;
    // A fresh state starts with the three has-bits clear, no Type and a false static flag, so the
    // later answers come from the calls made below.
    EXPECT_FALSE(s.hasDefaultValue(w.root));
    EXPECT_FALSE(s.hasOwnedType(w.root));
    EXPECT_FALSE(s.hasContainerQ5X(w.root));
    EXPECT_FALSE(s.getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root).get());
    EXPECT_FALSE(s.isStatic(w.root).value());

    // One bit is set while its neighbours are clear. A setter that wrote the whole byte or used a
    // wrong mask would show up in the two checks that stay false.
    s.setOwnedType(w.root, owned);
    EXPECT_TRUE(s.hasOwnedType(w.root));
    EXPECT_FALSE(s.hasDefaultValue(w.root));
    EXPECT_FALSE(s.hasContainerQ5X(w.root));
    s.setContainerQ5X(w.root, container);
    s.setDefaultValue(w.root, value);
    // Now one bit is cleared while its neighbours are set: all three are present before this call,
    // and the default value and the container must still be there after it.
    s.removeOwnedType(w.root);
    EXPECT_TRUE(s.hasDefaultValue(w.root));
    EXPECT_FALSE(s.hasOwnedType(w.root));
    EXPECT_TRUE(s.hasContainerQ5X(w.root));
    // A second way to remove, besides removeDefaultValue. It must leave the container's bit alone
    // just as the remover does.
    s.setDefaultValue(w.root, fnd::ValueSpecification());
    EXPECT_FALSE(s.hasDefaultValue(w.root)) << "an empty handle clears the bit";
    EXPECT_TRUE(s.hasContainerQ5X(w.root));
    s.removeContainerQ5X(w.root);
    EXPECT_FALSE(s.hasContainerQ5X(w.root));
}

// Storing the pointer already held keeps the count; an empty handle
// releases it; the state's end releases what it still holds.
TEST(OperationParameterState, CountedStoresCountOnce)
{
    World w;
    fnd::ValueSpecification const value = fnd::ValueSpecification::create(w.model);
    fnd::ValueType const type = fnd::ValueType::create(w.model);
    // The counts are taken while the handles above already hold the objects, so the checks look at
    // differences and do not depend on how many references a new object starts with.
    int const valueCount = value->numRef();
    int const typeCount = type->numRef();
    {
        // The inner block ends the state's life before the last count is read.
        ParameterSpy s;
        s.setDefaultValue(w.root, value);
        // Stores the pointer that is already held. Counting it again would give valueCount + 2
        // below, and the one release further down would then leave a reference behind.
        s.setDefaultValue(w.root, value);
        s.setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, type);
        // Same pointer, other deviant: the store must see it as the same target. The temporary
        // handle is gone by the end of the statement, so it does not add to the count checked
        // below.
        s.setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, fnd::ValueType(type.get(), w.child));
        EXPECT_EQ(value->numRef(), valueCount + 1);
        EXPECT_EQ(type->numRef(), typeCount + 1);
        s.setDefaultValue(w.root, fnd::ValueSpecification());
        EXPECT_EQ(value->numRef(), valueCount);
        EXPECT_EQ(s.getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.child).getDeviant(), w.child)
            << "a read pairs the pointer with its own deviant";
    }
    // The value was given back by the empty handle, but the type was still held when the block
    // ended, so this is the check on the state's destructor.
    EXPECT_EQ(type->numRef(), typeCount);
}

// One spy test per shape of copy step: attributes, the required Type, the
// optional default value and owned type, the runtime's back references.
TEST(OperationParameterState, AnEqualSourceCallsNoSetter)
{
    World w;
    ParameterPair pair(w);
    // The target and its deviant come first, the source and its deviant last. All eight properties
    // agree, so each copy step has to find its pair equal and skip the setter.
    pair.target.internal_deviationAssign(w.root, &pair.source, w.root);
    EXPECT_EQ(pair.target.calls, std::vector<std::string>{});

    OperationSpy source;
    OperationSpy target;
    // The static flag is left unset on both sides, so two untouched defaults have to compare equal
    // as well.
    for (OperationSpy* s : {&source, &target}) {
        s->setBody(w.root, "b");
        s->setLanguage(w.root, "l");
        s->setName(w.root, "n");
        s->calls.clear();
    }
    target.internal_deviationAssign(w.root, &source, w.root);
    EXPECT_EQ(target.calls, std::vector<std::string>{});
    // This call is recorded in the source's list, not the target's. The target's list is still
    // empty from the copy before, so whatever appears in it next comes from the second copy.
    source.setLanguage(w.root, "L");
    target.internal_deviationAssign(w.root, &source, w.root);
    EXPECT_EQ(target.calls, std::vector<std::string>{"setLanguage"}) << "only the language differs";
}

// A source without a default value (or owned type, or container) removes
// the target's; a source with another Type sets it, by pointer.
TEST(OperationParameterState, ACopyTakesAbsenceAndOtherTargets)
{
    World w;
    ParameterPair pair(w);
    // The source loses two optional properties and gets another Type; the target keeps the full
    // set from the pair. That makes three differences and leaves five properties equal.
    pair.source.removeDefaultValue(w.root);
    pair.source.removeContainerQ5X(w.root);
    fnd::ValueType const other = fnd::ValueType::create(w.model);
    pair.source.setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.root, other);
    pair.source.calls.clear();
    // Source and target are given different deviants here, and the target is read through the
    // child afterwards.
    pair.target.internal_deviationAssign(w.child, &pair.source, w.root);
    // The comparison also fixes the order: Type first, then the default value, then the container.
    // Reordering the copy steps breaks this test even when the values come out right.
    EXPECT_EQ(pair.target.calls, (std::vector<std::string>{"setType", "removeDefaultValue", "removeContainerQ5X"}));
    EXPECT_FALSE(pair.target.hasDefaultValue(w.child));
    // The owned type is held by both sides, so it has to survive although the default value next
    // to it is removed.
    EXPECT_TRUE(pair.target.hasOwnedType(w.child));
    EXPECT_FALSE(pair.target.hasContainerQ5X(w.child));
    EXPECT_EQ(pair.target.getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(w.child).get(), other.get());
}

} // namespace operation_parameter_state_test
