// Models: the two contained operations in one table, the lists and the
// checksum, the unions, the state and its copy, destroying, creating and
// the reflective rows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ModelWorld.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentModelImpl.h"
#include "Q5X/Transaction.h"
#include "RaisedText.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"

namespace model_test {

using namespace modeltest;
using Objects = std::vector<ClassObjectIntf const*>;
using vlc::NSImplementation::ModelDeviantImpl;
using vlc::NSImplementation::ModelImpl;

// --- initialize and terminate ---

struct OperationEnd {
    // Names the end in the generated test names.
    char const* name;
    // The property id found in the end's reference records.
    unsigned id;
    bool (*has)(ModelIntf const*, Deviant);
    void (*set)(ModelIntf*, Deviant, Operation const&);
    Operation (*get)(ModelIntf const*, Deviant);
    // Clears the end in the given deviant; called on an empty end it still writes, as a test below
    // shows.
    void (*remove)(ModelIntf*, Deviant);
    // Stores the operation without touching its owner, whereas set also makes this model the
    // owner.
    void (*setOnly)(ModelIntf*, Deviant, Operation const&);
};

// Captureless lambdas give the two ends the same signatures, so one set of tests covers both. A
// copy that mixed up the ends would show in the id of the records: 12 for initialize, 13 for
// terminate.
OperationEnd const kEnds[] = {
    {"initialize", 12, [](ModelIntf const* m, Deviant d) { return m->hasInitialize(d); },
     [](ModelIntf* m, Deviant d, Operation const& op) { m->setInitialize(d, op); },
     [](ModelIntf const* m, Deviant d) { return m->getInitialize(d); },
     [](ModelIntf* m, Deviant d) { m->removeInitialize(d); },
     [](ModelIntf* m, Deviant d, Operation const& op) { m->setOnlyInitialize(d, op); }},
    {"terminate", 13, [](ModelIntf const* m, Deviant d) { return m->hasTerminate(d); },
     [](ModelIntf* m, Deviant d, Operation const& op) { m->setTerminate(d, op); },
     [](ModelIntf const* m, Deviant d) { return m->getTerminate(d); },
     [](ModelIntf* m, Deviant d) { m->removeTerminate(d); },
     [](ModelIntf* m, Deviant d, Operation const& op) { m->setOnlyTerminate(d, op); }},
};

// The member order matters: the world must exist before the model and the operations that are
// created in it, and mi and self are taken from m. The raw pointer mi stays usable because m is
// held for the whole test.
class OperationEnds : public ::testing::TestWithParam<OperationEnd> {
protected:
    World w;
    VModel m = VModel::create(w.model);
    ModelIntf* mi = m.get();
    Operation op = Operation::create(w.model);
    Operation other = Operation::create(w.model);
    OperationEnd const e = GetParam();
    ClassObjectIntf const* self = objectOf(m);
};

TEST_P(OperationEnds, TheSameOperationThroughAnotherDeviantsHandleChangesNothing)
{
    e.set(mi, w.root, op);
    // The same operation object, but with a handle that carries the child deviant. The comparison
    // has to go by object, or this write would count as a change.
    Operation const again(op.get(), w.child);
    auto const records = recordsOf([&] { e.set(mi, w.child, again); });
    EXPECT_TRUE(records.empty());
    // An unchanged value must not make the child take its own copy of the model's state.
    EXPECT_FALSE(World::ownsState(m, w.child));
}

// Goes through the owner's states in turn: set makes the model the owner, setting an empty handle
// removes the operation and clears the owner, and setOnly stores the operation while the owner
// stays null.
TEST_P(OperationEnds, SetEmptyRemovesAndSetOnlySetsNoOwner)
{
    e.set(mi, w.root, op);
    ASSERT_EQ(ownerOf(op, w.root), self);
    e.set(mi, w.root, Operation());
    EXPECT_FALSE(e.has(mi, w.root));
    EXPECT_EQ(ownerOf(op, w.root), nullptr);
    e.setOnly(mi, w.root, op);
    EXPECT_TRUE(e.has(mi, w.root));
    EXPECT_EQ(ownerOf(op, w.root), nullptr);
}

TEST_P(OperationEnds, ReplacingClearsTheOldOwnerOnlyWhenItIsThisModel)
{
    VModel const second = VModel::create(w.model);
    e.set(mi, w.root, op);
    e.set(mi, w.root, other);
    EXPECT_EQ(ownerOf(op, w.root), nullptr);
    EXPECT_EQ(ownerOf(other, w.root), self);
    EXPECT_TRUE(e.has(mi, w.root));
    // An operation that another model owns keeps its owner.
    e.set(second.get(), w.root, op);
    // This builds a mismatch: the model refers to op while second owns it. The replacement that
    // follows must compare the owner with this model before clearing it, or second would lose its
    // operation's owner.
    e.setOnly(mi, w.root, op);
    e.set(mi, w.root, other);
    EXPECT_EQ(ownerOf(op, w.root), objectOf(second));
}

TEST_P(OperationEnds, AnOperationDestroyedInTheDeviantIsNotThere)
{
    e.set(mi, w.root, op);
    // Destroyed in the child only. The model's field still refers to the operation there, so has
    // must look at whether the operation is valid in the deviant it is asked about, and the root
    // keeps its answer.
    op->destroy(w.child);
    EXPECT_FALSE(e.has(mi, w.child));
    EXPECT_TRUE(e.has(mi, w.root));
}

TEST_P(OperationEnds, AForeignOperationRaisesWithNothingChanged)
{
    World elsewhere;
    Operation const foreign = Operation::create(elsewhere.model);
    e.set(mi, w.root, op);
    // Both forms must refuse, although setOnly sets no owner.
    for (auto call : {e.set, e.setOnly}) {
        // The expected position is 18, the length of the prefix, so the message must follow
        // "Assertion failed: " directly. A missing message gives npos and fails too.
        EXPECT_EQ(testsupport::raisedText([&] { call(mi, w.root, foreign); }).find(
                      "Cross-model bi-directional associations are currently disallowed!"),
                  std::string("Assertion failed: ").size());
        // The earlier operation is still there, so the check comes before the field is written.
        EXPECT_EQ(objectOf(e.get(mi, w.root)), objectOf(op));
    }
}

TEST_P(OperationEnds, RemovingAnEmptyFieldWritesAndDropsTheRecordOfTheEmptyDeviant)
{
    // Removing in the child, where nothing was set, is not skipped: the child gets its own state
    // and one remove record is made. Its target is null because there was no operation to name.
    auto const records = recordsOf([&] { e.remove(mi, w.child); });
    EXPECT_TRUE(World::ownsState(m, w.child));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].op, "remove");
    EXPECT_TRUE(records[0].target.isNull());
    EXPECT_EQ(records[0].propertyId, e.id);
}

