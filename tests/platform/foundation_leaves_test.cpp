// The foundation's leaf objects: created in a model, valid per deviant with
// a state of their own once written there, torn down with what they contain
// and detached from their container and model, freed with their last
// handle; Dependency clients and Domain roots as plain lists of the other
// end.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FoundationTestState.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/foundation/standin/LeafHooks.h"

namespace foundation_leaves_test {

using namespace foundationtest;
using Q5X::ClassObject;
using Q5X::Model;

// The test framework builds a new fixture for each test, so each one starts with its own model and
// shares no objects with the others.
class Leaves : public ::testing::Test {
public:
    Model model = standin::createModel(false);
    // Read from the model, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    Deviant d = model.getDeviant();

    // Asks the model's object list and not the object. A destroyed object can still be reached
    // through a handle, so being listed and being valid are checked separately.
    bool listed(ClassObject const& object) const { return model->getObjects(d).contains(object); }
};

TEST_F(Leaves, CreationJoinsTheModelUnderAFreshId)
{
    // The value is the class name as it appears at the end of the type name, and it also labels
    // the trace when a check fails.
    struct Case {
        char const* value;
        ClassObject (*create)(Model const&);
    };
    Case const cases[] = {
        {"Comment", [](Model const& m) { return ClassObject(fd::Comment::create(m)); }},
        {"Dependency", [](Model const& m) { return ClassObject(fd::Dependency::create(m)); }},
        {"ElementImport", [](Model const& m) { return ClassObject(fd::ElementImport::create(m)); }},
        {"PackageImport", [](Model const& m) { return ClassObject(fd::PackageImport::create(m)); }},
        {"NamespaceImport", [](Model const& m) { return ClassObject(fd::NamespaceImport::create(m)); }},
        {"Parameter", [](Model const& m) { return ClassObject(fd::Parameter::create(m)); }},
        {"ValueType", [](Model const& m) { return ClassObject(fd::ValueType::create(m)); }},
        {"Type", [](Model const& m) { return ClassObject(fd::Type::create(m)); }},
        {"ValueSpecification", [](Model const& m) { return ClassObject(fd::ValueSpecification::create(m)); }},
        {"Domain", [](Model const& m) { return ClassObject(fd::Domain::create(m)); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.value);
        // Two objects of the same class are made so that their ids can be compared. The other
        // checks use the first.
        ClassObject const first = c.create(model);
        ClassObject const second = c.create(model);
        EXPECT_TRUE(first.isValid());
        EXPECT_TRUE(listed(first));
        EXPECT_EQ(first->getModelQ5X(d).get(), model.get());
        EXPECT_EQ(first->getRootDeviant(), d);
        EXPECT_NE(first->getId().value(), second->getId().value());
        EXPECT_EQ(model->getObjectById(d, first->getId()).get(), first.get());
        // The flag puts Immutable in front of the class name and leaves the namespace alone:
        // Dependency gives Veltrane.metamodel.foundation.Dependency or
        // Veltrane.metamodel.foundation.ImmutableDependency.
        EXPECT_EQ(std::string(first->getVexoName(false)), std::string("Veltrane.metamodel.foundation.") + c.value);
        EXPECT_EQ(std::string(first->getVexoName(true)),
                  std::string("Veltrane.metamodel.foundation.Immutable") + c.value);
        // The model and object handles answered by the lookups above were temporaries and no
        // longer count here.
        EXPECT_EQ(first->numRef(), 2) << "the handle and the model's object list";
    }
    // An id passed in is used as it stands instead of a fresh one.
    EXPECT_EQ(fd::Comment::createWithId(model, 4711)->getId().value(), 4711);
}

TEST_F(Leaves, NothingIsCreatedThroughADeviantThatIsNotWritable)
{
    // Counted before the failing calls: an attempt that throws must not leave a half-made object
    // in the model's list.
    std::size_t const before = model->getObjects(d).size();
    standin::setReadOnly(d, true);
    EXPECT_THROW(fd::Comment::create(model), Q5X::Exception);
    EXPECT_THROW(fd::Domain::createWithId(model, 9), Q5X::Exception);
    // Made writable again before the list is counted and before the next check, so the exception
    // expected there comes from the empty model and not from this flag.
    standin::setReadOnly(d, false);
    EXPECT_EQ(static_cast<std::size_t>(model->getObjects(d).size()), before);
    EXPECT_THROW(fd::Comment::create(Model()), Q5X::Exception);
}

TEST_F(Leaves, EachDeviantReadsItsOwnStateOnceItWrote)
{
    fd::Parameter const parameter = fd::Parameter::create(model);
    fd::Type const type = fd::Type::create(model);
    parameter->setName(d, "root");
    parameter->setType(d, type);
    Deviant const other = model->createDeviant(false);
    EXPECT_TRUE(parameter->deviant_isValid(other));
    // Nothing has been written in the second deviant yet, so it has no state of its own and its
    // reads fall back to the root's.
    EXPECT_EQ(parameter->internal_getDeviation(other), Deviant::FallbackToRoot);

    // The first write gives this deviant its own copy of the state. From here on, neither side
    // sees the other's changes.
    parameter->setName(other, "other");
    EXPECT_NE(parameter->internal_getDeviation(other), Deviant::FallbackToRoot);
    EXPECT_EQ(parameter->getName(other).to_string(), "other");
    EXPECT_EQ(parameter->getName(d).to_string(), "root");
    // The type was set only in d, before the copy was made. Finding it here shows that the first
    // write copies the whole state and does not start from a blank one.
    EXPECT_EQ(parameter->getType(other).get(), type.get()) << "the copy keeps what it did not change";

    // Destroying works per deviant too: the object ends in this one and stays valid, with its
    // name, in d.
    parameter->destroy(other);
    EXPECT_FALSE(parameter->deviant_isValid(other));
    EXPECT_TRUE(parameter->deviant_isValid(d));
    EXPECT_EQ(parameter->getName(d).to_string(), "root");
}

TEST_F(Leaves, ADestroyedChildLeavesItsContainerAndModel)
{
    fd::Dependency const dependency = fd::Dependency::create(model);
    fd::Comment const comment = fd::Comment::create(model);
    dependency->getOwnedComments(d).append(comment);
    // Appending to the container's list also sets the comment's owner. The rest of the test is
    // about undoing this link, so it stops here if there is none.
    ASSERT_EQ(comment->getOwner(d).get(), static_cast<fi::ElementIntf*>(dependency.get()));

    comment->destroy(d);
    // The handle still points at the object; isValid() is false because the object's state is
    // gone. That is why the calls through it below still work.
    EXPECT_FALSE(comment.isValid());
    EXPECT_EQ(dependency->getOwnedComments(d).size(), 0);
    EXPECT_FALSE(listed(ClassObject(comment)));
    // A count of 1 means that the container's list and the model's list have both let go.
    EXPECT_EQ(comment->numRef(), 1) << "only this handle keeps it now";
    comment->destroy(d);
    EXPECT_FALSE(comment.isValid()) << "destroying it again does nothing";
}

TEST_F(Leaves, DestroyingAContainerDestroysWhatItContains)
{
    fd::Parameter const parameter = fd::Parameter::create(model);
    fd::Comment const comment = fd::Comment::create(model);
    fd::Comment const nested = fd::Comment::create(model);
    fd::Type const owned = fd::Type::create(model);
    // Builds two levels of comments under the parameter and a type in a different containment
    // property, so one destroy has to go down a level and also across properties.
    parameter->getOwnedComments(d).append(comment);
    comment->getOwnedComments(d).append(nested);
    parameter->setOwnedType(d, owned);

    parameter->destroy(d);
    // The temporary handles in this list keep the objects alive during the loop, so a destroyed
    // object can still be asked for its name in the messages.
    for (ClassObject const& object : {ClassObject(parameter), ClassObject(comment), ClassObject(nested),
                                      ClassObject(owned)}) {
        EXPECT_FALSE(object.isValid()) << object->getVexoName(false);
        EXPECT_FALSE(listed(object)) << object->getVexoName(false);
    }
}

// The client lists are plain: each end is changed on its own.
TEST_F(Leaves, RemovingAClientLeavesTheClientsOwnDependencies)
{
    fd::Dependency const dependency = fd::Dependency::create(model);
    fd::Parameter const client = fd::Parameter::create(model);
    // The client list holds named elements, so the parameter is converted once and the same handle
    // serves for adding, finding and removing.
    fd::NamedElement const asClient(client);
    // Both ends are filled by hand, as appending to one does not fill the other.
    client->getClientDependencies(d).append(dependency);
    dependency->getClients(d).append(asClient);
    ASSERT_TRUE(dependency->getClients(d).contains(asClient));

    // The result of remove is the number of entries taken out: 1 for the listed client, and 0 when
    // it is no longer there.
    EXPECT_EQ(dependency->getClients(d).remove(asClient), 1);
    EXPECT_TRUE(client->getClientDependencies(d).contains(dependency));
    EXPECT_EQ(dependency->getClients(d).remove(asClient), 0) << "removing an absent client is silent";
}

// Both walkers can be made to fail, with either kind of exception; a
// container's walker catches only the runtime's and goes on with the next
// child.
TEST_F(Leaves, WalkerHooksFailWithEitherKindOfException)
{
    fd::Parameter const parameter = fd::Parameter::create(model);
    fd::Comment const failing = fd::Comment::create(model);
    fd::Comment const next = fd::Comment::create(model);
    parameter->getOwnedComments(d).append(failing);
    parameter->getOwnedComments(d).append(next);
    // The failing comment comes first in the list, so the second can only be destroyed if the
    // container's loop goes on after the exception.
    standin::setLeafWalkerFailure(ClassObject(failing), standin::LeafWalker::DestroyContainment,
                                  standin::WalkerFailure::Exception);

    parameter->destroy(d);
    EXPECT_FALSE(parameter.isValid());
    EXPECT_FALSE(next.isValid());
    EXPECT_TRUE(failing.isValid()) << "the failed child stays as far as it got";

    standin::setLeafWalkerFailure(ClassObject(failing), standin::LeafWalker::DestroyContainment,
                                  standin::WalkerFailure::RuntimeError);
    // Destroyed directly this time, without a container in between, so the exception reaches the
    // caller.
    EXPECT_THROW(failing->destroy(d), std::runtime_error);
    // Turned off before the other walker is armed, so the next exception can only come from
    // unlinking.
    standin::setLeafWalkerFailure(ClassObject(failing), standin::LeafWalker::DestroyContainment,
                                  standin::WalkerFailure::None);
    standin::setLeafWalkerFailure(ClassObject(failing), standin::LeafWalker::Unlink,
                                  standin::WalkerFailure::RuntimeError);
    EXPECT_THROW(failing->internal_unlinkReferences(d), std::runtime_error);
    standin::setLeafWalkerFailure(ClassObject(failing), standin::LeafWalker::Unlink, standin::WalkerFailure::None);
    failing->internal_unlinkReferences(d);
    EXPECT_TRUE(failing.isValid()) << "unlinking changes nothing";
    // The model is a class object but not a leaf. The hook refuses it with an exception, even when
    // asked only to clear a failure.
    EXPECT_THROW(standin::setLeafWalkerFailure(ClassObject(model), standin::LeafWalker::Unlink,
                                               standin::WalkerFailure::None),
                 Q5X::Exception);
}

TEST_F(Leaves, ADestroyedLeafIsFreedWithItsLastHandle)
{
    // The counter covers leaves outside this test as well, so the checks compare with this
    // starting value and not with 0.
    int const before = standin::liveFoundationLeaves();
    {
        fd::Domain const domain = fd::Domain::create(model);
        fd::Comment const comment = fd::Comment::create(model);
        domain->getOwnedComments(d).append(comment);
        EXPECT_EQ(standin::liveFoundationLeaves(), before + 2);
        // Ends both objects, the comment as part of the domain. Each then has only its own handle
        // left, hence the two counts of 1.
        domain->destroy(d);
        EXPECT_EQ(domain->numRef(), 1);
        EXPECT_EQ(comment->numRef(), 1);
    }
    // The handles ended with the inner scope, so both objects must have been freed by now;
    // destroying them alone does not free them.
    EXPECT_EQ(standin::liveFoundationLeaves(), before);
}

// Adds a package that is built directly and not created in the model. Order matters among the
// members: the state needs the log, the package needs both, and asRoot points at the package and
// so has to go before it.
class DomainRoots : public Leaves {
public:
    Log log;
    PackageState state{log};
    PackageIdentity root{state, log};
    fd::DomainRoot asRoot{&root, d};
    fd::Domain domain = fd::Domain::create(model);
};

TEST_F(DomainRoots, SettingTheDomainListsTheRootThere)
{
    root.setDomain(d, domain);
    EXPECT_TRUE(root.hasDomain(d));
    EXPECT_TRUE(domain->getDomainRoots(d).contains(asRoot));
    // Setting the domain it already has must not list the root a second time: the size stays 1.
    root.setDomain(d, domain);
    EXPECT_EQ(domain->getDomainRoots(d).size(), 1);

    fd::Domain const next = fd::Domain::create(model);
    // No removal comes first: the setter itself takes the root off the old domain's list before or
    // while adding it to the new one's.
    root.setDomain(d, next);
    EXPECT_EQ(root.getDomain(d).get(), next.get());
    EXPECT_FALSE(domain->getDomainRoots(d).contains(asRoot)) << "the replaced domain no longer lists it";
    EXPECT_TRUE(next->getDomainRoots(d).contains(asRoot));

    // Clears both ends, the root's domain and the entry in the domain's list.
    root.removeDomain(d);
    EXPECT_FALSE(root.hasDomain(d));
    EXPECT_EQ(next->getDomainRoots(d).size(), 0);
    // Set once more so that the empty domain in the next call has something to remove.
    root.setDomain(d, domain);
    root.setDomain(d, fd::Domain());
    EXPECT_FALSE(root.hasDomain(d)) << "an empty domain removes it";
    EXPECT_EQ(domain->getDomainRoots(d).size(), 0);
}

TEST_F(DomainRoots, RemovingARootLeavesTheRootsDomain)
{
    root.setDomain(d, domain);
    // Removal from the list changes the domain's end only. To end the link on both sides, go
    // through the root, as the previous test does.
    EXPECT_EQ(domain->getDomainRoots(d).remove(asRoot), 1);
    EXPECT_EQ(root.getDomain(d).get(), domain.get());
    EXPECT_EQ(domain->getDomainRoots(d).remove(asRoot), 0) << "removing an absent root is silent";
    // The root still names its domain here, because removing it from the list did not touch that
    // end.
    root.removeOnlyDomain(d);
}

} // namespace foundation_leaves_test
