/*
 * Exercises the sequence storages through their untyped interface, both the one that holds counted
 * objects and the one that holds primitive values. Elements go in and come out as Refs, built by
 * small helpers, and the tests then read back the order, the reference counts and the whole text
 * of a raised exception. Objects and tool infos stand once in a storage, while integers may
 * repeat. Iterators are handed out with a count of zero, so the tests put them in a SmartPtr or
 * count them by hand. The last tests cover containers that an assignment shares until one side
 * changes or is walked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Q5X/Exception.h"
#include "StorageTestObjects.h"
#include "TestClassObject.h"
#include "kernel/containers/sequence/multi_index/MultiIndexImpl.h"
#include "kernel/util/ObjectRefManager.h"
#include "kernel/util/SmartPtr.h"
#include "RaisedText.h"

namespace multiindex_storage_test {

using testsupport::raisedText;

using Q5X::Deviant;
using Q5X::ExternalToolInfo;
using Q5X::Integer;
using Q5X::Generic::IteratorIntf;
using Q5X::Generic::Ref;
using Q5X::Generic::SequenceIntf;
using Q5X::Generic::SmartPtr;
using Q5X::MultiIndexImplInternal::MultiIndexImplForRefs;
using Q5X::NSInterface::ClassObjectIntf;
using testsupport::TestStereotype;

using Stereotypes = Q5X::MultiIndexImpl<Q5X::StereotypeObject>;
using ClassObjects = Q5X::MultiIndexImpl<Q5X::ClassObject>;
using Models = Q5X::MultiIndexImpl<testsupport::TestModel>;
using Integers = Q5X::MultiIndexImpl<Integer>;
using ToolInfos = Q5X::MultiIndexImpl<ExternalToolInfo>;

// Raised texts are compared whole, source name included, so a check that moves to other code
// changes what these tests expect.
constexpr char const* kRefsSource = "q5x/kernel/containers/sequence/multi_index/MultiIndexImplForRefs";
constexpr char const* kPrimitivesSource = "q5x/kernel/containers/sequence/multi_index/MultiIndexImplForPrimitives";
// Raised for an index below zero; zero itself passes this check, as the first element stands at 0.
constexpr char const* kNotPositive = "sequence index must be positive";
constexpr char const* kOutOfBounds = "sequence index out of bounds";
constexpr char const* kEmpty = "sequence is empty";

// The storages only carry the deviant along; it is never dereferenced.
Deviant const kDeviant(reinterpret_cast<Q5X::DeviantImpl*>(0x40));

// A raised text ends with a colon and a space, and both are part of the comparison. front on an
// empty object storage gives "Assertion failed: sequence is empty at ", then kRefsSource, then
// ":220: ".
std::string failure(std::string const& message, char const* file, int line)
{
    return "Assertion failed: " + message + " at " + file + ":" + std::to_string(line) + ": ";
}

// Object Refs carry the address of the reference-counting part, which need not equal the address
// of the object or of another interface. Expected lists go through this cast too, so both sides
// compare the same address.
void* id(ClassObjectIntf& o) { return o.cast(Q5X::ReferenceCountingIntf::classInfo()); }
// The Ref counts the object while it lives. As a temporary it is gone at the end of the statement,
// so numRef afterwards shows what the storages hold.
Ref objectRef(ClassObjectIntf& o) { return Ref(id(o), kDeviant, &Q5X::objectRefManager); }
Ref intRef(int v) { return Q5X::makePrimitiveRef(Integer(v)); }
ExternalToolInfo toolInfo(char const* tool, char const* info) { return ExternalToolInfo {tool, info}; }

std::vector<void*> order(SequenceIntf const& s)
{
    std::vector<void*> out;
    for (int i = 0; i < s.generic_size(kDeviant); ++i)
        out.push_back(s.generic_at(kDeviant, i).value());
    return out;
}

std::vector<int> ints(SequenceIntf const& s)
{
    std::vector<int> out;
    // The temporary Ref keeps the value's cell alive until the end of the statement, so the number
    // is read before the cell can go.
    for (int i = 0; i < s.generic_size(kDeviant); ++i)
        out.push_back(static_cast<Integer const*>(s.generic_at(kDeviant, i).value())->value());
    return out;
}

void addInts(SequenceIntf& s, std::initializer_list<int> values)
{
    for (int v : values)
        s.generic_add(kDeviant, intRef(v));
}

// Moves the given iterator itself and hands the same pointer back without counting it; callers put
// the result in a SmartPtr.
IteratorIntf* advanced(IteratorIntf* it, int steps)
{
    for (int i = 0; i < steps; ++i)
        it->generic_next(kDeviant);
    return it;
}

class ObjectStorage : public ::testing::Test {
protected:
    void fill(std::initializer_list<TestStereotype*> elements)
    {
        for (TestStereotype* e : elements)
            seq.generic_add(kDeviant, objectRef(*e));
    }
    std::vector<int> counts() const { return {a.numRef(), b.numRef(), c.numRef()}; }
    std::vector<void*> ids(std::initializer_list<TestStereotype*> elements)
    {
        std::vector<void*> out;
        for (TestStereotype* e : elements)
            out.push_back(id(*e));
        return out;
    }

    // Declared before the storage, which releases them when it goes.
    TestStereotype a, b, c;
    Stereotypes seq;
};

TEST_F(ObjectStorage, ContainerIsMadeOnlyWhenNeeded)
{
    // Asking for size or emptiness and clearing an unused storage must work without making a
    // container.
    EXPECT_EQ(seq.generic_size(kDeviant), 0);
    EXPECT_TRUE(seq.generic_empty(kDeviant));
    seq.generic_clear(kDeviant);
    EXPECT_FALSE(seq.hasContainer());

    seq.generic_add(kDeviant, objectRef(a));
    EXPECT_TRUE(seq.hasContainer());

    // Iterators need a container to walk, so asking for one makes it even with no elements, and
    // begin then equals end.
    Stereotypes walked;
    SmartPtr<IteratorIntf> begin(walked.generic_begin(kDeviant));
    SmartPtr<IteratorIntf> end(walked.generic_end(kDeviant));
    EXPECT_TRUE(walked.hasContainer());
    EXPECT_TRUE(begin->generic_isEqual(end.get()));
}

TEST_F(ObjectStorage, ObjectStandsOnceAndInsertAnswersItsPosition)
{
    fill({&a, &b});
    // Three attempts to put in a held object again leave the order at a, b, whichever position
    // they name.
    seq.generic_add(kDeviant, objectRef(a));
    seq.generic_addFront(kDeviant, objectRef(b));
    seq.generic_insertAt(kDeviant, 0, objectRef(b));
    SmartPtr<IteratorIntf> end(seq.generic_end(kDeviant));
    // Asked for the end, insert answers the position where a already stands instead of a new one.
    SmartPtr<IteratorIntf> existing(seq.generic_insert(kDeviant, end.get(), objectRef(a)));
    EXPECT_EQ(order(seq), ids({&a, &b}));
    EXPECT_EQ(existing->generic_current(kDeviant).value(), id(a));
    EXPECT_EQ(counts(), (std::vector<int> {1, 1, 0}));

    // A new object goes in before the given iterator: c before b turns a, b into a, c, b, and the
    // answer points at c.
    SmartPtr<IteratorIntf> second(advanced(seq.generic_begin(kDeviant), 1));
    SmartPtr<IteratorIntf> inserted(seq.generic_insert(kDeviant, second.get(), objectRef(c)));
    EXPECT_EQ(inserted->generic_current(kDeviant).value(), id(c));
    EXPECT_EQ(order(seq), ids({&a, &c, &b}));
    EXPECT_EQ(c.numRef(), 1);
}

TEST_F(ObjectStorage, IndexEdgesReachBothEnds)
{
    fill({&a, &b});
    EXPECT_EQ(seq.generic_at(kDeviant, 0).value(), id(a));
    EXPECT_EQ(seq.generic_front(kDeviant).value(), id(a));
    EXPECT_EQ(seq.generic_back(kDeviant).value(), id(b));
    seq.generic_insertAt(kDeviant, 2, objectRef(c)); // the size appends
    EXPECT_EQ(order(seq), ids({&a, &b, &c}));
}

// The operations take the common interface, so one table drives both storages; the messages agree
// and just the numbers that end the texts differ.
struct BoundsCase {
    char const* name;
    bool filled; // two elements, else empty
    char const* message;
    int refsLine;
    int primitivesLine;
    std::function<void(SequenceIntf&, Ref const&)> op;
};

std::vector<BoundsCase> const& boundsCases()
{
    // The filled cases hold two elements, so 2 lies just past the end for at, removeAt and
    // replaceAt. insertAt takes 2 as an append and fails first at 3, the size plus one.
    static std::vector<BoundsCase> const cases = {
        {"at -1", true, kNotPositive, 210, 251, [](SequenceIntf& s, Ref const&) { s.generic_at(kDeviant, -1); }},
        {"at size", true, kOutOfBounds, 211, 252, [](SequenceIntf& s, Ref const&) { s.generic_at(kDeviant, 2); }},
        {"at on empty", false, kOutOfBounds, 211, 252, [](SequenceIntf& s, Ref const&) { s.generic_at(kDeviant, 0); }},
        {"front", false, kEmpty, 220, 261, [](SequenceIntf& s, Ref const&) { s.generic_front(kDeviant); }},
        {"back", false, kEmpty, 229, 270, [](SequenceIntf& s, Ref const&) { s.generic_back(kDeviant); }},
        {"insertAt -1", true, kNotPositive, 280, 314,
            [](SequenceIntf& s, Ref const& e) { s.generic_insertAt(kDeviant, -1, e); }},
        {"insertAt size+1", true, kOutOfBounds, 281, 315,
            [](SequenceIntf& s, Ref const& e) { s.generic_insertAt(kDeviant, 3, e); }},
        {"removeAt -1", true, kNotPositive, 334, 351,
            [](SequenceIntf& s, Ref const&) { s.generic_removeAt(kDeviant, -1); }},
        {"removeAt size", true, kOutOfBounds, 335, 352,
            [](SequenceIntf& s, Ref const&) { s.generic_removeAt(kDeviant, 2); }},
        {"popBack", false, kEmpty, 347, 362, [](SequenceIntf& s, Ref const&) { s.generic_popBack(kDeviant); }},
        {"popFront", false, kEmpty, 358, 371, [](SequenceIntf& s, Ref const&) { s.generic_popFront(kDeviant); }},
        {"replaceAt -1", true, kNotPositive, 410, 412,
            [](SequenceIntf& s, Ref const& e) { s.generic_replaceAt(kDeviant, -1, e); }},
        {"replaceAt size", true, kOutOfBounds, 411, 413,
            [](SequenceIntf& s, Ref const& e) { s.generic_replaceAt(kDeviant, 2, e); }},
    };
    return cases;
}

TEST(MultiIndexBounds, ObjectStorageReportsEachCheckAndChangesNothing)
{
    for (BoundsCase const& k : boundsCases()) {
        SCOPED_TRACE(k.name);
        TestStereotype first, second, extra;
        Stereotypes s;
        if (k.filled) {
            s.generic_add(kDeviant, objectRef(first));
            s.generic_add(kDeviant, objectRef(second));
        }
        auto const before = order(s);
        // The Ref to extra lives inside the lambda and goes while the exception unwinds, so a
        // count above zero at extra would mean the failed call had kept it.
        EXPECT_EQ(raisedText([&] { k.op(s, objectRef(extra)); }), failure(k.message, kRefsSource, k.refsLine));
        EXPECT_EQ(order(s), before);
        EXPECT_EQ(extra.numRef(), 0);
        EXPECT_EQ(first.numRef(), k.filled ? 1 : 0);
        EXPECT_EQ(second.numRef(), k.filled ? 1 : 0);
    }
}

TEST(MultiIndexBounds, PrimitiveStorageReportsEachCheckAndChangesNothing)
{
    for (BoundsCase const& k : boundsCases()) {
        SCOPED_TRACE(k.name);
        Integers s;
        if (k.filled)
            addInts(s, {1, 2});
        auto const before = ints(s);
        EXPECT_EQ(raisedText([&] { k.op(s, intRef(9)); }), failure(k.message, kPrimitivesSource, k.primitivesLine));
        EXPECT_EQ(ints(s), before);
    }
}

// The element is checked against the sequence's type, and null and a wrong type raise the same
// text. The sequence of TestModel takes held and refuses plain.
TEST(MultiIndexElementCheck, NullOrWrongElementNamesTheSequence)
{
    TestStereotype held;
    testsupport::TestClassObject plain;
    Models models;
    models.generic_add(kDeviant, objectRef(held));
    std::string const expected
        = failure("null object while inserting into Veltrane.metamodel.vlcomponent.SequenceOfModel", kRefsSource, 58);

    using Op = std::function<void(Models&, Ref const&)>;
    // contains and removeAll run the check too, though they insert nothing. The indexed calls use
    // 0, which is valid with one element, so the bounds cannot be what raises.
    std::vector<Op> const ops = {
        [](Models& s, Ref const& r) { s.generic_contains(kDeviant, r); },
        [](Models& s, Ref const& r) { s.generic_removeAll(kDeviant, r); },
        [](Models& s, Ref const& r) { s.generic_add(kDeviant, r); },
        [](Models& s, Ref const& r) { s.generic_addFront(kDeviant, r); },
        [](Models& s, Ref const& r) { s.generic_insertAt(kDeviant, 0, r); },
        [](Models& s, Ref const& r) { s.generic_replaceAt(kDeviant, 0, r); },
    };
    Ref const null;
    Ref const wrong = objectRef(plain);
    for (Op const& op : ops) {
        EXPECT_EQ(raisedText([&] { op(models, null); }), expected);
        EXPECT_EQ(raisedText([&] { op(models, wrong); }), expected);
    }
    EXPECT_EQ(order(models), std::vector<void*> {id(held)});
    EXPECT_EQ(held.numRef(), 1);
    EXPECT_EQ(plain.numRef(), 1); // the test's own Ref

    // A sequence of class objects takes any class object.
    ClassObjects any;
    any.generic_add(kDeviant, wrong);
    any.generic_add(kDeviant, objectRef(held));
    EXPECT_EQ(any.generic_size(kDeviant), 2);
}

TEST(MultiIndexTypeNames, FlagsChoosePrefixes)
{
    struct Case {
        SequenceIntf const* seq;
        bool immutableSequence;
        bool immutableElement;
        char const* name;
    };
    Models models;
    Stereotypes stereotypes;
    ClassObjects classObjects;
    Integers integers;
    ToolInfos toolInfos;
    // The first flag puts Immutable before Sequence, the second before the element's name. Integer
    // and ExternalToolInfo ignore the second: integers with false and true still give
    // Q5X.SequenceOfInteger.
    Case const cases[] = {
        {&models, false, false, "Veltrane.metamodel.vlcomponent.SequenceOfModel"},
        {&models, false, true, "Veltrane.metamodel.vlcomponent.SequenceOfImmutableModel"},
        {&models, true, false, "Veltrane.metamodel.vlcomponent.ImmutableSequenceOfModel"},
        {&models, true, true, "Veltrane.metamodel.vlcomponent.ImmutableSequenceOfImmutableModel"},
        {&stereotypes, false, false, "Q5X.SequenceOfStereotypeObject"},
        {&classObjects, true, true, "Q5X.ImmutableSequenceOfImmutableClassObject"},
        {&integers, false, true, "Q5X.SequenceOfInteger"},
        {&integers, true, false, "Q5X.ImmutableSequenceOfInteger"},
        {&toolInfos, true, true, "Q5X.ImmutableSequenceOfExternalToolInfo"},
        {&toolInfos, false, false, "Q5X.SequenceOfExternalToolInfo"},
    };
    for (Case const& k : cases)
        EXPECT_EQ(k.seq->generic_typeName(k.immutableSequence, k.immutableElement), k.name);
}

TEST_F(ObjectStorage, EveryRemovalDropsExactlyOneReference)
{
    struct Case {
        char const* name;
        int removed; // index in {a, b, c}
        std::function<void(Stereotypes&, TestStereotype&)> op;
    };
    Case const cases[] = {
        {"erase", 1,
            [](Stereotypes& s, TestStereotype&) {
                // erase answers the position after the removed element: with b gone, c stands at
                // 1, which a new iterator moved one step reaches too.
                SmartPtr<IteratorIntf> at(advanced(s.generic_begin(kDeviant), 1));
                SmartPtr<IteratorIntf> next(s.generic_erase(kDeviant, at.get()));
                SmartPtr<IteratorIntf> expected(advanced(s.generic_begin(kDeviant), 1));
                EXPECT_TRUE(next->generic_isEqual(expected.get()));
            }},
        {"eraseRange", 1,
            [](Stereotypes& s, TestStereotype&) {
                // The range leaves out its end: from 1 to 2 removes b alone. last stands on c and
                // stays usable after the removal, so the answer can be compared with it.
                SmartPtr<IteratorIntf> first(advanced(s.generic_begin(kDeviant), 1));
                SmartPtr<IteratorIntf> last(advanced(s.generic_begin(kDeviant), 2));
                SmartPtr<IteratorIntf> next(s.generic_eraseRange(kDeviant, first.get(), last.get()));
                EXPECT_TRUE(next->generic_isEqual(last.get()));
            }},
        {"removeAt", 1, [](Stereotypes& s, TestStereotype&) { s.generic_removeAt(kDeviant, 1); }},
        {"removeAll", 1,
            [](Stereotypes& s, TestStereotype& e) { EXPECT_EQ(s.generic_removeAll(kDeviant, objectRef(e)), 1); }},
        {"popBack", 2, [](Stereotypes& s, TestStereotype&) { s.generic_popBack(kDeviant); }},
        {"popFront", 0, [](Stereotypes& s, TestStereotype&) { s.generic_popFront(kDeviant); }},
    };
    for (Case const& k : cases) {
        SCOPED_TRACE(k.name);
        TestStereotype e[3];
        {
            Stereotypes s;
            for (TestStereotype& x : e)
                s.generic_add(kDeviant, objectRef(x));
            k.op(s, e[k.removed]);
            std::vector<void*> expected;
            for (int i = 0; i < 3; ++i) {
                // The storage held one reference per object, so the removed one falls to 0 and the
                // two others stay at 1; the Ref that removeAll was given is gone by now.
                EXPECT_EQ(e[i].numRef(), i == k.removed ? 0 : 1);
                if (i != k.removed)
                    expected.push_back(id(e[i]));
            }
            EXPECT_EQ(order(s), expected);
        }
    }

    fill({&a, &b, &c});
    EXPECT_EQ(seq.generic_removeAll(kDeviant, objectRef(c)), 1);
    EXPECT_EQ(seq.generic_removeAll(kDeviant, objectRef(c)), 0);
    seq.generic_clear(kDeviant);
    EXPECT_EQ(counts(), (std::vector<int> {0, 0, 0}));
    EXPECT_TRUE(seq.generic_empty(kDeviant));
}

// On its way out the storage looks at each element's count and releases just those above zero;
// releasing atZero as well would make its decRefs 3.
TEST(MultiIndexDestruction, ReleasesOnlyElementsStillCounted)
{
    // The objects stand on the stack and stay readable at a count of zero, which lets the test
    // look at them after the storage has gone.
    TestStereotype atZero, counted;
    {
        Stereotypes s;
        s.generic_add(kDeviant, objectRef(atZero));
        s.generic_add(kDeviant, objectRef(counted));
        atZero.decRef(); // torn down elsewhere while still held
        ASSERT_EQ(atZero.numRef(), 0);
    }
    EXPECT_EQ(atZero.numRef(), 0);
    EXPECT_EQ(atZero.decRefs(), 2); // the Ref's and the test's: none by the storage
    EXPECT_EQ(counted.numRef(), 0);
}

TEST_F(ObjectStorage, ReplaceAtKeepsEveryObjectOnce)
{
    fill({&a, &b});
    // Both calls change nothing: an object already held is not placed again, whether it stands at
    // this index or at another. Replacing a by b at 0 would otherwise leave b twice.
    seq.generic_replaceAt(kDeviant, 0, objectRef(a)); // itself
    seq.generic_replaceAt(kDeviant, 0, objectRef(b)); // stands at 1
    EXPECT_EQ(a.incRefs(), 3); // add's Ref, the storage, replaceAt's Ref
    EXPECT_EQ(b.incRefs(), 3);
    EXPECT_EQ(order(seq), ids({&a, &b}));
    EXPECT_EQ(counts(), (std::vector<int> {1, 1, 0}));

    seq.generic_replaceAt(kDeviant, 1, objectRef(c));
    EXPECT_EQ(order(seq), ids({&a, &c}));
    EXPECT_EQ(counts(), (std::vector<int> {1, 0, 1}));
}

TEST(MultiIndexPrimitives, ReplaceAtRefusesOnlyAHeldToolInfo)
{
    Integers checksum;
    addInts(checksum, {5, 7});
    checksum.generic_replaceAt(kDeviant, 1, intRef(5));
    EXPECT_EQ(ints(checksum), (std::vector<int> {5, 5}));

    ToolInfos infos;
    infos.generic_add(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "x")));
    infos.generic_add(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "y")));
    // The tool info t, x already stands at 0, so the call leaves t, y at 1 in place without
    // raising.
    infos.generic_replaceAt(kDeviant, 1, Q5X::makePrimitiveRef(toolInfo("t", "x")));
    EXPECT_EQ(infos.generic_size(kDeviant), 2);
    EXPECT_TRUE(infos.generic_contains(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "y"))));
}

TEST_F(ObjectStorage, SpecializedEqualAndAssignBetweenObjectStorages)
{
    Stereotypes other;
    bool handled = false;
    // Two storages without a container count as equal, and handled tells that the storage decided
    // the answer itself.
    EXPECT_TRUE(seq.specialized_equal(kDeviant, &other, kDeviant, handled));
    EXPECT_TRUE(handled);

    other.generic_add(kDeviant, objectRef(a));
    other.generic_add(kDeviant, objectRef(b));
    fill({&b, &a});
    handled = false;
    EXPECT_FALSE(seq.specialized_equal(kDeviant, &other, kDeviant, handled));
    EXPECT_TRUE(handled);

    handled = false;
    // The old content b, a goes and each object ends at 2: one reference for seq and one for
    // other.
    seq.specialized_assign(kDeviant, &other, kDeviant, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(order(seq), ids({&a, &b}));
    EXPECT_EQ(counts(), (std::vector<int> {2, 2, 0}));
    EXPECT_TRUE(seq.generic_equal(kDeviant, &other, kDeviant));

    // incRefs adds up the calls over time, so it would show a release followed by a new take,
    // which numRef would hide.
    int const incRefsBefore = a.incRefs();
    seq.specialized_assign(kDeviant, &seq, kDeviant, handled);
    EXPECT_EQ(a.incRefs(), incRefsBefore);
    EXPECT_EQ(order(seq), ids({&a, &b}));

    Stereotypes fresh;
    // An empty source makes seq give up its container instead of keeping an empty one; the counts
    // fall back from 2 to the 1 of other.
    seq.specialized_assign(kDeviant, &fresh, kDeviant, handled);
    EXPECT_TRUE(seq.generic_empty(kDeviant));
    EXPECT_FALSE(seq.hasContainer());
    EXPECT_EQ(counts(), (std::vector<int> {1, 1, 0}));

    seq.generic_assign(kDeviant, &other, kDeviant);
    EXPECT_EQ(order(seq), ids({&a, &b}));
}

TEST_F(ObjectStorage, SpecializedEqualAndAssignLeaveOtherKindsUnhandled)
{
    fill({&a});
    Integers integers;
    // The casts give both entries one type. A storage of the other kind and a null pointer are
    // both turned down with handled left false, and the content stays.
    for (SequenceIntf const* other :
        {static_cast<SequenceIntf const*>(&integers), static_cast<SequenceIntf const*>(nullptr)}) {
        bool handled = false;
        EXPECT_FALSE(seq.specialized_equal(kDeviant, other, kDeviant, handled));
        EXPECT_FALSE(handled);
        seq.specialized_assign(kDeviant, other, kDeviant, handled);
        EXPECT_FALSE(handled);
    }
    EXPECT_EQ(order(seq), ids({&a}));
    // cast with this classInfo tells the kinds apart: it finds the object storage and answers null
    // for the integer one.
    EXPECT_EQ(seq.cast(MultiIndexImplForRefs::classInfo()), static_cast<MultiIndexImplForRefs*>(&seq));
    EXPECT_EQ(integers.cast(MultiIndexImplForRefs::classInfo()), nullptr);
}

TEST_F(ObjectStorage, AssignChecksEveryElementTypeBeforeChanging)
{
    testsupport::TestClassObject plain;
    ClassObjects mixed;
    // a fits the target and stands before plain, which does not. Checking while copying would
    // already have put a in when plain raised; here c stays alone in seq and the one count on a is
    // that of mixed.
    mixed.generic_add(kDeviant, objectRef(a));
    mixed.generic_add(kDeviant, objectRef(plain));
    fill({&c});
    bool handled = false;
    EXPECT_EQ(raisedText([&] { seq.specialized_assign(kDeviant, &mixed, kDeviant, handled); }),
        failure("null object while inserting into Q5X.SequenceOfStereotypeObject", kRefsSource, 58));
    EXPECT_EQ(order(seq), ids({&c}));
    EXPECT_EQ(counts(), (std::vector<int> {1, 0, 1}));
    EXPECT_EQ(plain.numRef(), 1);
}

TEST(MultiIndexPrimitives, ChecksumsKeepRepeatsAndToolInfosStandOnce)
{
    Integers checksum;
    addInts(checksum, {5, 5, 0, 0});
    EXPECT_EQ(ints(checksum), (std::vector<int> {5, 5, 0, 0}));
    Integers small;
    addInts(small, {3, 7, 7});
    EXPECT_EQ(ints(small), (std::vector<int> {3, 7, 7}));
    EXPECT_TRUE(checksum.generic_contains(kDeviant, intRef(0)));
    // Removing by value takes out both fives at once and answers how many went; the zeros that
    // remain take a third at index 1.
    EXPECT_EQ(checksum.generic_removeAll(kDeviant, intRef(5)), 2);
    checksum.generic_insertAt(kDeviant, 1, intRef(0));
    EXPECT_EQ(ints(checksum), (std::vector<int> {0, 0, 0}));

    // The tool info t, x goes in once and is ignored twice; t, y differs in the second field and
    // goes to the front, so the size is 2.
    ToolInfos infos;
    infos.generic_add(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "x")));
    infos.generic_add(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "x")));
    infos.generic_insertAt(kDeviant, 0, Q5X::makePrimitiveRef(toolInfo("t", "x")));
    infos.generic_addFront(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "y")));
    EXPECT_EQ(infos.generic_size(kDeviant), 2);
    ExternalToolInfo const y = toolInfo("t", "y");
    EXPECT_TRUE(Q5X::externalToolInfoEqual(infos.generic_front(kDeviant).value(), &y));
}

TEST(MultiIndexPrimitives, NullValueRaises)
{
    Integers checksum;
    // An empty Ref is refused with its own wording: null value here, null object in an object
    // storage.
    EXPECT_EQ(raisedText([&] { checksum.generic_add(kDeviant, Ref()); }),
        failure("null value while inserting into Q5X.SequenceOfInteger", kPrimitivesSource, 58));
    EXPECT_TRUE(checksum.generic_empty(kDeviant));
}

TEST(MultiIndexIterators, ErasingThroughAForeignEndOrReversedIteratorRaises)
{
    TestStereotype a, b, c;
    Stereotypes seq, other;
    seq.generic_add(kDeviant, objectRef(a));
    seq.generic_add(kDeviant, objectRef(b));
    other.generic_add(kDeviant, objectRef(c));
    Integers numbers, otherNumbers;
    addInts(numbers, {1, 2});
    addInts(otherNumbers, {3});

    struct Case {
        char const* name;
        std::function<void()> op;
    };
    // Builds the same seven misuses for either kind of storage. The lambdas take the iterators and
    // the element by value, so the SmartPtrs keep the iterators alive after this returns; the
    // storage is taken by reference and must outlive the cases.
    auto objectCases = [&](SequenceIntf& s, SequenceIntf& foreign, SequenceIntf& otherKind, Ref const& element) {
        SmartPtr<IteratorIntf> begin(s.generic_begin(kDeviant));
        SmartPtr<IteratorIntf> second(advanced(s.generic_begin(kDeviant), 1));
        SmartPtr<IteratorIntf> end(s.generic_end(kDeviant));
        SmartPtr<IteratorIntf> foreignBegin(foreign.generic_begin(kDeviant));
        SmartPtr<IteratorIntf> foreignEnd(foreign.generic_end(kDeviant));
        SmartPtr<IteratorIntf> otherKindBegin(otherKind.generic_begin(kDeviant));
        return std::vector<Case> {
            {"foreign", [&s, foreignBegin] { s.generic_erase(kDeviant, foreignBegin.get()); }},
            {"other kind", [&s, otherKindBegin] { s.generic_erase(kDeviant, otherKindBegin.get()); }},
            {"null", [&s] { s.generic_erase(kDeviant, nullptr); }},
            {"end", [&s, end] { s.generic_erase(kDeviant, end.get()); }},
            {"reversed", [&s, second, begin] { s.generic_eraseRange(kDeviant, second.get(), begin.get()); }},
            {"foreign range",
                [&s, foreignBegin, foreignEnd] {
                    s.generic_eraseRange(kDeviant, foreignBegin.get(), foreignEnd.get());
                }},
            {"insert foreign",
                [&s, foreignBegin, element] { s.generic_insert(kDeviant, foreignBegin.get(), element); }},
        };
    };
    TestStereotype extra;
    for (Case const& k : objectCases(seq, other, numbers, objectRef(extra))) {
        SCOPED_TRACE(k.name);
        // All seven raise the text that removeAt gives for an index at the size, even the insert.
        EXPECT_EQ(raisedText(k.op), failure(kOutOfBounds, kRefsSource, 335));
        EXPECT_EQ(order(seq), (std::vector<void*> {id(a), id(b)}));
        EXPECT_EQ(a.numRef(), 1);
        EXPECT_EQ(b.numRef(), 1);
    }
    for (Case const& k : objectCases(numbers, otherNumbers, seq, intRef(4))) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(raisedText(k.op), failure(kOutOfBounds, kPrimitivesSource, 352));
        EXPECT_EQ(ints(numbers), (std::vector<int> {1, 2}));
    }
}

TEST(MultiIndexIterators, CompareByStorageAndPosition)
{
    TestStereotype a;
    Stereotypes seq, other;
    seq.generic_add(kDeviant, objectRef(a));
    // The same object stands first in both storages, so otherBegin can differ from begin by its
    // storage alone.
    other.generic_add(kDeviant, objectRef(a));
    Integers numbers;
    addInts(numbers, {1});

    SmartPtr<IteratorIntf> begin(seq.generic_begin(kDeviant));
    SmartPtr<IteratorIntf> clone(begin->generic_clone());
    SmartPtr<IteratorIntf> end(seq.generic_end(kDeviant));
    SmartPtr<IteratorIntf> otherBegin(other.generic_begin(kDeviant));
    SmartPtr<IteratorIntf> numbersBegin(numbers.generic_begin(kDeviant));
    EXPECT_TRUE(begin->generic_isEqual(clone.get()));
    EXPECT_FALSE(begin->generic_isEqual(end.get()));
    EXPECT_FALSE(begin->generic_isEqual(otherBegin.get()));
    EXPECT_FALSE(begin->generic_isEqual(numbersBegin.get()));
    EXPECT_FALSE(numbersBegin->generic_isEqual(begin.get()));
    EXPECT_FALSE(begin->generic_isEqual(nullptr));
    EXPECT_FALSE(numbersBegin->generic_isEqual(nullptr));

    // Walking off either end raises instead of reading past the container.
    clone->generic_next(kDeviant);
    EXPECT_TRUE(clone->generic_isEqual(end.get()));
    EXPECT_EQ(raisedText([&] { clone->generic_current(kDeviant); }), failure(kOutOfBounds, kRefsSource, 211));
    EXPECT_EQ(raisedText([&] { clone->generic_next(kDeviant); }), failure(kOutOfBounds, kRefsSource, 211));
    // A failed step leaves the iterator where it was: after next raised at the end, one step back
    // still reaches a.
    clone->generic_previous(kDeviant);
    EXPECT_EQ(clone->generic_current(kDeviant).value(), id(a));
    EXPECT_EQ(raisedText([&] { clone->generic_previous(kDeviant); }), failure(kOutOfBounds, kRefsSource, 211));
    SmartPtr<IteratorIntf> numbersEnd(numbers.generic_end(kDeviant));
    EXPECT_EQ(raisedText([&] { numbersEnd->generic_current(kDeviant); }), failure(kOutOfBounds, kPrimitivesSource, 252));

    // The typed handle walks the storage.
    std::vector<void*> seen;
    for (Q5X::StereotypeObject const& x : Q5X::Sequence<Q5X::StereotypeObject>(&seq, kDeviant))
        seen.push_back(x.get());
    // The typed handle gives out StereotypeObjectIntf pointers, so the expected address is cast to
    // that type; id would give the address of the reference-counting part.
    EXPECT_EQ(seen, std::vector<void*> {static_cast<Q5X::NSInterface::StereotypeObjectIntf*>(&a)});
}

TEST(MultiIndexIterators, CountBelowZeroRaisesAndLastReleaseDeletes)
{
    Integers numbers;
    IteratorIntf* it = numbers.generic_begin(kDeviant);
    EXPECT_EQ(it->numRef(), 0);
    char const* const internal = "Internal assertion without a message detected! Please fix me asap";
    char const* const source = "q5x/kernel/containers/sequence/SequenceProxy";
    // The failed decRef leaves the count below zero, which is why incRef raises next, although the
    // same call works on the fresh iterator further down.
    EXPECT_EQ(raisedText([&] { it->decRef(); }), failure(internal, source, 70));
    EXPECT_EQ(raisedText([&] { it->incRef(); }), failure(internal, source, 61));
    // No counted holder ever existed, so the iterator is deleted by hand.
    delete it;

    IteratorIntf* counted = numbers.generic_begin(kDeviant);
    counted->incRef();
    // The clone starts its own count at zero and stays usable after the original has deleted
    // itself.
    IteratorIntf* clone = counted->generic_clone();
    EXPECT_EQ(clone->numRef(), 0);
    counted->decRef(); // deletes: LeakSanitizer sees any miss
    clone->incRef();
    clone->decRef();
}

TEST(MultiIndexElementRefs, ObjectAndPrimitiveElementsAsHandedOut)
{
    TestStereotype a;
    Stereotypes seq;
    seq.generic_add(kDeviant, objectRef(a));
    {
        // The Ref given out adds a reference to the storage's own, so the count is 2 inside the
        // block and 1 after it.
        Ref const r = seq.generic_at(kDeviant, 0);
        EXPECT_EQ(r.value(), id(a));
        EXPECT_EQ(r.deviant(), kDeviant);
        EXPECT_EQ(r.manager(), &Q5X::objectRefManager);
        EXPECT_EQ(r.equal(), nullptr);
        EXPECT_EQ(a.numRef(), 2);
    }
    EXPECT_EQ(a.numRef(), 1);

    Integers numbers;
    addInts(numbers, {42});
    // A primitive comes out in a cell of its own with no deviant, and carries its equality
    // function, where an object's Ref has none.
    Ref const r = numbers.generic_back(kDeviant);
    EXPECT_EQ(static_cast<Integer const*>(r.value())->value(), 42);
    EXPECT_EQ(r.deviant(), Deviant());
    EXPECT_EQ(r.manager(), &Q5X::integerRefManager);
    EXPECT_EQ(r.equal(), &Q5X::integerEqual);
    // The value's address doubles as the address of its cell. The count of 1 is r alone, so the
    // storage has no share in the cell.
    auto const* cell = reinterpret_cast<Q5X::PrimitiveCell<Integer> const*>(r.value());
    EXPECT_EQ(cell->count, 1u);
    {
        Ref const copy = r;
        EXPECT_EQ(cell->count, 2u);
    }
    EXPECT_EQ(cell->count, 1u);

    ToolInfos infos;
    infos.generic_add(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "x")));
    Ref const info = infos.generic_front(kDeviant);
    EXPECT_EQ(info.manager(), &Q5X::externalToolInfoRefManager);
    EXPECT_EQ(info.equal(), &Q5X::externalToolInfoEqual);
}

TEST(MultiIndexPrimitives, RuntimeEqualAndAssignWorkElementWise)
{
    Integers x, y, z;
    addInts(x, {5, 5, 0, 0});
    addInts(y, {5, 5, 0, 0});
    // The same values as in x but in another order, so equality must fail: the second position
    // holds 0 against 5.
    addInts(z, {5, 0, 5, 0});
    EXPECT_TRUE(x.generic_equal(kDeviant, &y, kDeviant));
    EXPECT_FALSE(x.generic_equal(kDeviant, &z, kDeviant));
    z.generic_assign(kDeviant, &x, kDeviant);
    EXPECT_EQ(ints(z), (std::vector<int> {5, 5, 0, 0}));

    ToolInfos from, to;
    from.generic_add(kDeviant, Q5X::makePrimitiveRef(toolInfo("t", "x")));
    to.generic_add(kDeviant, Q5X::makePrimitiveRef(toolInfo("u", "y")));
    EXPECT_FALSE(to.generic_equal(kDeviant, &from, kDeviant));
    to.generic_assign(kDeviant, &from, kDeviant);
    EXPECT_TRUE(to.generic_equal(kDeviant, &from, kDeviant));
    EXPECT_EQ(to.generic_size(kDeviant), 1);
}

// A copy takes up its source's container: each storage keeps its own count
// on every element, and the first change through either side gives that side
// a container of its own while the other keeps what both had.
TEST(MultiIndexSharing, ACopySharesUntilEitherSideChanges)
{
    struct Case {
        char const* name;
        std::vector<int> kept; // indexes into {a, b} left in the changed side, or 2 for c
        std::function<void(Stereotypes&, TestStereotype& c)> op;
    };
    Case const cases[] = {
        {"add", {0, 1, 2}, [](Stereotypes& s, TestStereotype& c) { s.generic_add(kDeviant, objectRef(c)); }},
        {"addFront", {2, 0, 1}, [](Stereotypes& s, TestStereotype& c) { s.generic_addFront(kDeviant, objectRef(c)); }},
        {"insertAt", {0, 2, 1},
            [](Stereotypes& s, TestStereotype& c) { s.generic_insertAt(kDeviant, 1, objectRef(c)); }},
        {"replaceAt", {0, 2},
            [](Stereotypes& s, TestStereotype& c) { s.generic_replaceAt(kDeviant, 1, objectRef(c)); }},
        {"removeAt", {1}, [](Stereotypes& s, TestStereotype&) { s.generic_removeAt(kDeviant, 0); }},
        {"removeAll", {0},
            [](Stereotypes& s, TestStereotype&) {
                // The element to remove comes from s itself; its Ref holds the object until the
                // statement ends, so the object outlives its removal.
                EXPECT_EQ(s.generic_removeAll(kDeviant, s.generic_at(kDeviant, 1)), 1);
            }},
        {"popBack", {0}, [](Stereotypes& s, TestStereotype&) { s.generic_popBack(kDeviant); }},
        {"popFront", {1}, [](Stereotypes& s, TestStereotype&) { s.generic_popFront(kDeviant); }},
        {"clear", {}, [](Stereotypes& s, TestStereotype&) { s.generic_clear(kDeviant); }},
        {"erase", {1},
            [](Stereotypes& s, TestStereotype&) {
                SmartPtr<IteratorIntf> begin(s.generic_begin(kDeviant));
                SmartPtr<IteratorIntf> next(s.generic_erase(kDeviant, begin.get()));
            }},
    };
    for (bool changeTheCopy : {true, false}) {
        for (Case const& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (changeTheCopy ? " in the copy" : " in the source"));
            TestStereotype e[3];
            Stereotypes source;
            source.generic_add(kDeviant, objectRef(e[0]));
            source.generic_add(kDeviant, objectRef(e[1]));
            // On the heap, so that it can go before the source and the counts left by the source
            // alone can be checked.
            auto copy = std::make_unique<Stereotypes>();
            bool handled = false;
            copy->specialized_assign(kDeviant, &source, kDeviant, handled);
            ASSERT_TRUE(handled);
            EXPECT_TRUE(copy->sharesContainerWith(source));
            EXPECT_TRUE(copy->generic_equal(kDeviant, &source, kDeviant));
            // The container is shared but the references are not: source and copy each hold one.
            EXPECT_EQ(e[0].numRef(), 2);

            Stereotypes& changed = changeTheCopy ? *copy : source;
            Stereotypes& other = changeTheCopy ? source : *copy;
            k.op(changed, e[2]);
            EXPECT_FALSE(copy->sharesContainerWith(source));
            std::vector<void*> expected;
            for (int i : k.kept)
                expected.push_back(id(e[i]));
            EXPECT_EQ(order(changed), expected);
            EXPECT_EQ(order(other), (std::vector<void*> {id(e[0]), id(e[1])}));
            // One count per storage holding the element.
            for (int i = 0; i < 3; ++i) {
                // The unchanged side gives 1 to the first two objects, the changed side 1 to each
                // it kept. After removeAt, with kept {1}, that makes 1, 2 and 0; after add it
                // makes 2, 2 and 1.
                int const held = (i < 2 ? 1 : 0) + static_cast<int>(std::count(k.kept.begin(), k.kept.end(), i));
                EXPECT_EQ(e[i].numRef(), held) << i;
            }
            // With the copy gone, the third object is held just where the source was the changed
            // side and kept it.
            copy.reset();
            EXPECT_EQ(e[2].numRef(), changeTheCopy ? 0 : static_cast<int>(std::count(k.kept.begin(), k.kept.end(), 2)));
        }
    }

    // Either side may go first; an empty source leaves no container behind.
    TestStereotype a;
    auto source = std::make_unique<Stereotypes>();
    source->generic_add(kDeviant, objectRef(a));
    Stereotypes copy, fromEmpty;
    copy.generic_assign(kDeviant, source.get(), kDeviant);
    EXPECT_TRUE(copy.sharesContainerWith(*source));
    // The copy's own reference keeps a at 1, and the container lives on with the copy.
    source.reset();
    EXPECT_EQ(a.numRef(), 1);
    EXPECT_EQ(order(copy), (std::vector<void*> {id(a)}));
    Stereotypes emptied;
    emptied.generic_add(kDeviant, objectRef(a));
    emptied.generic_clear(kDeviant);
    fromEmpty.generic_assign(kDeviant, &emptied, kDeviant);
    EXPECT_FALSE(fromEmpty.hasContainer());
}

// An iterator walks a container only its own storage changes: a walked
// storage is copied, not taken up, and one that is taken up is copied for
// itself before it hands out an iterator.
TEST(MultiIndexSharing, IteratorsWalkAContainerOfTheirOwnStorage)
{
    TestStereotype a, b, c;
    Stereotypes walked;
    walked.generic_add(kDeviant, objectRef(a));
    walked.generic_add(kDeviant, objectRef(b));
    Stereotypes copy;
    {
        // While second lives, the assignment gives copy a container of its own. The popBack on
        // copy therefore leaves b in walked, and second can still erase it.
        SmartPtr<IteratorIntf> second(advanced(walked.generic_begin(kDeviant), 1));
        copy.generic_assign(kDeviant, &walked, kDeviant);
        EXPECT_FALSE(copy.sharesContainerWith(walked));
        copy.generic_popBack(kDeviant);
        SmartPtr<IteratorIntf> next(walked.generic_erase(kDeviant, second.get()));
        EXPECT_EQ(order(walked), (std::vector<void*> {id(a)}));
    }

    // The iterators went with the block, so the container can be shared again.
    Stereotypes taken;
    taken.generic_assign(kDeviant, &walked, kDeviant);
    ASSERT_TRUE(taken.sharesContainerWith(walked));
    // Asking for begin splits taken off first. Adding c to walked then does not reach it, and
    // begin arrives at the end after one step.
    SmartPtr<IteratorIntf> begin(taken.generic_begin(kDeviant));
    EXPECT_FALSE(taken.sharesContainerWith(walked));
    walked.generic_add(kDeviant, objectRef(c));
    SmartPtr<IteratorIntf> end(taken.generic_end(kDeviant));
    EXPECT_EQ(begin->generic_current(kDeviant).value(), id(a));
    begin->generic_next(kDeviant);
    EXPECT_TRUE(begin->generic_isEqual(end.get()));

    // An iterator over a container its storage has let go of since is refused.
    SmartPtr<IteratorIntf> stale(walked.generic_begin(kDeviant));
    // walked, holding a and c, takes over the single a of copy and lets its old container go.
    // stale still reads a from that container but no longer belongs to walked's content, so erase
    // refuses it and changes nothing.
    walked.generic_assign(kDeviant, &copy, kDeviant);
    EXPECT_EQ(raisedText([&] { walked.generic_erase(kDeviant, stale.get()); }), failure(kOutOfBounds, kRefsSource, 335));
    EXPECT_EQ(stale->generic_current(kDeviant).value(), id(a));
    EXPECT_EQ(order(walked), (std::vector<void*> {id(a)}));
}

} // namespace multiindex_storage_test