// The generator makes the suffix from the end's name, so runs show as initialize and terminate
// instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(VModel, OperationEnds, ::testing::ValuesIn(kEnds),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(ModelOperations, OneOperationAsInitializeAndTerminateLeavesBothOnRemoveInitialize)
{
    World w;
    VModel const m = VModel::create(w.model);
    Operation const op = Operation::create(w.model);
    // Both ends hold the same operation, which has a single owner. Removing it as initialize
    // clears that owner, and afterwards the operation is gone from terminate as well.
    m->setInitialize(w.root, op);
    m->setTerminate(w.root, op);
    m->removeInitialize(w.root);
    EXPECT_FALSE(m->hasInitialize(w.root));
    EXPECT_FALSE(m->hasTerminate(w.root));
    EXPECT_EQ(ownerOf(op, w.root), nullptr);
}

// --- lists ---

TEST(ModelLists, AssociationFormsSetTheContainerOrOwnerAndTheTwinsNeither)
{
    World w;
    VModel const m = VModel::create(w.model);
    Deviant const d = w.root;
    ClassObjectIntf const* const self = objectOf(m);
    // Takes handles of different types, since the children checked here share no single handle
    // class. A child without a container gives null.
    auto containerOf = [&](auto const& h) { return objectOf(h->getContainerQ5X(d)); };

    Parameter const owned = Parameter::create(w.model), argument = Parameter::create(w.model);
    DataPort const in = DataPort::create(w.model), out = DataPort::create(w.model);
    InterRateData const ir = InterRateData::create(w.model);
    m->getOwnedParameters(d).append(owned);
    m->getParameterArguments(d).append(argument);
    m->getInports(d).append(in);
    m->getOutports(d).append(out);
    m->getInterRateSignals(d).append(ir);
    // These five lists are containments, and appending makes the model the child's container.
    for (ClassObjectIntf const* c : {containerOf(owned), containerOf(argument), containerOf(in), containerOf(out),
                                     containerOf(ir)})
        EXPECT_EQ(c, self);
    // Runnables and function inports are checked through getOwner instead, after conversion to a
    // foundation element.
    Runnable const r = makeRunnable(w.model);
    m->getRunnables(d).append(r);
    EXPECT_EQ(objectOf(Q5X::convertHandle<fnd::Element>(r)->getOwner(d)), self);
    vlc::FunctionPort const port = vlc::FunctionPort::create(w.model);
    m->getFunctionInports(d).append(port);
    EXPECT_EQ(objectOf(Q5X::convertHandle<fnd::Element>(port)->getOwner(d)), self);
    // A function outport is a plain reference.
    vlc::FunctionPort const outport = vlc::FunctionPort::create(w.model);
    m->getFunctionOutports(d).append(outport);
    EXPECT_EQ(objectOf(Q5X::convertHandle<fnd::Element>(outport)->getOwner(d)), nullptr);

    Parameter const twin = Parameter::create(w.model);
    // The twin getter returns the list without its association, so the child enters it but neither
    // container nor owner is set. Code that uses the twin has to set the other end itself if it
    // wants one.
    m->getOwnedParametersWithoutAssociation(d).append(twin);
    Runnable const twinRunnable = makeRunnable(w.model);
    m->getRunnablesWithoutAssociation(d).append(twinRunnable);
    EXPECT_EQ(containerOf(twin), nullptr);
    EXPECT_EQ(objectOf(Q5X::convertHandle<fnd::Element>(twinRunnable)->getOwner(d)), nullptr);

    // Plain lists keep no opposite end.
    Parameter const global = Parameter::create(w.model);
    DataStore const store = DataStore::create(w.model);
    SampleTime const st = SampleTime::create(w.model);
    m->getGlobalParameters(d).append(global);
    m->getGlobalDataStores(d).append(store);
    m->getSampleTimes(d).append(st);
    EXPECT_EQ(containerOf(global), nullptr);
    EXPECT_EQ(containerOf(store), nullptr);
    EXPECT_EQ(containerOf(st), nullptr);
}

