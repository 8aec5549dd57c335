// Filtered and combined views (derived unions): what they show, where their
// removals land, clearing, and what deleting them releases.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Q5X/GenericViews.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/standin/Models.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "ViewTestObjects.h"
#include "kernel/containers/sequence/GenericCombinedSequence.h"
#include "RaisedText.h"

namespace unions_test {

using testsupport::expectRaises;

using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::Sequence;
using Q5X::SequenceRef;
using Q5X::StereotypeObject;
using Q5X::combined_sequence_internal::GenericCombinedSequence;
using Q5X::filtered_sequence_internal::GenericFilter;
using Q5X::filtered_sequence_internal::GenericFilteredSequence;
using Q5X::filtered_sequence_internal::GenericFilterTable;
using Q5X::Generic::Ref;
using Q5X::Generic::SmartPtr;
using viewtest::createHolder;
using viewtest::Holder;

// --- test converter tables: stereotypes only, and everything ---

int gFunctorsFreed = 0;
// Raised by stereotypesOnlyBack alone, so a view that uses kEverything leaves it as it is.
int gBackConversions = 0;

struct Functor {};
// The table passes functors around as void*. The cast back to the type that filterOf allocated is
// needed for a valid delete.
void freeFunctor(void* f)
{
    ++gFunctorsFreed;
    delete static_cast<Functor*>(f);
}

// A null Ref tells the view to skip the element. The test for a null object comes first, because
// the cast is a call on that object. A match is handed back unchanged, so it keeps its identity.
Ref stereotypesOnly(void*, Ref const& r)
{
    auto* counted = r.object();
    if (!counted || !counted->cast(Q5X::NSInterface::StereotypeObjectIntf::classInfo()))
        return Ref();
    return r;
}
// The way back, from an object given to the view to one its source can take. It filters by the
// same rule, and counts its calls so that a test can tell the view came through here.
Ref stereotypesOnlyBack(void* f, Ref const& r)
{
    ++gBackConversions;
    return stereotypesOnly(f, r);
}
Ref everything(void*, Ref const& r) { return r; }

// Filters keep a pointer to their table, so the tables are globals that outlive the views.
GenericFilterTable const kStereotypes{&freeFunctor, &stereotypesOnly, &stereotypesOnlyBack, 1};
GenericFilterTable const kEverything{&freeFunctor, &everything, &everything, 1};

// Each call allocates a new functor that the receiving view must free through the table. A filter
// therefore belongs to one view; handing it to two would free the functor twice.
GenericFilter filterOf(GenericFilterTable const& table) { return {&table, new Functor()}; }

// The address of an object as void* can depend on the base it is viewed through. Going through
// ReferenceCountingIntf first gives the address that a Ref's value() is compared with.
void* idOf(Q5X::NSInterface::ClassObjectIntf* o) { return static_cast<Q5X::ReferenceCountingIntf*>(o); }

// Collects identities in iteration order. The end iterator is fetched once, so the sequence must
// not change during the walk. The smart pointers release both iterators.
std::vector<void*> elementsOf(Q5X::Generic::SequenceIntf const* s, Deviant d)
{
    std::vector<void*> out;
    SmartPtr<Q5X::Generic::IteratorIntf> it(s->generic_begin(d));
    SmartPtr<Q5X::Generic::IteratorIntf> end(s->generic_end(d));
    for (; !it->generic_isEqual(end.get()); it->generic_next(d))
        out.push_back(it->generic_current(d).value());
    return out;
}

// Two parts in root: stereotypes s1, s2 in a storage that takes only
// stereotypes, and plain objects p1, p2 with stereotype s3 in between in a
// storage of class objects.
class UnionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counters are globals, so each test starts them again from zero.
        gFunctorsFreed = gBackConversions = 0;
        s1 = standin::createStereotypeObject(model, root);
        s2 = standin::createStereotypeObject(model, root);
        s3 = standin::createStereotypeObject(model, root);
        p1 = createHolder(model, root);
        p2 = createHolder(model, root);
        stereotypes.append(s1);
        stereotypes.append(s2);
        objects.append(plain(p1));
        objects.append(ClassObject(s3));
        objects.append(plain(p2));
    }
    // The storages and handles let go of their objects before the model is destroyed. By now the
    // views local to the test body are gone too, so a stereotype still alive would mean that a
    // reference was left behind.
    void TearDown() override
    {
        stereotypes.clear();
        objects.clear();
        s1 = s2 = s3 = StereotypeObject();
        p1 = p2 = Holder();
        model->destroyModel();
        EXPECT_EQ(standin::liveStereotypeObjects(), fStereotypesBefore);
    }

    // Wraps a holder together with its own deviant as the class object that the sequences take.
    static ClassObject plain(Holder const& h) { return ClassObject(h.get(), h.getDeviant()); }

    // The union [stereotypes | objects], as a union getter builds it.
    Sequence<ClassObject> makeUnion()
    {
        // The handle takes the new sequence before parts are added, so it is already owned if a
        // later step raises.
        auto* combined = new GenericCombinedSequence();
        Sequence<ClassObject> const result(combined, root);
        combined->reserveParts(2);
        combined->appendPart(new GenericFilteredSequence(stereotypes, filterOf(kStereotypes)));
        combined->appendPart(new GenericFilteredSequence(objects, filterOf(kEverything)));
        return result;
    }

    // Declaration order matters from here on: the live count is read before the model exists, root
    // comes from the model, and the sequences point at storages declared above them.
    int const fStereotypesBefore = standin::liveStereotypeObjects();
    Model model = standin::createModel(false);
    Deviant root = model->getRootDeviant();
    Q5X::MultiIndexImpl<StereotypeObject> stereotypeStorage;
    Q5X::MultiIndexImpl<ClassObject> objectStorage;
    Sequence<StereotypeObject> stereotypes{&stereotypeStorage, root};
    Sequence<ClassObject> objects{&objectStorage, root};
    StereotypeObject s1, s2, s3;
    Holder p1, p2;
};

