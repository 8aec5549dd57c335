/*
 * Checks how object handles, smart pointers and generic references count, copy, move, convert and
 * fail on null. The tests share a counting object whose incRefs and decRefs totals grow over its
 * life while numRef gives the current balance. Handles are mostly released by closing a scope, and
 * the counts are read before and after it. Objects on the stack are declared ahead of their
 * handles, so the handles are destroyed first. The two assignment helpers are templates that run
 * for both the handle and the smart pointer, with makeHandle hiding their different constructors.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "Q5X/DeviantImpl.h"
#include "Q5X/Handles.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "TestClassObject.h"
#include "kernel/containers/sequence/Ref.h"
#include "kernel/containers/sequence/SequenceRef.h"
#include "kernel/util/ObjectRefManager.h"
#include "kernel/util/SmartPtr.h"
#include "RaisedText.h"

namespace handles_test {

using testsupport::raisedText;

using Q5X::ClassObject;
using Q5X::Deviant;
using testsupport::TestClassObject;
using AtZero = TestClassObject::AtZero;

// Two distinct real deviants; handles only carry and compare them.
struct Deviants : ::testing::Test {
    // The implementations are declared before the deviants that take their addresses, so they also
    // outlive them.
    Q5X::DeviantImpl firstImpl, secondImpl;
    Deviant first{&firstImpl};
    Deviant second{&secondImpl};
};

using HandleCounting = Deviants;

TEST_F(HandleCounting, ConstructionAndCopyRetainOnceAndEachHandleReleasesOnce)
{
    TestClassObject object;
    {
        // The first handle retains once. The copy below makes it 2 retains, the inner brace gives
        // 1 release, and the outer brace the second, ending at numRef 0. The object is on the
        // stack and is still read after that, so reaching zero must not delete it.
        ClassObject a(&object, first);
        EXPECT_EQ(object.incRefs(), 1);
        {
            ClassObject b(a);
            EXPECT_EQ(object.incRefs(), 2);
            EXPECT_EQ(object.decRefs(), 0);
            EXPECT_EQ(b.get(), &object);
            EXPECT_EQ(b.getDeviant(), first);
        }
        EXPECT_EQ(object.decRefs(), 1);
    }
    EXPECT_EQ(object.incRefs(), 2);
    EXPECT_EQ(object.decRefs(), 2);
    EXPECT_EQ(object.numRef(), 0);
}

TEST_F(HandleCounting, DefaultHandleIsNullInTheNullDeviantAndCopiesAsSuch)
{
    // Copying a null handle must not touch an object: there is none to retain, and none to release
    // when both handles go.
    ClassObject const none;
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_EQ(none.getDeviant(), Deviant());
    EXPECT_FALSE(none.isValid());
    ClassObject const copy(none);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(copy.getDeviant(), Deviant());
}

TEST_F(HandleCounting, MoveTransfersTheReferenceWithoutCounting)
{
    TestClassObject object, other;
    ClassObject a(&object, first);
    ClassObject b(std::move(a));
    // Reading the moved-from handle is intended. It has to be null, or its destructor would
    // release a reference that now belongs to b.
    EXPECT_EQ(a.get(), nullptr);
    EXPECT_EQ(b.get(), &object);
    EXPECT_EQ(b.getDeviant(), first);
    EXPECT_EQ(object.incRefs(), 1);
    EXPECT_EQ(object.decRefs(), 0);

    // Move assignment releases only what the target held.
    ClassObject c(&other, second);
    // The count b held passes to c as it stands, so object's totals stay at 1 and 0. Only the
    // reference c had on other is released, taking that to 0.
    c = std::move(b);
    EXPECT_EQ(c.get(), &object);
    EXPECT_EQ(c.getDeviant(), first);
    EXPECT_EQ(object.incRefs(), 1);
    EXPECT_EQ(object.decRefs(), 0);
    EXPECT_EQ(other.numRef(), 0);
}

TEST_F(HandleCounting, AssignmentMovesOneCountFromOldToNewAndTakesTheDeviant)
{
    TestClassObject oldObject, newObject;
    ClassObject target(&oldObject, first);
    ClassObject const source(&newObject, second);
    target = source;
    EXPECT_EQ(target.get(), &newObject);
    EXPECT_EQ(target.getDeviant(), second);
    // Both source and target now hold newObject, hence 2, while oldObject lost its one holder.
    EXPECT_EQ(newObject.numRef(), 2);
    EXPECT_EQ(oldObject.numRef(), 0);

    // Assigning an empty handle is the way to let go early. It drops target's reference only, so
    // source's remains.
    target = ClassObject();
    EXPECT_EQ(target.get(), nullptr);
    EXPECT_EQ(newObject.numRef(), 1);
}

TEST_F(HandleCounting, InvalidHandleCopiesAsInvalidWithTheSourcesDeviant)
{
    TestClassObject object;
    object.markInvalid(first);
    // The object is already invalid in this deviant, yet the handle keeps its pointer and its
    // reference. That is why the count at the end is 1 and not 0.
    ClassObject const destroyedThere(&object, first);
    ClassObject const nullThere(nullptr, first);
    // The loop goes over pointers so that each copy is made straight from the handle under test,
    // not from a copy of it.
    for (ClassObject const* source : {&destroyedThere, &nullThere}) {
        ClassObject const copy(*source);
        EXPECT_FALSE(copy.isValid());
        EXPECT_EQ(copy.getDeviant(), first);
        EXPECT_EQ(copy.get(), source->get());
    }
    // Whatever the copy in the loop took, it has given back by now; destroyedThere is the one
    // holder left.
    EXPECT_EQ(object.numRef(), 1);
}

TEST_F(HandleCounting, IsValidAsksTheObjectInTheHandlesDeviant)
{
    TestClassObject object;
    object.markInvalid(first);
    ClassObject handle(&object, first);
    EXPECT_FALSE(handle.isValid()); // pointer set, object gone in that deviant
    // Validity is looked up at the time of asking: the same pointer turns valid once the handle is
    // moved to a deviant where the object was not marked.
    handle.setDeviant(second);
    EXPECT_TRUE(handle.isValid());
    // The mark set for one deviant does not carry over to the null deviant.
    EXPECT_TRUE(ClassObject(&object, Deviant()).isValid());
}

// An object that holds the only reference to another one.
template <class H>
struct Owner : TestClassObject {
    // Owners must be created with new, because they delete themselves at the last release.
    // Deleting the owner destroys held, which in turn releases the inner object.
    Owner() : TestClassObject(AtZero::Delete) {}
    H held;
};

template <class H>
H makeHandle(TestClassObject* object)
{
    // The untaken branch is not compiled for the given H, which is needed because the two kinds of
    // handle take different constructor arguments.
    if constexpr (std::is_same_v<H, ClassObject>)
        return H(object, Deviant());
    else
        return H(object);
}

// target = (a handle inside the object target holds last): the new object
// must be retained before the old one goes, or the old one takes it along.
template <class H>
void expectRetainBeforeReleaseThroughOwner()
{
    // Counts both objects' destructions together, so the value tells how far the chain has
    // collapsed: 1 after the owner, 2 after the inner object.
    int destroyed = 0;
    auto* owner = new Owner<H>();
    auto* inner = new TestClassObject(AtZero::Delete);
    owner->countDestructionIn(&destroyed);
    inner->countDestructionIn(&destroyed);
    owner->held = makeHandle<H>(inner);
    H target = makeHandle<H>(owner);
    ASSERT_EQ(inner->numRef(), 1);

    // The right side lives inside the object that the left side keeps alive. Retaining first takes
    // inner from 1 to 2; releasing the owner then deletes it and its held, which brings inner back
    // to 1. Releasing first would drop inner to 0 through held and leave target with a dangling
    // pointer.
    target = owner->held;
    EXPECT_EQ(destroyed, 1); // the owner only
    EXPECT_EQ(target.get(), inner);
    EXPECT_EQ(inner->numRef(), 1);
    target = H();
    EXPECT_EQ(destroyed, 2);
}

// A handle holding the last reference assigned to itself keeps its object.
template <class H>
void expectSelfAssignmentKeepsTheLastReference()
{
    int destroyed = 0;
    auto* object = new TestClassObject(AtZero::Delete);
    object->countDestructionIn(&destroyed);
    H handle = makeHandle<H>(object);
    // Just another name for the same handle, so both sides of the next assignment are one object.
    // Its count must not touch zero on the way, as that would delete the object.
    H const& alias = handle;
    handle = alias;
    // Fatal on purpose: if the object were gone, the checks below would read freed memory.
    ASSERT_EQ(destroyed, 0);
    EXPECT_EQ(handle.get(), object);
    EXPECT_EQ(object->numRef(), 1);
    H& same = handle;
    // A self-move must not end with the handle emptied, as it would if the source were cleared
    // after the target had been set.
    handle = std::move(same);
    ASSERT_EQ(destroyed, 0);
    EXPECT_EQ(object->numRef(), 1);
}

TEST(HandleAssignment, RetainsTheNewPointerBeforeReleasingTheOld)
{
    expectRetainBeforeReleaseThroughOwner<ClassObject>();
    expectSelfAssignmentKeepsTheLastReference<ClassObject>();
}

TEST(SmartPtr, CountsLikeAHandleAndRetainsBeforeReleasing)
{
    using Ptr = Q5X::Generic::SmartPtr<TestClassObject>;
    TestClassObject object;
    {
        Ptr a(&object);
        Ptr b(a);
        // The totals run as follows: a and b retain twice, moving b into c adds nothing, and b = c
        // makes 3 retains. Resetting b gives the first release, and the end of the scope adds
        // those of c and a, 3 in all.
        EXPECT_EQ(object.incRefs(), 2);
        Ptr c(std::move(b));
        EXPECT_FALSE(b);
        EXPECT_EQ(object.incRefs(), 2);
        b = c;
        EXPECT_EQ(object.numRef(), 3);
        b = Ptr();
        EXPECT_EQ(object.numRef(), 2);
        EXPECT_EQ(b.get(), nullptr);
    }
    EXPECT_EQ(object.numRef(), 0);
    EXPECT_EQ(object.decRefs(), 3);

    expectRetainBeforeReleaseThroughOwner<Ptr>();
    expectSelfAssignmentKeepsTheLastReference<Ptr>();
}

TEST_F(Deviants, HandleCastToAMissingInterfaceIsEmptyAndCountsNothing)
{
    TestClassObject object;
    ClassObject const handle(&object, first);
    // The test object does not offer the Model interface, so the cast answers an empty handle. The
    // one retain counted is that of the original handle.
    Q5X::Model const model = Q5X::handle_cast<Q5X::Model>(handle);
    EXPECT_EQ(model.get(), nullptr);
    EXPECT_FALSE(model.isValid());
    EXPECT_EQ(object.incRefs(), 1);
    EXPECT_EQ(object.decRefs(), 0);
}

TEST_F(Deviants, ConversionToABaseFamilyTakesOneReferenceAndKeepsTheDeviant)
{
    TestClassObject object;
    ClassObject const handle(&object, first);
    {
        Q5X::Object const asObject = handle;
        // The two pointers have different static types, so they are compared as plain addresses.
        EXPECT_EQ(static_cast<void*>(asObject.get()), static_cast<void*>(&object));
        EXPECT_EQ(asObject.getDeviant(), first);
        EXPECT_EQ(object.numRef(), 2);
        // A conversion makes a further handle with a count of its own: 2 after the first, 3 after
        // this one, and back to 1 when the scope ends.
        Q5X::ImmutableObject const readOnly = handle;
        EXPECT_EQ(object.numRef(), 3);
    }
    EXPECT_EQ(object.numRef(), 1);
}

// One way to use a null handle and the full text it must raise. The access is a plain function
// pointer, so each lambda makes its own empty handle.
struct NullSite {
    char const* handle;
    void (*access)();
    char const* text;
};

TEST(NullHandleAccess, RaisesTheHandlesSiteBeforeAnyCall)
{
    // The texts are compared whole, including the site at the end, so they are part of the
    // behaviour. Object handles share one message and differ by site. Sequences have another
    // message, and size() and begin() raise exactly what the arrow operator does.
    NullSite const sites[] = {
        {"Model", [] { Q5X::Model().operator->(); },
         "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods at q5x/Model_h:84: "},
        {"Factory", [] { Q5X::Factory().operator->(); },
         "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods at q5x/Factory_h:84: "},
        {"Package", [] { Q5X::Package().operator->(); },
         "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods at q5x/MPackage_h:86: "},
        {"Enumeration", [] { Q5X::Enumeration().operator->(); },
         "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods at q5x/Enumeration_h:85: "},
        {"EnumerationLiteral", [] { Q5X::EnumerationLiteral().operator->(); },
         "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods at "
         "q5x/EnumerationLiteral_h:85: "},
        {"Sequence", [] { Q5X::SequenceRef().operator->(); },
         "Assertion failed: Cannot access NULL sequence. Use MakeSequence to create sequences.See "
         "testSequenceCreation in q5x/kernel/unittest/sequence_tests. at "
         "q5x/kernel/containers/sequence/SequenceRef:108: "},
        {"Sequence size", [] { Q5X::SequenceRef().size(); },
         "Assertion failed: Cannot access NULL sequence. Use MakeSequence to create sequences.See "
         "testSequenceCreation in q5x/kernel/unittest/sequence_tests. at "
         "q5x/kernel/containers/sequence/SequenceRef:108: "},
        {"Sequence begin", [] { Q5X::Sequence<ClassObject>().begin(); },
         "Assertion failed: Cannot access NULL sequence. Use MakeSequence to create sequences.See "
         "testSequenceCreation in q5x/kernel/unittest/sequence_tests. at "
         "q5x/kernel/containers/sequence/SequenceRef:108: "},
    };
    for (NullSite const& site : sites) {
        SCOPED_TRACE(site.handle);
        EXPECT_EQ(raisedText(site.access), site.text);
    }
}

TEST(GenericRef, CopyRetainsDestructionReleasesMoveCountsNothing)
{
    TestClassObject object;
    // A generic reference holds an untyped pointer and leaves counting to the manager function
    // passed with it. The pointer is therefore obtained through the reference counting interface,
    // and the next line confirms that here it equals the object's own address.
    void* value = object.cast(Q5X::ReferenceCountingIntf::classInfo());
    ASSERT_EQ(value, static_cast<void*>(&object));
    {
        Q5X::Generic::Ref a(value, Deviant(), &Q5X::objectRefManager);
        EXPECT_EQ(object.numRef(), 1);
        Q5X::Generic::Ref b(a);
        EXPECT_EQ(object.numRef(), 2);
        Q5X::Generic::Ref c(std::move(b));
        EXPECT_TRUE(b.isNull());
        EXPECT_EQ(object.incRefs(), 2);
        // Assigning to the moved-from b retains again, which gives 3 holders: a, b and c. Emptying
        // b brings it to 2, and the scope's end to 0.
        b = a;
        EXPECT_EQ(object.numRef(), 3);
        b = Q5X::Generic::Ref();
        EXPECT_EQ(object.numRef(), 2);
    }
    EXPECT_EQ(object.numRef(), 0);
    EXPECT_EQ(object.decRefs(), object.incRefs());
}

TEST(GenericRef, ManagerSkipsANullObjectForEitherFlag)
{
    // The manager is called for both values of its flag with no object, then indirectly through
    // the copy and destruction of an empty reference. None of these may dereference the pointer.
    Q5X::objectRefManager(nullptr, true);
    Q5X::objectRefManager(nullptr, false);
    Q5X::Generic::Ref const empty(nullptr, Deviant(), &Q5X::objectRefManager);
    Q5X::Generic::Ref const copy(empty);
    EXPECT_TRUE(copy.isNull());
}

TEST_F(Deviants, HandlesTravelThroughGenericRefsWithTheirCounts)
{
    TestClassObject object;
    ClassObject const handle(&object, first);
    {
        Q5X::Generic::Ref const element = Q5X::toGenericRef(handle);
        EXPECT_EQ(element.value(), static_cast<void*>(&object));
        EXPECT_EQ(element.deviant(), first);
        EXPECT_EQ(object.numRef(), 2);
        // The deviant comes from the argument, not from the element: the element still carries
        // first, while the handle made from it is in second.
        ClassObject const back = Q5X::fromGenericRef<ClassObject>(element, second);
        EXPECT_EQ(back.get(), &object);
        EXPECT_EQ(back.getDeviant(), second);
        EXPECT_EQ(object.numRef(), 3);
        // An element of the wrong type answers an empty handle and leaves the count at 3.
        EXPECT_EQ(Q5X::fromGenericRef<Q5X::Model>(element, second).get(), nullptr);
        EXPECT_EQ(object.numRef(), 3);
    }
    EXPECT_EQ(object.numRef(), 1);
    // A null handle survives the round trip as null, without an object to count.
    ClassObject const none = Q5X::fromGenericRef<ClassObject>(Q5X::toGenericRef(ClassObject()), first);
    EXPECT_EQ(none.get(), nullptr);
}

} // namespace handles_test