TEST(ModelLists, TheChecksumKeepsWhatItIsGivenAndEachCallIsANewView)
{
    World w;
    VModel const m = VModel::create(w.model);
    auto const sums = m->getChecksums(w.root);
    for (int v : {5, 5, 0, 0, 7})
        sums->generic_add(w.root, Q5X::makePrimitiveRef(Q5X::Integer(v)));
    // Reads back through the other getter, which shows that both work on the same stored list. The
    // order, the repeated 5 and the zeros must survive.
    auto const again = m->getChecksumsWithoutAssociation(w.root);
    std::vector<int> held;
    for (int i = 0; i < again.size(); ++i)
        held.push_back(static_cast<Q5X::Integer const*>(again->generic_at(w.root, i).value())->value());
    EXPECT_EQ(held, (std::vector<int>{5, 5, 0, 0, 7}));
    // Both temporaries live until the comparison is done, so different addresses mean two separate
    // view objects.
    EXPECT_NE(m->getRunnables(w.root).get(), m->getRunnables(w.root).get());
}

// --- unions ---

TEST(ModelUnions, EachUnionJoinsItsPartsInOrder)
{
    World w;
    UnionScene s(w);
    Deviant const d = w.root;
    // The operations come as function inport, runnable, initialize. The larger unions below
    // contain this run unchanged: the owned elements put the comment and the two imports before
    // it, 6 in all, and the containees add parameters, ports and inter-rate data after it, 11 in
    // all.
    Objects const operations{objectOf(s.inport), objectOf(s.runnable), objectOf(s.initialize)};
    EXPECT_EQ(objectsOf(s.m->getOwnedOperations(d)), operations);
    EXPECT_EQ(objectsOf(s.m->getOwnedMembersWithoutAssociation(d)), operations);
    EXPECT_EQ(objectsOf(s.m->getOwnedElements(d)),
              (Objects{objectOf(s.comment), objectOf(s.elementImport), objectOf(s.namespaceImport),
                       objectOf(s.inport), objectOf(s.runnable), objectOf(s.initialize)}));
    EXPECT_EQ(objectsOf(s.m->getContaineeQ5Xs(d)),
              (Objects{objectOf(s.comment), objectOf(s.elementImport), objectOf(s.namespaceImport),
                       objectOf(s.inport), objectOf(s.runnable), objectOf(s.initialize), objectOf(s.owned),
                       objectOf(s.argument),
                       objectOf(s.in), objectOf(s.out), objectOf(s.ir)}));
}

