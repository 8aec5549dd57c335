// The runtime's views over objects: deviant views, association and subset
// views, property proxies, the empty view, the counting base of views and
// the class-object views built on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Q5X/GenericViews.h"
#include "Q5X/standin/Models.h"
#include "Q5X/standin/StereotypeObjects.h"
#include "ViewTestObjects.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "RaisedText.h"

namespace views_test {

using testsupport::expectRaises;

using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::Object;
using Q5X::Sequence;
using Q5X::SequenceRef;
using Q5X::Generic::SequenceIntf;
using Q5X::Generic::SmartPtr;
using viewtest::createHolder;
using viewtest::gCalls;
using viewtest::Holder;
using viewtest::HolderImpl;
using viewtest::HolderIntf;
using viewtest::HolderState;
using viewtest::impl;
using viewtest::kItems;
using viewtest::kLinks;
using viewtest::kOwner;
using viewtest::kPartner;
using viewtest::refOf;

// Carries the holder's own deviant along, so the result refers to the same object in the same
// deviant.
ClassObject asClassObject(Holder const& h) { return ClassObject(h.get(), h.getDeviant()); }

// The objects of one sequence in d, in order.
std::vector<void*> elementsOf(SequenceRef const& s, Deviant d)
{
    std::vector<void*> out;
    // The smart pointers release both iterators on return, also when a step in the loop raises.
    SmartPtr<Q5X::Generic::IteratorIntf> it(s->generic_begin(d));
    SmartPtr<Q5X::Generic::IteratorIntf> end(s->generic_end(d));
    for (; !it->generic_isEqual(end.get()); it->generic_next(d))
        out.push_back(it->generic_current(d).value());
    return out;
}

// Goes through ReferenceCountingIntf because an object with several bases can have a different
// address for each of them. Comparing with what the iterators return works only if both sides
// start from the same base.
void* idOf(Holder const& h) { return static_cast<Q5X::ReferenceCountingIntf*>(h.get()); }

// A model with a child deviant and three holders made in the root. Every
// test ends with the model destroyed and no holder or state left.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The call counters are global, so without this reset a test would also see the calls of
        // the tests before it.
        gCalls = {};
        a = createHolder(model, root);
        b = createHolder(model, root);
        c = createHolder(model, root);
    }
    void TearDown() override
    {
        // Unlike locals of a test, these handles are members and still hold counts here. They have
        // to go before the live holders are compared, and they go before their model does.
        a = b = c = Holder();
        model->destroyModel();
        EXPECT_EQ(HolderImpl::sLive, fHoldersBefore);
        EXPECT_EQ(HolderState::sLive, fStatesBefore);
    }

    // The storage of a property as a state holds it, below every view.
    int storedSize(Holder const& h, Deviant d) { return impl(h)->readState(d)->items().generic_size(d); }
    // Works through the view that the object hands out, whereas storedSize looks at the state
    // beneath it. Comparing both shows where a change really landed.
    Sequence<ClassObject> itemsView(Holder const& h, Deviant d) { return Sequence<ClassObject>(h->getItems(d)); }
    // Wraps the plain items or links view of h so that changes also maintain the property
    // oppositeId on the other object.
    Sequence<ClassObject> association(Holder const& h, Deviant d, unsigned id, unsigned oppositeId)
    {
        // Two properties are supported: anything other than kItems is taken as kLinks.
        SequenceRef const inner = id == kItems ? h->getItems(d) : h->getLinks(d);
        return Q5X::makeAssociationSequence<ClassObject>(inner, oppositeId, Object(h.get(), d),
                                                         &HolderIntf::sIntrospectiveMethods);
    }

    int const fHoldersBefore = HolderImpl::sLive;
    int const fStatesBefore = HolderState::sLive;
    Model model = standin::createModel(true);
    Deviant root = model->getRootDeviant();
    Deviant child = model->createDeviant(false);
    Holder a, b, c;
};

// --- deviant views ---

TEST_F(ViewsTest, DeviantViewFollowsCopyOnWriteInsteadOfKeepingTheStorage)
{
    itemsView(a, root).append(asClassObject(b));
    // Created while the child still reads through the root. The view is used again after the child
    // has its own state, which would show if it had held on to the root's storage.
    Sequence<ClassObject> const view = itemsView(a, child);
    EXPECT_EQ(view.size(), 1); // read through the root's state

    // Another path writes in the child: the child gets its own copy.
    a->setOnlyPartner(child, asClassObject(c));
    // Must land in the child's new copy, which has taken over b: two entries there, and still one
    // in the root.
    view.append(asClassObject(c));
    EXPECT_EQ(view.size(), 2);
    EXPECT_EQ(storedSize(a, child), 2);
    EXPECT_EQ(storedSize(a, root), 1);

    // A root change no longer shows through the child's view.
    itemsView(a, root).remove(asClassObject(b));
    EXPECT_EQ(view.size(), 2);
    // A plain deviant view changes its own side and does not touch opposite ends.
    EXPECT_EQ(gCalls.getOnlyMulti, 0);
}

