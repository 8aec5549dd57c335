// Function ports: a runnable under its own names and metaclass. Its pairs
// answer one state, the Runnable bodies work on it and record under the
// Runnable table, runnables and ports contain ports, and destroying a port
// or its container tears down what it contains once, cycles included.
#include <gtest/gtest.h>

#include <string>

#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFunctionPortImpl.h"
#include "Q5X/Transaction.h"
#include "RaisedText.h"
#include "RateGroupWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"

namespace functionport_test {

using namespace rategrouptest;
using testsupport::assertionText;
using testsupport::raisedText;
using vlc::FunctionPort;
using Objects = std::vector<ClassObjectIntf const*>;
using FI = vlc::NSInterface::FunctionPortIntf;
using RI = vlc::NSInterface::RunnableIntf;
using vlc::NSImplementation::FunctionPortDeviantImpl;
using vlc::NSImplementation::FunctionPortImpl;

// Each port gets a sample time of its own, an empty body and the language "C", so two ports from
// here share no partner unless a test links them.
FunctionPort makePort(Model const& m, char const* name = "p")
{
    return FunctionPort::create(m, SampleTime::create(m, 0.01), "", "C", name);
}

// Looks for one record with this table, compared by address, and this property id. It ignores
// which object the record belongs to, so a test should capture just the action it asks about. An
// empty list answers false.
bool recorded(std::vector<standin::ReferenceRecord> const& records, Q5X::IntrospectiveMethods const* table,
              unsigned id)
{
    for (auto const& r : records) {
        if (r.table == table && r.propertyId == id)
            return true;
    }
    return false;
}

TEST(FunctionPortIdentity, NinePairsAnswerOneStateAndAStateAnswersNull)
{
    World w;
    FunctionPort const port = makePort(w.model);
    Deviant const d = w.root;
    FI const* p = port.get();
    // The expected answer, fetched outside the pairs under test and kept as an ObjectIntf pointer.
    ObjectIntf const* const state = World::stateIn(port, d);
    namespace fi = fnd::NSInterface;
    // The null pointers only select the overload by their type. Storing the answers as ObjectIntf
    // pointers brings the different interfaces to one common base, so equal addresses mean the
    // same state.
    ObjectIntf const* const reads[] = {
        p->getReadDeviantI(d, static_cast<ObjectIntf const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<ClassObjectIntf const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<fi::ElementIntf const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<fi::NamedElementIntf const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<fi::NamespaceIntf const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<fi::OperationIntf const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<vlc::NSInterface::OperationIntf const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<RI const*>(nullptr)),
        p->getReadDeviantI(d, static_cast<FI const*>(nullptr)),
    };
    for (ObjectIntf const* read : reads)
        EXPECT_EQ(read, state);
    // Writing in the root answers the state that is already there; no second one is made for it.
    EXPECT_EQ(static_cast<ObjectIntf const*>(p->getWriteDeviantI(d, static_cast<FI const*>(nullptr))), state);

    FI* s = World::stateAs(port, d);
    // A state has no states of its own, so both pairs answer null on it. Asking it for its name is
    // an internal error instead, since the object answers that.
    EXPECT_EQ(s->getReadDeviantI(d, static_cast<FI const*>(nullptr)), nullptr);
    EXPECT_EQ(s->getWriteDeviantI(d, static_cast<FI const*>(nullptr)), nullptr);
    EXPECT_NE(raisedText([&] { s->getVexoName(true); }).find("Internal Error"), std::string::npos);
}

TEST(FunctionPortIdentity, NamesMetaclassAndRelease)
{
    World w;
    FunctionPort const port = makePort(w.model);
    // The flag chooses between the name of the read-only handle class and that of the writable
    // one.
    EXPECT_STREQ(port->getVexoName(true), "Veltrane.metamodel.vlcomponent.ImmutableFunctionPort");
    EXPECT_STREQ(port->getVexoName(false), "Veltrane.metamodel.vlcomponent.FunctionPort");
    ASSERT_NE(vlc::ImmutableFunctionPort::MetaClass().get(), nullptr);
    EXPECT_EQ(port->getMetaClass().get(), vlc::ImmutableFunctionPort::MetaClass().get());
    // A port inherits from the runnable, so a missing override would silently answer the
    // runnable's metaclass. The line above alone would not name that mistake.
    EXPECT_NE(port->getMetaClass().get(), vlc::ImmutableRunnable::MetaClass().get());

    // A new implementation starts with a count of 0. The first decRef therefore raises and leaves
    // the object alive, and the pair below takes the count to 1 and back to 0, which releases it.
    // The test does not delete it, and the pointer must not be used afterwards.
    auto* impl = new FunctionPortImpl();
    EXPECT_EQ(raisedText([&] { impl->decRef(); }),
              assertionText("Decrementing the ref count of a ref with count already 0",
                            "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentFunctionPortImpl:611"));
    impl->incRef();
    impl->decRef();
}

TEST(FunctionPortAsRunnable, TheRunnableBodiesWorkAndRecordUnderTheRunnableTable)
{
    World w;
    Deviant const d = w.root;
    FunctionPort const port = makePort(w.model);
    Task const task = Task::create(w.model, 1, "t");
    DataPort const data = DataPort::create(w.model);
    DataStore const store = DataStore::create(w.model);
    InterRateData const ird = InterRateData::create(w.model);

    port->setTask(d, task);
    port->getDataPorts(d).append(data);
    // The same store is both written and read by the port, and the same inter-rate data likewise,
    // so the checks below would notice if the two directions were mixed up.
    port->getDsWrites(d).append(store);
    port->getDsReads(d).append(store);
    port->getIrReads(d).append(ird);
    port->getIrWrites(d).append(ird);
    port->setBody(d, "body");
    EXPECT_EQ(port->getBody(d).to_string(), "body");
    // The same object seen through a runnable handle: it stays valid and refers to the port
    // itself, not to a copy.
    Runnable const asRunnable(port.get(), d);
    ASSERT_TRUE(asRunnable.isValid());
    EXPECT_EQ(objectOf(asRunnable), objectOf(port));
    // From here on the far ends are checked. The partners know only runnables, so each must name
    // the port as its runnable after a change made on the port's side.
    EXPECT_EQ(objectOf(data->getRunnable(d)), objectOf(port));
    EXPECT_TRUE(data->getRunnable(d).isValid());
    EXPECT_EQ(objectOf(store->getWriterGroup(d)), objectOf(port));
    EXPECT_EQ(objectsOf(store->getReaderGroups(d)), Objects{objectOf(port)});
    EXPECT_EQ(objectOf(ird->getReaderGroup(d)), objectOf(port));
    EXPECT_EQ(objectOf(ird->getWriterGroup(d)), objectOf(port));
    EXPECT_EQ(objectsOf(task->getRunnables(d)), Objects{objectOf(port)});

    // The walker drops its records under the runnable's table and ids (the
    // single-valued partners drop theirs as they let go).
    auto const records = recordsOf([&] { port->internal_unlinkReferences(d); });
    for (unsigned id : {3u, 6u, 7u})
        EXPECT_TRUE(recorded(records, &RI::sIntrospectiveMethods, id)) << id;
    // One record under the port's own table is enough to fail, so the inherited lists must not be
    // recorded twice, once for each class.
    for (auto const& r : records)
        EXPECT_NE(r.table, &FI::sIntrospectiveMethods);
    EXPECT_TRUE(port->getDataPorts(d).empty());
    // The unlink emptied the list, so the data port is appended again to give the call below
    // something to find.
    port->getDataPorts(d).append(data);

    // The runtime reaches a port's lists through the runnable's table.
    auto* object = Q5X::convertPointer<ClassObjectIntf>(port.get());
    // The runnable's table is given a port as its object, with property id 1, and answers the list
    // that holds the one data port appended above.
    Q5X::SequenceRef const ports = RI::sIntrospectiveMethods.getMultiValued(object, d, 1, false);
    EXPECT_EQ(ports.size(), 1u);
}

TEST(FunctionPortContainment, TheAssociationViewMakesTheContainer)
{
    World w;
    Deviant const d = w.root;
    Runnable const r = makeRunnable(w.model);
    FunctionPort const inner = makePort(w.model, "inner");
    FunctionPort const loose = makePort(w.model, "loose");
    FunctionPort const nested = makePort(w.model, "nested");
    // Appending through the association view also sets the container of the port, while the plain
    // list on the next line stores the port and leaves it without one.
    r->getFunctionPorts(d).append(inner);
    r->getFunctionPortsWithoutAssociation(d).append(loose);
    inner->getFunctionPorts(d).append(nested);
    EXPECT_EQ(objectOf(inner->getContainerQ5X(d)), objectOf(r));
    EXPECT_FALSE(loose->hasContainerQ5X(d));
    // The container is the direct one: the nested port names the inner port, not the runnable at
    // the top.
    EXPECT_EQ(objectOf(nested->getContainerQ5X(d)), objectOf(inner));
    // Both ports are listed here in the order they were appended, although the loose one has no
    // container. The list and the container can therefore disagree when the association is
    // bypassed.
    EXPECT_EQ(objectsOf(r->getContaineeQ5XsWithoutAssociation(d)), (Objects{objectOf(inner), objectOf(loose)}));
}

TEST(FunctionPortCreation, ValuesInOrderAndInNoContainersList)
{
    World w;
    Deviant const d = w.root;
    SampleTime const rate = SampleTime::create(w.model, 0.25);
    // Three of the values are strings, so a swap of body, language and name would still compile.
    // Different texts make such a swap visible.
    FunctionPort const port = FunctionPort::create(w.model, rate, "b", "C", "n");
    EXPECT_EQ(objectOf(port->getSampleTime(d)), objectOf(rate));
    EXPECT_EQ(port->getBody(d).to_string(), "b");
    EXPECT_EQ(port->getLanguage(d).to_string(), "C");
    EXPECT_EQ(port->getName(d).to_string(), "n");
    EXPECT_FALSE(port->hasTask(d));
    EXPECT_FALSE(port->isStatic(d).value());
    // Being listed in the model and having a container are separate things: creation does the
    // first, and only appending to an owner's list does the second.
    EXPECT_TRUE(w.listed(port, d));
    EXPECT_FALSE(port->hasContainerQ5X(d));

    // An empty sample time leaves the link unset without stopping the create, so the values after
    // it still arrive.
    FunctionPort const bare = FunctionPort::create(w.model, SampleTime(), "b", "C", "n");
    EXPECT_FALSE(bare->hasSampleTime(d));
    EXPECT_EQ(bare->getBody(d).to_string(), "b");
    EXPECT_EQ(bare->getName(d).to_string(), "n");
}

TEST(FunctionPortState, DefaultsCopyAndFactory)
{
    // This state belongs to no object and is asked with an empty deviant. The getters must answer
    // from the state's own fields, as there is nothing to resolve a deviant against.
    FunctionPortDeviantImpl state;
    Deviant const none;
    EXPECT_FALSE(state.hasTask(none));
    EXPECT_FALSE(state.getTask(none).isValid());
    EXPECT_FALSE(state.getSampleTime(none).isValid());
    EXPECT_FALSE(state.isStatic(none).value());
    EXPECT_TRUE(state.getBody(none).empty());
    EXPECT_TRUE(state.getLanguage(none).empty());
    EXPECT_TRUE(state.getName(none).empty());
    EXPECT_EQ(state.getVisibility(none).value(), 0);
    EXPECT_TRUE(state.getDataPorts(none).empty());
    EXPECT_TRUE(state.getDsWrites(none).empty());
    EXPECT_TRUE(state.getDsReads(none).empty());
    EXPECT_TRUE(state.getIrReads(none).empty());
    EXPECT_TRUE(state.getIrWrites(none).empty());
    EXPECT_TRUE(state.getFunctionPorts(none).empty());
    EXPECT_TRUE(state.getOwnedParameters(none).empty());
    EXPECT_TRUE(state.getElementImports(none).empty());
    EXPECT_TRUE(state.getNamespaceImports(none).empty());
    EXPECT_TRUE(state.getClientDependencies(none).empty());
    EXPECT_TRUE(state.getOwnedComments(none).empty());

    World w;
    FunctionPort const withTask = makePort(w.model);
    FunctionPort const without = makePort(w.model, "other");
    // Only the target of the assignment gets a task, so that the copy has something to clear.
    withTask->setTask(w.root, Task::create(w.model, 1, "t"));
    FI* target = World::stateAs(withTask, w.root);
    // The assignment replaces the whole state. The source has no task, so the target loses its
    // own, and the name changes from "p" to "other".
    target->internal_deviationAssign(w.root, World::stateIn(without, w.root), w.root);
    EXPECT_FALSE(target->hasTask(w.root));
    EXPECT_EQ(target->getName(w.root).to_string(), "other");

    // A child deviant is refused. The delete inside the lambda frees the result should the call
    // return one after all.
    EXPECT_NE(raisedText([&] { delete FunctionPortImpl::createRootDeviation(w.child); })
                  .find("no root deviant passed to FunctionPortImpl::createRootDeviation"),
              std::string::npos);
    // The caller owns the state it gets back and has to delete it.
    delete FunctionPortImpl::createRootDeviation(w.root);
}

// --- destroying ---

TEST(FunctionPortDestroy, ARunnableTearsDownItsPortsAndNestedPorts)
{
    World w;
    Deviant const d = w.root;
    Runnable const r = makeRunnable(w.model);
    FunctionPort const port = makePort(w.model, "port");
    FunctionPort const nested = makePort(w.model, "nested");
    Task const task = Task::create(w.model, 1, "t");
    DataPort const data = DataPort::create(w.model);
    // A chain of runnable, port and nested port, with the task and the data port attached only at
    // its deepest member. If they are free afterwards, the teardown has reached the bottom.
    r->getFunctionPorts(d).append(port);
    port->getFunctionPorts(d).append(nested);
    nested->setTask(d, task);
    nested->getDataPorts(d).append(data);

    auto const records = recordsOf([&] { r->destroy(d); });
    // Children go with the flag false: none drops a container record.
    EXPECT_FALSE(recorded(records, &ClassObjectIntf::sIntrospectiveMethods, 3));
    for (FunctionPort const& p : {port, nested}) {
        EXPECT_FALSE(p.isValid());
        // The handles outlive the objects, so they can still be asked whether they are valid and
        // listed.
        EXPECT_FALSE(w.listed(p, d));
    }
    EXPECT_TRUE(task->getRunnables(d).empty()) << "unlinked before the ports went";
    EXPECT_FALSE(data->hasRunnable(d));
}

TEST(FunctionPortDestroy, APortLeavesItsContainerAndItsPartners)
{
    World w;
    Deviant const d = w.root;
    Runnable const r = makeRunnable(w.model);
    FunctionPort const port = makePort(w.model);
    // Fetched now because the port cannot be asked for it once it is destroyed.
    SampleTime const rate = port->getSampleTime(d);
    Task const task = Task::create(w.model, 1, "t");
    DataPort const data = DataPort::create(w.model);
    r->getFunctionPorts(d).append(port);
    port->setTask(d, task);
    // This link is made from the data port's side, through a runnable handle on the port.
    // Destroying the port has to undo it all the same.
    data->setRunnable(d, Runnable(port.get(), d));

    auto const records = recordsOf([&] { port->destroy(d); });
    EXPECT_FALSE(port.isValid());
    EXPECT_FALSE(w.listed(port, d));
    EXPECT_TRUE(r->getFunctionPorts(d).empty());
    EXPECT_TRUE(r->getContaineeQ5Xs(d).empty());
    // Here the port itself is destroyed, so it leaves a container that lives on, and that is
    // recorded. In the test above the container went as well, and no such record was made.
    EXPECT_TRUE(recorded(records, &ClassObjectIntf::sIntrospectiveMethods, 3));
    EXPECT_TRUE(recorded(records, &RI::sIntrospectiveMethods, 7));
    EXPECT_FALSE(data->hasRunnable(d));
    EXPECT_TRUE(task->getRunnables(d).empty());
    EXPECT_TRUE(rate.isValid()) << "the sample time stays";

    // A port without a container is the counter-check: the container record comes from leaving a
    // container, not from being destroyed.
    FunctionPort const alone = makePort(w.model);
    auto const aloneRecords = recordsOf([&] { alone->destroy(d); });
    EXPECT_FALSE(alone.isValid());
    EXPECT_FALSE(w.listed(alone, d));
    EXPECT_FALSE(recorded(aloneRecords, &ClassObjectIntf::sIntrospectiveMethods, 3));
}

// A port may contain itself or a port that contains it: each is torn down
// once, and undo brings the cycle back.
TEST(FunctionPortDestroy, AContainmentCycleIsTornDownOnce)
{
    struct Case {
        char const* name;
        // The length of the ring; 1 makes the port its own container.
        int ports;
    };
    for (Case const c : {Case{"a port containing itself", 1}, Case{"two ports containing each other", 2},
                         Case{"three ports in a ring", 3}}) {
        SCOPED_TRACE(c.name);
        World w(true);
        // The destroy happens in the child, so the root can serve as the unchanged side of the
        // comparison.
        Deviant const d = w.child;
        std::vector<FunctionPort> ring;
        for (int i = 0; i < c.ports; ++i)
            ring.push_back(makePort(w.model));
        // A loop of its own, as each port needs its successor to exist. The remainder closes the
        // ring: with three ports the links are 0 to 1, 1 to 2 and 2 to 0, and with one port 0 to
        // 0.
        for (int i = 0; i < c.ports; ++i)
            ring[i]->getFunctionPorts(w.root).append(ring[(i + 1) % c.ports]);
        {
            Q5X::Transaction t(d);
            // Only the first port is destroyed by name. The others are reached through
            // containment, which leads back to the first, so the teardown must notice what it has
            // already begun or it would not end.
            ring[0]->destroy(d);
            // Committed before the scope ends, so that the undo below has a finished transaction
            // to take back.
            t.commit();
        }
        for (FunctionPort const& p : ring) {
            EXPECT_FALSE(p->deviant_isValid(d));
            EXPECT_FALSE(w.listed(p, d));
            EXPECT_TRUE(p->deviant_isValid(w.root)) << "the root is untouched";
        }
        Q5X::Transaction::undo(d);
        for (int i = 0; i < c.ports; ++i) {
            EXPECT_TRUE(ring[i]->deviant_isValid(d));
            EXPECT_TRUE(w.listed(ring[i], d));
            // Each list must hold exactly its one successor. An entry restored twice or a link
            // left out would both break this.
            EXPECT_EQ(objectsOf(ring[i]->getFunctionPorts(d)), Objects{objectOf(ring[(i + 1) % c.ports])});
        }
    }
}

TEST(FunctionPortDestroy, APortInItsOwnListInTheRootLeavesNothing)
{
    World w;
    FunctionPort const port = makePort(w.model);
    // The one-port cycle again, now made and destroyed in the root and outside a transaction,
    // where no parent deviant keeps the object valid.
    port->getFunctionPorts(w.root).append(port);
    port->destroy(w.root);
    EXPECT_FALSE(port.isValid());
    EXPECT_FALSE(w.listed(port, w.root));
}

} // namespace functionport_test