TEST(ModelUnions, TheFoundationNamespaceAnswersTheSameMembersAndState)
{
    World w;
    UnionScene s(w);
    // The foundation interface is a view of the same object, so reads and writes through it must
    // meet the model's own state.
    auto* ns = Q5X::convertPointer<fnd::NSInterface::NamespaceIntf>(s.m.get());
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(objectsOf(ns->getOwnedMembers(w.root)), objectsOf(s.m->getOwnedMembers(w.root)));
    EXPECT_EQ(objectsOf(ns->getElementImports(w.root)), (Objects{objectOf(s.elementImport)}));
    // Written in the child through the namespace and read back through the model. The root's name
    // stays empty, so the write did not reach past its deviant.
    ns->setName(w.child, "through the namespace");
    EXPECT_EQ(s.m->getName(w.child), "through the namespace");
    EXPECT_EQ(s.m->getName(w.root), "");
}

TEST(ModelUnions, AChildDestroyedDirectlyLeavesTheContainees)
{
    World w;
    UnionScene s(w);
    // Destroyed from the child's side, without telling the model. The union must then leave these
    // children out by itself.
    s.runnable->destroy(w.root);
    s.inport->destroy(w.root);
    s.initialize->destroy(w.root);
    Objects const left = objectsOf(s.m->getContaineeQ5Xs(w.root));
    // The destroyed children serve only as addresses here; the search compares pointers and does
    // not read the objects.
    EXPECT_EQ(std::count(left.begin(), left.end(), objectOf(s.inport)), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), objectOf(s.runnable)), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), objectOf(s.initialize)), 0);
}

// --- state ---

TEST(ModelState, TerminateAndContainerBitsAreIndependent)
{
    World w;
    VModel const m = VModel::create(w.model);
    Operation const op = Operation::create(w.model);
    VModel const container = VModel::create(w.model);
    // The state object is used alone, outside a model, so the presence bits can be checked without
    // the model's association handling.
    ModelDeviantImpl state;
    state.setTerminate(w.root, op);
    EXPECT_TRUE(state.hasTerminate(w.root));
    EXPECT_FALSE(state.hasContainerQ5X(w.root));
    state.setContainerQ5X(w.root, Q5X::convertHandle<ClassObject>(container));
    // The container was set while terminate was present. Removing terminate must clear its own bit
    // and pointer and leave the container's bit, so a wrong mask would show in the checks below.
    state.removeTerminate(w.root);
    EXPECT_FALSE(state.hasTerminate(w.root));
    EXPECT_EQ(state.getTerminate(w.root).get(), nullptr);
    EXPECT_TRUE(state.hasContainerQ5X(w.root));
    // Set again so that there is a stored operation to release once more.
    state.setTerminate(w.root, op);
    // Released once, here and not again by the destructor (ASan).
    state.removeTerminate(w.root);
}

TEST(ModelState, ACopyClearsTheInitializeAndCopiesTheImportsLast)
{
    World w;
    VModel const m = VModel::create(w.model);
    Operation const op = Operation::create(w.model);
    fnd::ElementImport const import = fnd::ElementImport::create(w.model);
    // The source has an element import and no initialize, while the target starts with an
    // initialize. After the assignment the target must match the source in both, so a copy that
    // skipped an empty field would leave the old operation behind.
    ModelDeviantImpl source;
    source.getElementImports(w.root).append(import);
    ModelDeviantImpl target;
    target.setInitialize(w.root, op);
    target.internal_deviationAssign(w.root, Q5X::primary(&source), w.root);
    EXPECT_EQ(target.getInitialize(w.root).get(), nullptr);
    EXPECT_EQ(objectsOf(target.getElementImports(w.root)), (Objects{objectOf(import)}));
}