TEST_F(ViewsTest, DeviantViewReadsWithoutCopyingAndWritesThroughTheWriteState)
{
    itemsView(a, root).append(asClassObject(b));
    Sequence<ClassObject> const view = itemsView(a, child);
    EXPECT_EQ(view.size(), 1);
    EXPECT_FALSE(view.empty());
    EXPECT_TRUE(view.contains(asClassObject(b)));
    EXPECT_EQ(elementsOf(view, child), std::vector<void*>{idOf(b)});
    // Placed after the four kinds of read and before the first write, so it proves that size,
    // empty, contains and iteration leave the child without a state of its own.
    EXPECT_EQ(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);

    // The first write gives the child a copy holding b, and the removal then happens in that copy:
    // 0 entries in the child, 1 left in the root.
    view.remove(asClassObject(b));
    EXPECT_NE(child.getStateOfObject(a.get()), Deviant::FallbackToRoot);
    EXPECT_EQ(storedSize(a, child), 0);
    EXPECT_EQ(storedSize(a, root), 1);
}

TEST_F(ViewsTest, DeviantViewCountsItsOwnerAndItself)
{
    int const before = a->numRef();
    {
        Sequence<ClassObject> const view = itemsView(a, root);
        EXPECT_EQ(view->numRef(), 1);
        // The view keeps its owner alive with one count and gives it back when the last handle to
        // the view goes.
        EXPECT_EQ(a->numRef(), before + 1);
    }
    EXPECT_EQ(a->numRef(), before);
}

TEST_F(ViewsTest, DuplicateAppendAndAbsentRemovalChangeNothing)
{
    Sequence<ClassObject> const view = itemsView(a, root);
    view.append(asClassObject(b));
    // Taken after the first append, so an unchanged count proves that the repeated one took no
    // further reference to b.
    int const count = b->numRef();
    view.append(asClassObject(b));
    EXPECT_EQ(view.size(), 1);
    EXPECT_EQ(b->numRef(), count);
    EXPECT_EQ(view.remove(asClassObject(c)), 0);
    EXPECT_EQ(view.size(), 1);
}

TEST_F(ViewsTest, DeviantViewOverAStateRaisesInsteadOfRecursing)
{
    HolderState* state = impl(a)->readState(root);
    // Building a view over a state instead of an object succeeds; using it is what raises, both
    // for a read and for a write.
    SequenceRef const view(new Q5X::GenericDeviantSequence(static_cast<Q5X::NSInterface::ObjectIntf*>(state), root,
                                                            &HolderIntf::sIntrospectiveMethods, kItems),
                           root);
    expectRaises([&] { view.size(); }, "Internal Error");
    expectRaises([&] { view.clear(); }, "Internal Error");
}

// --- association views ---

TEST_F(ViewsTest, AssociationViewKeepsASingleOppositeEnd)
{
    Sequence<ClassObject> const items = association(a, root, kItems, kOwner);
    // The cast is unchecked and holds because makeAssociationSequence builds this very type;
    // isSingle belongs to the association view, not to the general sequence interface.
    auto const* view = static_cast<Q5X::GenericAssociationSequence const*>(items.get());
    EXPECT_TRUE(view->isSingle());

    items.append(asClassObject(b));
    // The second append of the same object must leave one entry and an owner that still names a.
    items.append(asClassObject(b));
    EXPECT_EQ(items.size(), 1);
    EXPECT_EQ(b->getOwner(root).get(), a.get());

    EXPECT_EQ(items.remove(asClassObject(b)), 1);
    EXPECT_EQ(b->getOwner(root).get(), nullptr);
}

// One-sided writes put the two ends out of step on purpose. The opposite end may be cleared only
// if the element was really removed and its owner still is the owner of this view; otherwise a
// link that belongs to another object would be lost.
TEST_F(ViewsTest, AssociationViewClearsASingleEndOnlyWhenRemovedAndStillNamingTheOwner)
{
    Sequence<ClassObject> const items = association(a, root, kItems, kOwner);

    // b is not in a's items but names a: removing it leaves it alone.
    b->setOnlyOwner(root, asClassObject(a));
    EXPECT_EQ(items.remove(asClassObject(b)), 0);
    EXPECT_EQ(b->getOwner(root).get(), a.get());

    // c is in a's items but names b: removing it leaves that end alone.
    itemsView(a, root).append(asClassObject(c));
    c->setOnlyOwner(root, asClassObject(b));
    EXPECT_EQ(items.remove(asClassObject(c)), 1);
    EXPECT_EQ(c->getOwner(root).get(), b.get());
}

