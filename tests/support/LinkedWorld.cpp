/*
 * Builds a fixed set of linked objects in two live models and a destroyed third, and labels its
 * objects, deviants, values and factories so that tests can look them up. The constructor's steps
 * depend on their order: the graph is made first, then the third model is destroyed, then targets,
 * places and values are registered, and last the observer is built from those lists. Lookups throw
 * on an unknown label. Open transactions form a stack on which commit and abort take the newest
 * entry.
 */
#include "LinkedWorld.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "vlcomponent/ClassInterfaces.h"

namespace testsupport {

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation;
using Q5X::Deviant;
using Q5X::Object;

template <class H>
Object objectOf(H const& h)
{
    return Q5X::convertHandle<Object>(h);
}

vlc::Factory factoryOf(Q5X::Model const& model)
{
    return vlc::Factory(vlc::NSInterface::FactoryIntf::createNewFactory(model), model.getDeviant());
}

template <class H>
Q5X::IntrospectiveMethods const* tableOf()
{
    return &H::Interface::sIntrospectiveMethods;
}

} // namespace

// Holds both ends of the unsigned 32-bit range and 0x80000000, which is 2147483648 and so one more
// than a signed 32-bit integer can hold. The list is built at the first call, and the returned
// reference stays good until the program ends.
std::vector<std::uint32_t> const& LinkedWorld::edgeIds()
{
    static std::vector<std::uint32_t> const ids = {0u, 15u, 1000u, 0x80000000u,
                                                   std::numeric_limits<std::uint32_t>::max()};
    return ids;
}