// --- destroying ---

TEST(ModelDestroy, ChildrenGoInOrderPlainTargetsStayAndRecordsGo)
{
    World w(true);
    UnionScene s(w);
    Parameter const global = Parameter::create(w.model);
    SampleTime const st = SampleTime::create(w.model);
    Deviant const d = w.root;
    // Global parameters and sample times are plain references, not containments: their targets
    // must outlive the model, but the records of the references have to go.
    s.m->getGlobalParameters(d).append(global);
    s.m->getSampleTimes(d).append(st);
    auto const records = recordsOf([&] { s.m->destroy(d); });
    EXPECT_FALSE(s.m.isValid());
    for (ClassObject const& child :
         {Q5X::convertHandle<ClassObject>(s.runnable), Q5X::convertHandle<ClassObject>(s.initialize),
          Q5X::convertHandle<ClassObject>(s.in), Q5X::convertHandle<ClassObject>(s.elementImport)})
        EXPECT_FALSE(child.isValid());
    EXPECT_TRUE(global.isValid());
    EXPECT_TRUE(st.isValid());
    // Collects the property ids of remove records from Model's own table. Ids 2 and 14 are the
    // global parameters and the sample times, the two plain lists filled above.
    std::vector<unsigned> dropped;
    for (auto const& r : records)
        if (r.op == "remove" && r.table == &ModelIntf::sIntrospectiveMethods)
            dropped.push_back(r.propertyId);
    EXPECT_NE(std::find(dropped.begin(), dropped.end(), 2u), dropped.end());
    EXPECT_NE(std::find(dropped.begin(), dropped.end(), 14u), dropped.end());
    s.m->destroy(d); // a second destroy does nothing
}

TEST(ModelDestroy, ANonRootDeviantLeavesTheRootAsItWas)
{
    World w(true);
    UnionScene s(w);
    {
        // The block ends the transaction before undo is called on the same deviant below.
        Q5X::Transaction t(w.child);
        s.m->destroy(w.child);
        t.commit();
    }
    EXPECT_FALSE(s.m->deviant_isValid(w.child));
    EXPECT_TRUE(s.m.isValid());
    // A destroy in the child must be an entry in the child alone: the root still has the model,
    // the runnable and the list between them.
    EXPECT_TRUE(s.runnable->deviant_isValid(w.root));
    EXPECT_EQ(objectsOf(s.m->getRunnables(w.root)), (Objects{objectOf(s.runnable)}));
    // Undo takes back the committed destroy, and with it the children's: the model, its runnable
    // and the list entry are valid in the child again.
    Q5X::Transaction::undo(w.child);
    EXPECT_TRUE(s.m->deviant_isValid(w.child));
    EXPECT_EQ(objectsOf(s.m->getRunnables(w.child)), (Objects{objectOf(s.runnable)}));
    EXPECT_TRUE(s.runnable->deviant_isValid(w.child));
}

TEST(ModelDestroy, ARunnableOfASecondModelOutlivesTheFirst)
{
    World w;
    VModel const first = VModel::create(w.model), second = VModel::create(w.model);
    Runnable const r = makeRunnable(w.model);
    first->getRunnables(w.root).append(r);
    // The runnable is now in both lists, though it has one owner. Destroying first must therefore
    // not destroy it just because it is listed there; second still shows it afterwards.
    second->getRunnables(w.root).append(r);
    first->destroy(w.root);
    EXPECT_TRUE(r.isValid());
    EXPECT_EQ(objectsOf(second->getRunnables(w.root)), (Objects{objectOf(r)}));
}

// --- identity and creation ---