TEST_F(ViewsTest, AssociationViewClearAndPositionalRemovalsClearEveryOppositeEnd)
{
    Sequence<ClassObject> const items = association(a, root, kItems, kOwner);
    items.append(asClassObject(b));
    items.append(asClassObject(c));
    items.clear();
    EXPECT_EQ(items.size(), 0);
    EXPECT_EQ(b->getOwner(root).get(), nullptr);
    EXPECT_EQ(c->getOwner(root).get(), nullptr);

    items.append(asClassObject(b));
    items.append(asClassObject(c));
    // With b and c in that order, popBack takes out c and removeAt(0) then takes out b. Removal by
    // position names no object, so the view has to find the element itself to clear its owner.
    items->generic_popBack(root);
    items->generic_removeAt(root, 0);
    EXPECT_EQ(b->getOwner(root).get(), nullptr);
    EXPECT_EQ(c->getOwner(root).get(), nullptr);
}

TEST_F(ViewsTest, AssociationViewKeepsAMultiValuedOppositeEnd)
{
    // The property is its own opposite here: appending b to the links of a also puts a into the
    // links of b.
    Sequence<ClassObject> const links = association(a, root, kLinks, kLinks);
    // Decides how the other side is kept: a multi-valued end gains and loses one entry, where a
    // single one is set or cleared.
    EXPECT_FALSE(static_cast<Q5X::GenericAssociationSequence const*>(links.get())->isSingle());

    links.append(asClassObject(b));
    links.append(asClassObject(c));
    EXPECT_EQ(elementsOf(b->getLinks(root), root), std::vector<void*>{idOf(a)});
    EXPECT_GT(gCalls.getOnlyMulti, 0); // the opposite end is changed one-sidedly

    EXPECT_EQ(links.remove(asClassObject(b)), 1);
    EXPECT_TRUE(elementsOf(b->getLinks(root), root).empty());
    links.clear();
    EXPECT_TRUE(elementsOf(c->getLinks(root), root).empty());
}

TEST_F(ViewsTest, AssociationViewChangesTheInnerSequenceInTheCallersDeviant)
{
    Sequence<ClassObject> const items = association(a, child, kItems, kOwner);
    // One append through the child's view must write both ends in the child: a's items there hold
    // one entry and b's owner is a, while the root shows neither.
    items.append(asClassObject(b));
    EXPECT_EQ(storedSize(a, child), 1);
    EXPECT_EQ(storedSize(a, root), 0);
    EXPECT_EQ(b->getOwner(child).get(), a.get());
    EXPECT_EQ(b->getOwner(root).get(), nullptr);
}

TEST_F(ViewsTest, SingleFlagIsReadFromTheOppositeRecordOnEveryCall)
{
    // A reference into the shared table, not a copy. The flag set below has to be cleared again,
    // or later tests would find the owner property multi-valued.
    Q5X::MetaPropertyDescription& record = viewtest::table::gRecords[kOwner];
    // Builds a new view on each call, so a changed flag can only be noticed if the record is read
    // anew and not remembered from the first time.
    auto singleOf = [&] {
        Sequence<ClassObject> const v = association(a, root, kItems, kOwner);
        return static_cast<Q5X::GenericAssociationSequence const*>(v.get())->isSingle();
    };
    EXPECT_TRUE(singleOf());
    record.flags |= Q5X::kPropertyMultiValued;
    EXPECT_FALSE(singleOf());
    record.flags &= ~Q5X::kPropertyMultiValued;

    // Copied so that clearing the pointer leaves the static table untouched for other tests.
    Q5X::IntrospectiveMethods noRecords = HolderIntf::sIntrospectiveMethods;
    noRecords.properties = nullptr;
    auto const withoutRecords = [&] {
        Q5X::makeAssociationSequence<ClassObject>(a->getItems(root), kOwner, Object(a.get(), root), &noRecords);
    };
    // The missing record is reported when the view is made, before any element is added or
    // removed.
    expectRaises(withoutRecords, "opposite end has no property record");
}

// --- subset views ---