TEST_F(UnionsTest, FilteredViewShowsItsSourceInOrderSkippingWhatConvertsToNull)
{
    // Of p1, s3 and p2 just s3 converts to something. Size and positions are those of the view: s3
    // is at index 0 here, though it is at index 1 in the source.
    Sequence<ClassObject> const view(new GenericFilteredSequence(objects, filterOf(kStereotypes)), root);
    EXPECT_EQ(elementsOf(view.get(), root), std::vector<void*>{idOf(s3.get())});
    EXPECT_EQ(view.size(), 1);
    EXPECT_FALSE(view.empty());
    EXPECT_EQ(view->generic_at(root, 0).value(), idOf(s3.get()));
    EXPECT_EQ(view->generic_back(root).value(), idOf(s3.get()));
    EXPECT_TRUE(view.contains(ClassObject(s3)));
    // The source does hold p1, but the view must not admit to an element it hides.
    EXPECT_FALSE(view.contains(plain(p1)));
}

TEST_F(UnionsTest, CombinedViewShowsItsPartsOneAfterTheOther)
{
    Sequence<ClassObject> const u = makeUnion();
    std::vector<void*> const expected{idOf(s1.get()), idOf(s2.get()), idOf(p1.get()), idOf(s3.get()),
                                      idOf(p2.get())};
    EXPECT_EQ(elementsOf(u.get(), root), expected);
    ASSERT_EQ(u.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(u->generic_at(root, i).value(), expected[i]) << i;
    EXPECT_EQ(u->generic_front(root).value(), expected.front());
    EXPECT_EQ(u->generic_back(root).value(), expected.back());
    // The five elements have indices 0 to 4, so 5 is the first one out of range.
    expectRaises([&] { u->generic_at(root, 5); }, "sequence index out of bounds");

    // Copies of an iterator advance on their own.
    SmartPtr<Q5X::Generic::IteratorIntf> it(u->generic_begin(root));
    // Two steps from s1 lead over s2 to p1, across the border between the parts. The copy then
    // goes on to s3, while the original must stay on p1.
    it->generic_next(root);
    it->generic_next(root);
    SmartPtr<Q5X::Generic::IteratorIntf> copy(it->generic_clone());
    copy->generic_next(root);
    EXPECT_EQ(it->generic_current(root).value(), idOf(p1.get()));
    EXPECT_EQ(copy->generic_current(root).value(), idOf(s3.get()));
}

TEST_F(UnionsTest, EmptyPartsAreSteppedOver)
{
    // Leaves the union with an empty part on either side of the one that shows s3, so both finding
    // the first element and reaching the end must cross an empty part.
    stereotypes.clear();
    Q5X::MultiIndexImpl<ClassObject> emptyStorage;
    auto* combined = new GenericCombinedSequence();
    Sequence<ClassObject> const u(combined, root);
    combined->appendPart(new GenericFilteredSequence(stereotypes, filterOf(kStereotypes)));
    combined->appendPart(new GenericFilteredSequence(objects, filterOf(kStereotypes)));
    Sequence<ClassObject> const empty(&emptyStorage, root);
    combined->appendPart(new GenericFilteredSequence(empty, filterOf(kEverything)));
    EXPECT_EQ(elementsOf(u.get(), root), std::vector<void*>{idOf(s3.get())});

    // The source still holds p1 and p2, yet both convert to null. Emptiness has to follow from
    // what the view shows, not from the size of its source.
    objects.remove(ClassObject(s3));
    EXPECT_TRUE(u.empty());
    EXPECT_TRUE(elementsOf(u.get(), root).empty());
    expectRaises([&] { u->generic_front(root); }, "sequence is empty");
}

// Backwards from the end: elements that convert to null and empty parts are
// stepped over; before the first element the iterator stays where it is.
TEST_F(UnionsTest, StepsBackOverSkippedElementsAndEmptyParts)
{
    // The parts show s1 and s2, then nothing, then s3, with p1 and p2 hidden around s3.
    Q5X::MultiIndexImpl<ClassObject> emptyStorage;
    auto* combined = new GenericCombinedSequence();
    Sequence<ClassObject> const u(combined, root);
    combined->appendPart(new GenericFilteredSequence(stereotypes, filterOf(kStereotypes)));
    Sequence<ClassObject> const empty(&emptyStorage, root);
    combined->appendPart(new GenericFilteredSequence(empty, filterOf(kEverything)));
    combined->appendPart(new GenericFilteredSequence(objects, filterOf(kStereotypes)));

    SmartPtr<Q5X::Generic::IteratorIntf> const begin(u->generic_begin(root));
    SmartPtr<Q5X::Generic::IteratorIntf> const it(u->generic_end(root));
    std::vector<void*> seen;
    // The first step back passes p2 and lands on s3. The second passes p1 and the empty part and
    // lands on s2, the third on s1.
    for (int k = 0; k < 3; ++k) {
        it->generic_previous(root);
        seen.push_back(it->generic_current(root).value());
    }
    EXPECT_EQ(seen, (std::vector<void*>{idOf(s3.get()), idOf(s2.get()), idOf(s1.get())}));
    EXPECT_TRUE(it->generic_isEqual(begin.get()));
    it->generic_previous(root);
    EXPECT_TRUE(it->generic_isEqual(begin.get()));
    EXPECT_EQ(it->generic_current(root).value(), idOf(s1.get()));

    // And forwards again from there, to the end.
    it->generic_next(root);
    // After the step above to s2, this one crosses the empty part and the hidden p1 to reach s3.
    it->generic_next(root);
    EXPECT_EQ(it->generic_current(root).value(), idOf(s3.get()));
    // Only the hidden p2 is left, so this step must end at the end position, where reading the
    // current element raises.
    it->generic_next(root);
    SmartPtr<Q5X::Generic::IteratorIntf> const end(u->generic_end(root));
    EXPECT_TRUE(it->generic_isEqual(end.get()));
    expectRaises([&] { it->generic_current(root); }, "sequence index out of bounds");
}

TEST_F(UnionsTest, RemovalReachesThePartThatHoldsItAndSkipsPartsWhereItConvertsToNull)
{
    Sequence<ClassObject> const u = makeUnion();

    // The stereotype storage raises on a plain object: the view must never
    // hand it one.
    EXPECT_EQ(u.remove(plain(p1)), 1);
    EXPECT_EQ(objects.size(), 2);
    EXPECT_EQ(stereotypes.size(), 2);
    // Shows that the stereotype part was asked and turned p1 into null on the way back, which is
    // why its storage did not raise.
    EXPECT_GT(gBackConversions, 0);

    EXPECT_EQ(u.remove(ClassObject(s1)), 1);
    EXPECT_EQ(stereotypes.size(), 1);
    // s3 passes the first part's filter but is not in its storage, so the search has to go on to
    // the second part.
    EXPECT_EQ(u.remove(ClassObject(s3)), 1);
    EXPECT_EQ(objects.size(), 1);

    EXPECT_EQ(u.remove(ClassObject(s1)), 0); // absent: silent
    EXPECT_EQ(u.remove(ClassObject()), 0);
    // What remains is s2 in the first part and p2 in the second.
    EXPECT_EQ(u.size(), 2);
}

TEST_F(UnionsTest, ClearEmptiesEveryPartAndAdditionsRaise)
{
    Sequence<ClassObject> const u = makeUnion();
    // The refused append must leave the parts as they were; clear, by contrast, reaches through
    // the view into both sources, as the fixture's own handles show.
    expectRaises([&] { u.append(plain(p1)); }, "a union view does not support add");
    u.clear();
    EXPECT_EQ(stereotypes.size(), 0);
    EXPECT_EQ(objects.size(), 0);
    EXPECT_TRUE(u.empty());
}

TEST_F(UnionsTest, DeletingAUnionReleasesItsPartsSourcesAndFunctors)
{
    Holder const owner = createHolder(model, root);
    // A source on the heap with a count of its own lets the test watch the reference that the part
    // takes and gives back.
    SmartPtr<Q5X::Generic::SequenceIntf> const source(
        new Q5X::GenericSubsetSequence(plain(owner), SmartPtr<Q5X::Generic::SequenceIntf>(&objectStorage)));
    {
        auto* combined = new GenericCombinedSequence();
        Sequence<ClassObject> const u(combined, root);
        auto* part = new GenericFilteredSequence(Sequence<ClassObject>(source.get(), root), filterOf(kEverything));
        combined->appendPart(part);
        combined->appendPart(new GenericFilteredSequence(stereotypes, filterOf(kStereotypes)));
        // One reference is held by the local smart pointer and one by the part; the temporary
        // handle passed to the constructor is gone again.
        EXPECT_EQ(source->numRef(), 2);
        // The union holds the one reference. The raw pointer adds none, so it is valid just as
        // long as the union lives.
        EXPECT_EQ(part->numRef(), 1);
        EXPECT_NE(part->cachedBegin(), nullptr);
        EXPECT_NE(part->cachedEnd(), nullptr);
        // Kept for comparing addresses, not for use: the update replaces this iterator. The
        // addresses are sure to differ only if the new one is made while the old one still exists.
        Q5X::Generic::IteratorIntf const* oldBegin = part->cachedBegin();
        part->update_begin_end_cache(root);
        EXPECT_NE(part->cachedBegin(), oldBegin);
        EXPECT_EQ(gFunctorsFreed, 0);
    }
    EXPECT_EQ(source->numRef(), 1);
    // One functor for each of the two parts, freed when the union went out of scope.
    EXPECT_EQ(gFunctorsFreed, 2);
}

TEST_F(UnionsTest, ANullSourceRaisesAndFreesTheFunctor)
{
    // The constructor raises, so the view's destructor does not run. The functor must be freed all
    // the same, and exactly once.
    expectRaises([&] { GenericFilteredSequence view(Sequence<ClassObject>(), filterOf(kEverything)); },
                 "Cannot access NULL sequence");
    EXPECT_EQ(gFunctorsFreed, 1);
}

TEST_F(UnionsTest, APropertyProxyPartClearsItsProperty)
{
    Holder const owner = createHolder(model, root);
    // The single partner stands in as a sequence of one element, so the union shows it ahead of
    // p1, s3 and p2, four in all.
    owner->setOnlyPartner(root, ClassObject(s1));
    auto* combined = new GenericCombinedSequence();
    Sequence<ClassObject> const u(combined, root);
    combined->appendPart(new GenericFilteredSequence(
        Q5X::makePropertyToSequenceProxy<ClassObject>(owner.get(), root, viewtest::kPartner, 1),
        filterOf(kEverything)));
    combined->appendPart(new GenericFilteredSequence(objects, filterOf(kEverything)));

    EXPECT_EQ(u.size(), 4);
    // s1 is not in objects, so this removal has to land in the property and set it to null.
    EXPECT_EQ(u.remove(ClassObject(s1)), 1);
    EXPECT_EQ(owner->getPartner(root).get(), nullptr);
    // Fills the property again, so that the clear below has something to reset there as well as in
    // objects.
    owner->setOnlyPartner(root, ClassObject(s2));
    u.clear();
    EXPECT_EQ(owner->getPartner(root).get(), nullptr);
    EXPECT_EQ(objects.size(), 0);
}

} // namespace unions_test