TEST(ModelIdentity, NamesIdsAndTheOperationOfACreate)
{
    World w;
    VModel const m = VModel::createWithId(w.model, 42);
    // Finding the object by 42 shows that the id was registered with the model and not merely
    // stored in the object.
    EXPECT_EQ(objectOf(w.model->getObjectById(w.root, 42)), objectOf(m));
    // The flag chooses between the immutable and the mutable class name.
    EXPECT_STREQ(m->getVexoName(true), "Veltrane.metamodel.vlcomponent.ImmutableModel");
    EXPECT_STREQ(m->getVexoName(false), "Veltrane.metamodel.vlcomponent.Model");
    Operation const op = Operation::create(w.model);
    VModel const named = VModel::create(w.model, op, "named");
    EXPECT_EQ(objectOf(named->getInitialize(w.root)), objectOf(op));
    EXPECT_EQ(named->getName(w.root), "named");
    // An empty operation is accepted and simply leaves initialize unset, while the name is still
    // applied.
    VModel const empty = VModel::create(w.model, Operation(), "empty");
    EXPECT_FALSE(empty->hasInitialize(w.root));
    EXPECT_EQ(empty->getName(w.root), "empty");
    // The child is not a root deviant, so creation raises and delete is not reached. It is there
    // so that a call that does return leaves nothing behind.
    EXPECT_EQ(testsupport::raisedText([&] { delete ModelImpl::createRootDeviation(w.child); }),
              "Assertion failed: no root deviant passed to ModelImpl::createRootDeviation at "
              "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentModelDeviantImpl:950: ");
    // A bare state object has no answer to hasId, and asking it raises.
    ModelDeviantImpl state;
    EXPECT_EQ(testsupport::raisedText([&] { state.hasId(); }),
              "Assertion failed: this code should not be hit at "
              "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentModelDeviantImpl:772: ");
}

// The model's sequence lists an object by its start: appended again through
// the class object of its second base, a model is the entry its create made
// and shows once; the containees still take no additions.
TEST(ModelIdentity, AppendedThroughItsSecondBaseAModelShowsOnce)
{
    World w;
    VModel const m = VModel::create(w.model);
    Q5X::SequenceOfClassObject const objects = w.model->getObjects(w.root);
    // Taken after the create, so it already counts the model's own entry.
    int const shown = objects.size();
    // Going through NamespaceIntf picks the class object of the second base, whose address differs
    // from the first one's. The assertion below makes sure of that, as with equal addresses the
    // append would prove nothing.
    ClassObjectIntf* const second = static_cast<fnd::NSInterface::NamespaceIntf*>(m.get());
    ASSERT_NE(static_cast<void const*>(second), static_cast<void const*>(objectOf(m)));
    objects.append(Q5X::ClassObject(second, w.root));
    // Unchanged means that the append recognized the object despite the other address. A list
    // keyed by raw pointer would have grown by one.
    EXPECT_EQ(objects.size(), shown);
    std::string const refused = testsupport::raisedText(
        [&] { w.model->getContaineeQ5Xs(w.root).append(Q5X::convertHandle<Q5X::ClassObject>(m)); });
    EXPECT_NE(refused.find("does not support add"), std::string::npos) << refused;
}

TEST(ModelIdentity, AfterItsModelIsDestroyedEveryReadRaises)
{
    World w;
    VModel const m = VModel::create(w.model, Operation(), "gone");
    // Sets only the mark and does not destroy the object, and m still holds it, so the calls below
    // reach a live object and test its own guard. Validity and root deviant answer without
    // raising, while reading the name raises.
    m->deviant_markModelDestroyed();
    EXPECT_FALSE(m->deviant_isValid(w.root));
    EXPECT_TRUE(m->getRootDeviant().isNull());
    EXPECT_NE(testsupport::raisedText([&] { m->getName(w.root); })
                  .find("object accessed after its model has been destroyed"),
              std::string::npos);
}

TEST(ModelIdentity, ACrossModelInitializeRaisesAfterTheModelIsListed)
{
    World w, elsewhere;
    Operation const foreign = Operation::create(elsewhere.model);
    // Create enters the model in the list before it sets the operation. The refusal comes too late
    // to undo that, so the count ends one higher, and a caller that catches the exception still
    // has the half-made model in the list.
    std::size_t const before = w.model->getObjects(w.root).size();
    EXPECT_NE(testsupport::raisedText([&] { VModel::create(w.model, foreign, "x"); }), "");
    EXPECT_EQ(w.model->getObjects(w.root).size(), before + 1);
}

} // namespace model_test