TEST_F(ViewsTest, SubsetViewForwardsAndNeverWritesASuperset)
{
    Sequence<ClassObject> const subset(new Q5X::GenericSubsetSequence(asClassObject(a), a->getItems(root).pointer()),
                                       root);
    auto* view = static_cast<Q5X::GenericSubsetSequence*>(subset.get());
    // Registering a superset just records it. The append below must reach the items and leave the
    // links, the registered superset, empty.
    view->addSuperset(&HolderIntf::sIntrospectiveMethods, kLinks);
    ASSERT_EQ(view->supersets().size(), 1u);
    EXPECT_EQ(view->supersets()[0].id, kLinks);

    subset.append(asClassObject(b));
    EXPECT_EQ(storedSize(a, root), 1);
    EXPECT_TRUE(elementsOf(a->getLinks(root), root).empty());
    EXPECT_EQ(subset.remove(asClassObject(b)), 1);
    EXPECT_EQ(storedSize(a, root), 0);
}

// --- property proxies ---

TEST_F(ViewsTest, PropertyProxyShowsTheValueWhateverTheLowerBound)
{
    // Both bounds must behave alike: an unset property reads as an empty sequence even when at
    // least one value is demanded.
    for (int lowerBound : {0, 1}) {
        Sequence<ClassObject> const proxy =
            Q5X::makePropertyToSequenceProxy<ClassObject>(a.get(), root, kPartner, lowerBound);
        EXPECT_EQ(proxy.size(), 0) << lowerBound;
        EXPECT_TRUE(proxy.empty());
        EXPECT_TRUE(elementsOf(proxy, root).empty());
        // Set after the proxy was made and already read as empty, so the proxy has to ask the
        // property afresh on each access.
        a->setOnlyPartner(root, asClassObject(b));
        EXPECT_EQ(elementsOf(proxy, root), std::vector<void*>{idOf(b)});
        EXPECT_EQ(proxy->generic_at(root, 0).value(), idOf(b));
        // Leaves the property unset, because the next pass begins by expecting an empty proxy.
        a->removeOnlyPartner(root);
    }
    // The proxy judges emptiness from the value it reads and does not call the separate query for
    // presence.
    EXPECT_EQ(gCalls.has, 0);
}

TEST_F(ViewsTest, PropertyProxyRemovesAndAddsOneSidedly)
{
    Sequence<ClassObject> const proxy = Q5X::makePropertyToSequenceProxy<ClassObject>(a.get(), root, kPartner, 1);
    proxy.append(asClassObject(b));
    EXPECT_EQ(gCalls.setOnly, 1);
    EXPECT_EQ(a->getPartner(root).get(), b.get());

    proxy.append(asClassObject(b)); // the value it holds: nothing happens
    EXPECT_EQ(gCalls.setOnly, 1);
    // The proxy does not replace a value silently: b has to be removed before c can be added.
    expectRaises([&] { proxy.append(asClassObject(c)); }, "property already holds a value");

    // Removing an object the property does not hold answers 0 and must not reach the holder, as
    // the unchanged counter shows.
    EXPECT_EQ(proxy.remove(asClassObject(c)), 0);
    EXPECT_EQ(gCalls.removeOnly, 0);
    EXPECT_EQ(proxy.remove(asClassObject(b)), 1);
    EXPECT_EQ(gCalls.removeOnly, 1);
    EXPECT_EQ(a->getPartner(root).get(), nullptr);

    proxy.clear(); // nothing to remove
    EXPECT_EQ(gCalls.removeOnly, 1);
    // Set directly on the holder, so the clear that follows has a value to remove and brings the
    // removals to two.
    a->setOnlyPartner(root, asClassObject(c));
    proxy.clear();
    EXPECT_EQ(gCalls.removeOnly, 2);
    EXPECT_EQ(a->getPartner(root).get(), nullptr);
}

// --- the empty view and the counting base ---

TEST(EmptySequenceTest, IsEmptyAndSilentButTakesNoAdditions)
{
    SequenceRef const empty(new Q5X::GenericEmptySequence(), Deviant());
    Deviant const d;
    EXPECT_EQ(empty.size(), 0);
    EXPECT_TRUE(empty.empty());
    // Removing and clearing are silent because nothing has to change; adding and positional access
    // raise because they could not be honoured.
    EXPECT_EQ(empty->generic_removeAll(d, Q5X::Generic::Ref()), 0);
    empty.clear();
    SmartPtr<Q5X::Generic::IteratorIntf> begin(empty->generic_begin(d));
    SmartPtr<Q5X::Generic::IteratorIntf> end(empty->generic_end(d));
    EXPECT_TRUE(begin->generic_isEqual(end.get()));
    expectRaises([&] { empty->generic_add(d, Q5X::Generic::Ref()); }, "does not support add");
    expectRaises([&] { empty->generic_at(d, 0); }, "sequence index out of bounds");
}