LinkedWorld::LinkedWorld() : fHome(standin::createModel(true)), fOther(standin::createModel(false))
{
// Expands the class list into one entry per class: its name as text and the address of its method
// table. An entry for Task gives "Task" with the table of TaskIntf. The remaining macro arguments
// are ignored here.
#define QZ_METACLASS(X, x, id, count, superPackage, superId) \
    fTables.push_back({#X, &vlc::NSInterface::X##Intf::sIntrospectiveMethods});
#include "vlcomponent/ClassList.h"

    // readOnly and removed are still ordinary deviants at this point; they get their special
    // condition near the end, once the graph stands. The links in the home model are all made
    // through root.
    Deviant const root = fHome->getRootDeviant();
    Deviant const undoChild = fHome->createDeviant(true);
    Deviant const plainChild = fHome->createDeviant(false);
    Deviant const readOnly = fHome->createDeviant(true);
    Deviant const removed = fHome->createDeviant(true);
    Deviant const otherRoot = fOther->getRootDeviant();

    // The home model: every class linked to its partners.
    fnd::ValueType const type = fnd::ValueType::create(fHome);
    // One sample time with four users: both runnables, the function port and the data port.
    vlc::SampleTime const period = vlc::SampleTime::create(fHome, 0.01);
    vlc::Operation const init = vlc::Operation::create(fHome, "init();", "C", "init");
    vlc::Operation const term = vlc::Operation::create(fHome, "term();", "C", "term");
    vlc::Model const model = vlc::Model::create(fHome, init, "model");
    model->setTerminate(root, term);
    for (int v : {1, 2, 3, 4})
        model->getChecksums(root)->generic_add(root, Q5X::makePrimitiveRef(Q5X::Integer(v)));
    model->getSampleTimes(root).append(period);
    vlc::Runnable const fast = vlc::Runnable::create(fHome, period, "fast();", "C", "fast");
    vlc::Runnable const slow = vlc::Runnable::create(fHome, period, "slow();", "C", "slow");
    model->getRunnables(root).append(fast);
    model->getRunnables(root).append(slow);
    vlc::Task const task = vlc::Task::create(fHome, 10, "task");
    // Only fast is given a task here, none is set on slow, so the two runnables cover both cases.
    // The clock and the application refer to the same task.
    fast->setTask(root, task);
    vlc::Clock const clock = vlc::Clock::create(fHome, 0.001, 10.0, "clock");
    clock->getSpawnedTasks(root).append(task);
    vlc::FunctionPort const port = vlc::FunctionPort::create(fHome, period, "call();", "C", "port");
    fast->getFunctionPorts(root).append(port);
    vlc::DataPort const in = vlc::DataPort::create(fHome, fast, period, "qid://in", type, "in");
    model->getInports(root).append(in);
    vlc::DataStore const store = vlc::DataStore::create(fHome, "qid://store", type, "store");
    // Ties the two runnables together, fast as writer and slow as reader. The store is also listed
    // twice, by the model and by the globals namespace.
    store->setWriterGroup(root, fast);
    store->getReaderGroups(root).append(slow);
    model->getGlobalDataStores(root).append(store);
    vlc::InterRateData const ird = vlc::InterRateData::create(fHome, slow, fast, "qid://ird", type, "ird");
    model->getInterRateSignals(root).append(ird);
    // gain goes into the model's own parameters only, while shared is listed both by the globals
    // namespace and by the model's global parameters.
    vlc::Parameter const gain = vlc::Parameter::create(fHome, "qid://gain", type, "gain");
    model->getOwnedParameters(root).append(gain);
    vlc::Namespace const globals = vlc::Namespace::create(fHome, "globals");
    globals->getTypes(root).append(type);
    globals->getDataStores(root).append(store);
    vlc::Parameter const shared = vlc::Parameter::create(fHome, "qid://shared", type, "shared");
    globals->getParameters(root).append(shared);
    model->getGlobalParameters(root).append(shared);
    vlc::Application const app = vlc::Application::create(fHome, globals, {}, "app");
    app->getModels(root).append(model);
    app->getClocks(root).append(clock);
    app->getTasks(root).append(task);
    vlc::Namespace const spare = vlc::Namespace::create(fHome, "spare");
    // The handle is kept past the destroy call, which gives tests an object that is destroyed
    // while its model lives on.
    vlc::SampleTime const destroyed = vlc::SampleTime::create(fHome, 0.5);
    destroyed->destroy(root);

    // A second model, and a third one that is destroyed.
    vlc::SampleTime const elsewhere = vlc::SampleTime::create(fOther, 0.2);
    vlc::Runnable const foreign = vlc::Runnable::create(fOther, elsewhere, "", "C", "foreign");
    vlc::Task const foreignTask = vlc::Task::create(fOther, 3, "foreignTask");
    vlc::Operation const foreignOp = vlc::Operation::create(fOther, "", "C", "foreignOp");
    vlc::Namespace const foreignGlobals = vlc::Namespace::create(fOther, "foreignGlobals");
    vlc::Application const foreignApp = vlc::Application::create(fOther, foreignGlobals, {}, "foreignApp");
    // Whatever belongs to the third model has to be made before destroyModel is called on it
    // below. The handles in orphans, goneApp and the factory list then refer to objects whose
    // model is gone. The sample time made inline for the orphan runnable gets no target of its
    // own.
    fGone = standin::createModel(false);
    Q5X::Model const& gone = fGone;
    std::vector<std::pair<std::string, Object>> orphans = {
        {"gone.Model", objectOf(vlc::Model::create(gone))},
        {"gone.Parameter", objectOf(vlc::Parameter::create(gone))},
        {"gone.DataStore", objectOf(vlc::DataStore::create(gone))},
        {"gone.DataPort", objectOf(vlc::DataPort::create(gone))},
        {"gone.FunctionPort", objectOf(vlc::FunctionPort::create(gone))},
        {"gone.InterRateData", objectOf(vlc::InterRateData::create(gone))},
        {"gone.Runnable", objectOf(vlc::Runnable::create(gone, vlc::SampleTime::create(gone, 1.0), "", "C", "orphan"))},
        {"gone.SampleTime", objectOf(vlc::SampleTime::create(gone))},
        {"gone.Task", objectOf(vlc::Task::create(gone))},
        {"gone.Operation", objectOf(vlc::Operation::create(gone))},
        {"gone.Clock", objectOf(vlc::Clock::create(gone))},
        {"gone.Namespace", objectOf(vlc::Namespace::create(gone))},
    };
    vlc::Application const goneApp = vlc::Application::create(gone);
    // Must be filled before the factory targets are added, because those fetch their handles by
    // label. "null" is a real entry with an empty handle, so looking it up returns that handle and
    // does not throw.
    fFactories = {{"factory", factoryOf(fHome)},
                  {"foreignFactory", factoryOf(fOther)},
                  {"gone.Factory", factoryOf(gone)},
                  {"null", vlc::Factory()}};
    gone->destroyModel();

    // Positions matter from here on: a target inserted in the middle would shift those after it
    // and change what saved inputs refer to.
    addTarget("null", Object(), nullptr);
    addTarget("type", objectOf(type), nullptr);
    addTarget("period", objectOf(period), tableOf<vlc::SampleTime>());
    addTarget("init", objectOf(init), tableOf<vlc::Operation>());
    addTarget("term", objectOf(term), tableOf<vlc::Operation>());
    addTarget("model", objectOf(model), tableOf<vlc::Model>());
    addTarget("fast", objectOf(fast), tableOf<vlc::Runnable>());
    addTarget("slow", objectOf(slow), tableOf<vlc::Runnable>());
    addTarget("task", objectOf(task), tableOf<vlc::Task>());
    addTarget("clock", objectOf(clock), tableOf<vlc::Clock>());
    addTarget("port", objectOf(port), tableOf<vlc::FunctionPort>());
    addTarget("in", objectOf(in), tableOf<vlc::DataPort>());
    addTarget("store", objectOf(store), tableOf<vlc::DataStore>());
    addTarget("ird", objectOf(ird), tableOf<vlc::InterRateData>());
    addTarget("gain", objectOf(gain), tableOf<vlc::Parameter>());
    addTarget("globals", objectOf(globals), tableOf<vlc::Namespace>());
    addTarget("shared", objectOf(shared), tableOf<vlc::Parameter>());
    addTarget("destroyed", objectOf(destroyed), tableOf<vlc::SampleTime>());
    addTarget("elsewhere", objectOf(elsewhere), tableOf<vlc::SampleTime>());
    addTarget("foreign", objectOf(foreign), tableOf<vlc::Runnable>());
    addTarget("foreignTask", objectOf(foreignTask), tableOf<vlc::Task>());
    addTarget("foreignOp", objectOf(foreignOp), tableOf<vlc::Operation>());
    addTarget("foreignGlobals", objectOf(foreignGlobals), tableOf<vlc::Namespace>());
    for (auto& [label, handle] : orphans)
        addTarget(label, std::move(handle), nullptr);
    addTarget("homeModel", Q5X::convertHandle<Object>(fHome), nullptr);
    // Later classes after the first ones, so that saved inputs keep their meaning.
    addTarget("app", objectOf(app), tableOf<vlc::Application>());
    addTarget("foreignApp", objectOf(foreignApp), tableOf<vlc::Application>());
    addTarget("gone.Application", objectOf(goneApp), nullptr);
    addTarget("spare", objectOf(spare), tableOf<vlc::Namespace>());
    addTarget("factory", objectOf(factory("factory")), tableOf<vlc::Factory>());
    addTarget("foreignFactory", objectOf(factory("foreignFactory")), tableOf<vlc::Factory>());
    addTarget("gone.Factory", objectOf(factory("gone.Factory")), nullptr);
    // An empty slot for keepCreated, which writes to the last target, so nothing may be added
    // after it. Being empty now, it enters neither fValues nor the observed subjects, and
    // keepCreated does not add it to them later.
    addTarget("created", Object(), nullptr);

    // The flag decides whether a place is observed. Five of the seven are live; removed and the
    // null deviant are left out.
    fPlaces = {{"root", root, true},          {"undoChild", undoChild, true}, {"plainChild", plainChild, true},
               {"readOnly", readOnly, true},  {"removed", removed, false},    {"otherRoot", otherRoot, true},
               {"null", Deviant(), false}};
    standin::setReadOnly(readOnly, true);
    // The copy in fPlaces stays, so deviant("removed") returns a deviant that its model has
    // already dropped.
    fHome->removeDeviant(removed);

    // Every value type, the empty object and values of the wrong type.
    fValues = {{"empty", Object()},
               {"real", Q5X::Real(0.25)},
               {"nan", Q5X::Real(std::numeric_limits<double>::quiet_NaN())},
               {"inf", Q5X::Real(std::numeric_limits<double>::infinity())},
               {"-inf", Q5X::Real(-std::numeric_limits<double>::infinity())},
               {"true", Q5X::Boolean(true)},
               {"false", Q5X::Boolean(false)},
               {"text", Q5X::String(u"x")},
               {"emptyText", Q5X::String(u"")},
               {"loneSurrogate", Q5X::String(std::u16string(1, char16_t(0xD800)))},
               {"int", Q5X::Integer(7)},
               {"intMin", Q5X::Integer(std::numeric_limits<std::int32_t>::min())},
               {"periodic", vlc::SampleTimeMode(vlc::SampleTimeMode::PERIODIC)},
               {"inherited", vlc::SampleTimeMode(vlc::SampleTimeMode::INHERITED)},
               {"mode8", vlc::SampleTimeMode(8)},
               {"mode-1", vlc::SampleTimeMode(-1)}};
    // Targets serve as argument values too, under the same label. The check looks at the handle
    // alone, not at whether the object or its model still lives; "null" and "created" are skipped
    // because their handles are empty.
    for (Target const& t : fTargets)
        if (t.handle.get())
            fValues.push_back({t.label, t.handle});
    // An object handle in a child deviant.
    fValues.push_back({"fast@undoChild", Object(objectOf(fast).get(), undoChild)});

    std::vector<ObservedState::Subject> subjects;
    for (Target const& t : fTargets)
        if (t.object)
            subjects.push_back({t.object, t.table});
    std::vector<Deviant> observed;
    for (Place const& p : fPlaces)
        if (p.live)
            observed.push_back(p.deviant);
    fObserved = std::make_unique<ObservedState>(std::move(subjects), std::move(observed));
}

LinkedWorld::~LinkedWorld()
{
    // Ends open transactions from newest to oldest, uncommitted, while their models still exist.
    // fGone needs no destroyModel below, since the constructor has already called it.
    while (!fTransactions.empty())
        fTransactions.pop_back();
    fHome->destroyModel();
    fOther->destroyModel();
}

void LinkedWorld::commit()
{
    if (fTransactions.empty())
        return;
    // Taken off the stack before the commit, so that if commit throws, the entry is already gone
    // and the transaction is destroyed on the way out. With an outer and an inner transaction
    // open, this commits the inner and leaves the outer on the stack.
    std::unique_ptr<Q5X::Transaction> const t = std::move(fTransactions.back());
    fTransactions.pop_back();
    t->commit();
}

void LinkedWorld::abort()
{
    // Destroying the transaction without a commit is all that an abort takes.
    if (!fTransactions.empty())
        fTransactions.pop_back();
}

// An empty handle can be a valid answer: "null" gives one, and so does "created" until keepCreated
// has stored an object.
Object LinkedWorld::object(std::string const& label) const
{
    for (Target const& t : fTargets)
        if (t.label == label)
            return t.handle;
    throw std::invalid_argument("no object " + label + " in the linked world");
}

// Overwrites the slot, so only the latest created object can be found under "created". The class
// is known only at run time, hence the table lookup by metaclass; a handle that is empty or does
// not convert leaves both object and table null.
void LinkedWorld::keepCreated(Object const& created)
{
    Target& slot = fTargets.back();
    slot.handle = created;
    slot.object = Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(created.get());
    slot.table = slot.object ? tableOfMetaClass(slot.object->getMetaClass().get()) : nullptr;
}

// Returns a reference into fFactories, so it must not be kept beyond the life of this world.
vlc::Factory const& LinkedWorld::factory(std::string const& label) const
{
    for (NamedFactory const& f : fFactories)
        if (f.label == label)
            return f.factory;
    throw std::invalid_argument("no factory " + label + " in the linked world");
}

Deviant LinkedWorld::deviant(std::string const& label) const
{
    for (Place const& p : fPlaces)
        if (p.label == label)
            return p.deviant;
    throw std::invalid_argument("no deviant " + label + " in the linked world");
}

void LinkedWorld::addTarget(std::string label, Object handle, Q5X::IntrospectiveMethods const* table)
{
    // The pointer is read before the handle is moved into the entry, since a moved-from handle may
    // be empty. It is a bare pointer that relies on the handle stored beside it.
    auto* object = Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(handle.get());
    fTargets.push_back({std::move(label), std::move(handle), object, table});
}

} // namespace testsupport