TEST(SequenceProxyTest, CountsFromZeroAndReportsCountsBelowZero)
{
    // Held by a plain pointer, since a counting handle would raise the count that must be seen at
    // 0.
    auto* view = new Q5X::GenericEmptySequence();
    EXPECT_EQ(view->numRef(), 0);
    // The count goes from 0 to -1 and is then reported. Deletion belongs to the step from 1 to 0,
    // so the object is still there to be examined.
    expectRaises([&] { view->decRef(); },
                 "Assertion failed: Internal assertion without a message detected! Please fix me asap at "
                 "q5x/kernel/containers/sequence/SequenceProxy:35: ");
    EXPECT_EQ(view->numRef(), -1); // kept, not deleted
    // Once below zero, the count refuses to rise as well and stays at -1, so the object cannot
    // come back into use unnoticed.
    expectRaises([&] { view->incRef(); }, "q5x/kernel/containers/sequence/SequenceProxy:26: ");
    EXPECT_EQ(view->numRef(), -1);
    // No release will delete this view any more, so the test does it.
    delete view;
}

TEST_F(ViewsTest, LastReleaseDeletesAView)
{
    int const before = a->numRef();
    auto* view = new Q5X::GenericDeviantSequence(a.get(), root, &HolderIntf::sIntrospectiveMethods, kItems);
    view->incRef();
    view->incRef();
    view->decRef();
    // The count went from 2 to 1, so the view still exists and still holds its one count on the
    // owner.
    EXPECT_EQ(a->numRef(), before + 1);
    view->decRef(); // 1 to 0: the view goes and releases its owner
    EXPECT_EQ(a->numRef(), before);
}

// --- class-object views ---

TEST_F(ViewsTest, StereotypeAndToolInfoViewsAreDeviantViewsOverTheObject)
{
    Q5X::StereotypeObject const s = standin::createStereotypeObject(model, root);
    // The object was made in the root, but the append goes through the child's view: the child
    // sees one entry and the root none, as with the items view.
    a->getAppliedStereotypeInstances(child).append(s);
    EXPECT_EQ(a->getAppliedStereotypeInstancesWithoutAssociation(child).size(), 1);
    EXPECT_EQ(a->getAppliedStereotypeInstances(root).size(), 0);
    EXPECT_TRUE(a->hasAppliedStereotypeInstances(child));

    SequenceRef const tools = a->getExternalToolInfos(child);
    tools->generic_add(child, Q5X::makePrimitiveRef(Q5X::ExternalToolInfo{"tool", "info"}));
    // Two separate refs with equal contents: they count as duplicates by value, so one entry
    // remains.
    tools->generic_add(child, Q5X::makePrimitiveRef(Q5X::ExternalToolInfo{"tool", "info"}));
    EXPECT_EQ(a->getExternalToolInfosWithoutAssociation(child).size(), 1);
    EXPECT_EQ(a->getExternalToolInfos(root).size(), 0);
}

TEST_F(ViewsTest, ContaineesAreTheStereotypesAndRemovingAnythingElseIsSilent)
{
    Q5X::StereotypeObject const s1 = standin::createStereotypeObject(model, root);
    Q5X::StereotypeObject const s2 = standin::createStereotypeObject(model, root);
    a->getAppliedStereotypeInstances(root).append(s1);
    a->getAppliedStereotypeInstances(root).append(s2);

    Sequence<ClassObject> const containees = a->getContaineeQ5Xs(root);
    EXPECT_EQ(elementsOf(containees, root),
              (std::vector<void*>{static_cast<Q5X::ReferenceCountingIntf*>(s1.get()),
                                  static_cast<Q5X::ReferenceCountingIntf*>(s2.get())}));
    // A holder is a class object but no stereotype, so it cannot be among the containees; the
    // removal answers 0 and does not raise.
    EXPECT_EQ(containees.remove(asClassObject(b)), 0);
    // Even an object that is already a containee is refused, because this view offers no adding at
    // all. Additions go through getAppliedStereotypeInstances.
    expectRaises([&] { containees.append(ClassObject(s1)); }, "does not support add");

    // Removal does reach the sequence beneath: taking s1 out here leaves one applied stereotype,
    // and the clear below takes out the other.
    EXPECT_EQ(a->getContaineeQ5XsWithoutAssociation(root).remove(ClassObject(s1)), 1);
    EXPECT_EQ(a->getAppliedStereotypeInstances(root).size(), 1);
    containees.clear();
    EXPECT_EQ(a->getAppliedStereotypeInstances(root).size(), 0);
}

} // namespace views_test
