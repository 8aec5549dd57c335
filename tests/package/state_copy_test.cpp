// A copy between two states of exactly one class, for every class: it takes
// each stored property, the levels' and the runtime's included, and a copy
// from a new state takes every absence back. Each class's row fills every
// property it stores and reads them all through the state's getters; a
// step that names another field than its getter reads, or a step left out,
// shows as one property that differs.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "RateGroupWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/Parameter.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentApplicationDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentClockDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentDataPortDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentDataStoreDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentFactoryDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentFunctionPortDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentInterRateDataDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentModelDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentNamespaceDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentOperationDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentParameterDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentRunnableDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentSampleTimeDeviantImpl.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentTaskDeviantImpl.h"

namespace state_copy_test {

using namespace rategrouptest;
namespace impl = vlc::NSImplementation;
using Texts = std::vector<std::string>;
using Visibility = fnd::VisibilityKind;

// Objects are told apart by address, so these texts can be compared only within one run.
std::string text(void const* p)
{
    std::ostringstream out;
    out << p;
    return out.str();
}
template <class H>
std::string refText(H const& h)
{
    return text(objectOf(h));
}
// Order and repetition count: a list with the same elements in another order gives another text.
// An empty list gives "[]".
template <class S>
std::string listText(S const& list)
{
    std::string t = "[";
    // Each element is seen through the same base type, so the same object prints the same address
    // whichever list holds it.
    for (ClassObjectIntf const* p : objectsOf(list))
        t += text(p) + " ";
    return t + "]";
}
// Keeps the presence flag and the target apart, so a copy that takes one without the other shows.
// Callers work out the target before the call, which means the getter is also called while the
// property is absent.
std::string optionalText(bool has, std::string const& target) { return (has ? "set " : "none ") + target; }

// What every state fills and shows below its class's own properties.
template <class S>
void fillRuntime(S& s, Deviant d, Model const& m)
{
    s.setModelQ5X(d, m);
    // A fresh comment serves as the container; the test needs an object it can recognise, not a
    // sensible owner.
    s.setContainerQ5X(d, ClassObject(fnd::Comment::create(m)));
}
template <class S>
void showRuntime(S& s, Deviant d, Texts& t)
{
    // Has no presence flag; an unset model must show through its pointer alone.
    t.push_back("model " + text(s.getModelQ5X(d).get()));
    t.push_back("container " + optionalText(s.hasContainerQ5X(d), text(s.getContainerQ5X(d).get())));
}
// The lowest of the shared levels. Each fill function sets its own level's properties and calls
// the one below, for example Runnable, Operation, Named, Element, so a class's row names only what
// the class adds. Every fill has a show of the same shape; a property added to a level belongs in
// both.
template <class S>
void fillElement(S& s, Deviant d, Model const& m)
{
    // Each object property gets an object created for it alone. Two properties of the same type
    // therefore never show the same address, and a copy that crosses them is seen.
    s.getOwnedComments(d).append(fnd::Comment::create(m));
}
template <class S>
void showElement(S& s, Deviant d, Texts& t)
{
    t.push_back("comments " + listText(s.getOwnedComments(d)));
}
template <class S>
void fillNamed(S& s, Deviant d, Model const& m)
{
    s.setName(d, "n");
    // Has to be a value that a new state does not have, because the test demands that each filled
    // property differs from the new state's. The same goes for every flag and number set in the
    // fills.
    s.setVisibility(d, Visibility::PACKAGE);
    s.getClientDependencies(d).append(fnd::Dependency::create(m));
    fillElement(s, d, m);
}
template <class S>
void showNamed(S& s, Deviant d, Texts& t)
{
    t.push_back("name " + s.getName(d).to_string());
    // The kind is shown as its number, which is enough for comparing.
    t.push_back("visibility " + std::to_string(s.getVisibility(d).value()));
    t.push_back("client dependencies " + listText(s.getClientDependencies(d)));
    showElement(s, d, t);
}
// Also serves the Runnable level, which builds on it, so a property added here is checked in the
// rows of Operation, Runnable and FunctionPort.
template <class S>
void fillOperation(S& s, Deviant d, Model const& m)
{
    s.setBody(d, "b");
    s.setLanguage(d, "l");
    s.setIsStatic(d, true);
    s.getOwnedParameters(d).append(fnd::Parameter::create(m));
    s.getElementImports(d).append(fnd::ElementImport::create(m));
    s.getNamespaceImports(d).append(fnd::NamespaceImport::create(m));
    fillNamed(s, d, m);
}
template <class S>
void showOperation(S& s, Deviant d, Texts& t)
{
    // The order of these lines need not match the fill. It must only be the same for each state,
    // which it is because one function shows them all.
    t.push_back("body " + s.getBody(d).to_string());
    t.push_back("language " + s.getLanguage(d).to_string());
    t.push_back("static " + std::to_string(s.isStatic(d).value()));
    t.push_back("owned parameters " + listText(s.getOwnedParameters(d)));
    t.push_back("element imports " + listText(s.getElementImports(d)));
    t.push_back("namespace imports " + listText(s.getNamespaceImports(d)));
    showNamed(s, d, t);
}
template <class S>
void fillRunnable(S& s, Deviant d, Model const& m)
{
    s.getDataPorts(d).append(DataPort::create(m));
    // Writes and reads hold the same type, as do the inter-rate reads and writes below. Separate
    // objects are what makes a mixed-up pair visible.
    s.getDsWrites(d).append(DataStore::create(m));
    s.getDsReads(d).append(DataStore::create(m));
    s.getIrReads(d).append(InterRateData::create(m));
    s.getIrWrites(d).append(InterRateData::create(m));
    s.setTask(d, Task::create(m, 1, "t"));
    s.setSampleTime(d, SampleTime::create(m));
    s.getFunctionPorts(d).append(vlc::FunctionPort::create(m));
    fillOperation(s, d, m);
}
template <class S>
void showRunnable(S& s, Deviant d, Texts& t)
{
    t.push_back("data ports " + listText(s.getDataPorts(d)));
    t.push_back("ds writes " + listText(s.getDsWrites(d)));
    t.push_back("ds reads " + listText(s.getDsReads(d)));
    t.push_back("ir reads " + listText(s.getIrReads(d)));
    t.push_back("ir writes " + listText(s.getIrWrites(d)));
    // The task may be absent and is shown with its flag, while the sample time is shown by its
    // target only.
    t.push_back("task " + optionalText(s.hasTask(d), refText(s.getTask(d))));
    t.push_back("sample time " + refText(s.getSampleTime(d)));
    t.push_back("function ports " + listText(s.getFunctionPorts(d)));
    showOperation(s, d, t);
}
template <class S>
void fillDataAttribute(S& s, Deviant d, Model const& m)
{
    s.setQID(d, "q");
    // This type and the owned type set below are separate properties, so each gets its own object.
    s.setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, fnd::ValueType::create(m));
    s.setIsStatic(d, true);
    s.setDefaultValue(d, fnd::ValueSpecification::create(m));
    s.setOwnedType(d, fnd::Type::create(m));
    fillNamed(s, d, m);
}
template <class S>
void showDataAttribute(S& s, Deviant d, Texts& t)
{
    t.push_back("qid " + s.getQID(d).to_string());
    t.push_back("type " + text(s.getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d).get()));
    t.push_back("static " + std::to_string(s.isStatic(d).value()));
    // For a new state this reads "none" plus whatever the getter answers for an absent value, and
    // the second copy must bring back exactly that text.
    t.push_back("default value " + optionalText(s.hasDefaultValue(d), text(s.getDefaultValue(d).get())));
    t.push_back("owned type " + optionalText(s.hasOwnedType(d), text(s.getOwnedType(d).get())));
    showNamed(s, d, t);
}
template <class S>
void fillPackage(S& s, Deviant d, Model const& m)
{
    // The list takes packageable elements, so the new type is converted to that handle before it
    // is appended.
    s.getPackagedElements(d).append(Q5X::convertHandle<fnd::PackageableElement>(fnd::Type::create(m)));
    s.getPackageImports(d).append(fnd::PackageImport::create(m));
    s.getElementImports(d).append(fnd::ElementImport::create(m));
    fillNamed(s, d, m);
}
template <class S>
void showPackage(S& s, Deviant d, Texts& t)
{
    // Shared by Application and Namespace, which show their own properties first and then these.
    t.push_back("packaged elements " + listText(s.getPackagedElements(d)));
    t.push_back("package imports " + listText(s.getPackageImports(d)));
    t.push_back("element imports " + listText(s.getElementImports(d)));
    showNamed(s, d, t);
}

// One class under test. The concrete state type is hidden behind the function, which lets rows for
// different classes share one vector.
struct Row {
    // Goes into the failure trace, so a mismatch tells which class it belongs to.
    char const* name;
    // Copies a state filled in m into a new state of the class, then a new
    // state into that copy; answers the source's, the new state's and the
    // copy's properties after each of the two copies.
    std::function<std::vector<Texts>(Deviant, Model const&)> run;
};

template <class S, class Fill, class Show>
Row row(char const* name, Fill fill, Show show)
{
    // The two callables are captured by value because the row outlives this call; references to
    // the parameters would dangle.
    return {name, [fill, show](Deviant d, Model const& m) {
                // Used for all three states, so index i means the same property in every list. The
                // runtime's two properties come last.
                auto const shown = [&](S& s) {
                    Texts t;
                    show(s, d, t);
                    showRuntime(s, d, t);
                    return t;
                };
                S source;
                // The class's own properties and the runtime's are filled separately, so the row's
                // fill need not mention the model or the container.
                fill(source, d, m);
                fillRuntime(source, d, m);
                // Stays untouched: it is both the source of the second copy and the yardstick for
                // absence.
                S empty;
                S copy;
                // The same deviant is used on the reading and the writing side.
                copy.internal_deviationAssign(d, Q5X::primary(&source), d);
                // Must be taken before the next copy, which overwrites the state.
                Texts const copied = shown(copy);
                // Copies into the filled state and not into another new one. Only then does a step
                // that skips an absent property leave an old value behind to be seen.
                copy.internal_deviationAssign(d, Q5X::primary(&empty), d);
                // The order is what the test indexes: source, new state, first copy, second copy.
                // Source and new state are read only now, after both copies, so a copy that
                // emptied or changed its source would no longer match what was read from the
                // target.
                return std::vector<Texts>{shown(source), shown(empty), copied, shown(copy)};
            }};
}

std::vector<Row> const& rows()
{
    // Built on the first call and kept; the rows hold functions and no states or models, so
    // nothing carries over between runs. Factory fills nothing of its own and is compared by model
    // and container alone. When a class gains a stored property, add it to both functions of its
    // row: one that is filled but not shown is never compared.
    static std::vector<Row> const kRows{
        row<impl::ApplicationDeviantImpl>(
            "Application",
            [](auto& s, Deviant d, Model const& m) {
                s.getModels(d).append(vlc::Model::create(m));
                s.setGlobalNamespace(d, vlc::Namespace::create(m));
                s.getClocks(d).append(vlc::Clock::create(m));
                s.getTasks(d).append(Task::create(m, 1, "t"));
                s.setDomain(d, fnd::Domain::create(m));
                // Comes after the class's own properties, but the order of filling plays no part
                // in the comparison.
                fillPackage(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                t.push_back("models " + listText(s.getModels(d)));
                t.push_back("global namespace " + refText(s.getGlobalNamespace(d)));
                t.push_back("clocks " + listText(s.getClocks(d)));
                t.push_back("tasks " + listText(s.getTasks(d)));
                // The domain is read straight from its handle and carries no presence flag.
                t.push_back("domain " + text(s.getDomain(d).get()));
                showPackage(s, d, t);
            }),
        row<impl::ClockDeviantImpl>(
            "Clock",
            [](auto& s, Deviant d, Model const& m) {
                // The two numbers differ, so a copy that crossed tick size and life span would
                // show.
                s.setTickSize(d, 0.5);
                s.setLifeSpan(d, 7.0);
                s.getSpawnedTasks(d).append(Task::create(m, 1, "t"));
                fillNamed(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                // std::to_string prints six decimals, so 0.5 becomes "0.500000". Differences below
                // that precision would not show, which is why the fills use plain values.
                t.push_back("tick size " + std::to_string(s.getTickSize(d).value()));
                t.push_back("life span " + std::to_string(s.getLifeSpan(d).value()));
                t.push_back("spawned tasks " + listText(s.getSpawnedTasks(d)));
                showNamed(s, d, t);
            }),
        row<impl::DataPortDeviantImpl>(
            "DataPort",
            [](auto& s, Deviant d, Model const& m) {
                s.setRunnable(d, Runnable::create(m));
                // Only properties of DataPort itself stand here; name, visibility and comments
                // arrive through the data attribute level and the levels under it.
                s.setSampleTime(d, SampleTime::create(m));
                s.setIsFrame(d, true);
                fillDataAttribute(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                t.push_back("runnable " + refText(s.getRunnable(d)));
                t.push_back("sample time " + refText(s.getSampleTime(d)));
                t.push_back("frame " + std::to_string(s.isFrame(d).value()));
                showDataAttribute(s, d, t);
            }),
        row<impl::DataStoreDeviantImpl>(
            "DataStore",
            [](auto& s, Deviant d, Model const& m) {
                s.setWriterGroup(d, Runnable::create(m));
                s.getReaderGroups(d).append(Runnable::create(m));
                fillDataAttribute(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                // The writer may be absent and carries its flag; the readers are a list, whose
                // absence is simply "[]".
                t.push_back("writer " + optionalText(s.hasWriterGroup(d), refText(s.getWriterGroup(d))));
                t.push_back("readers " + listText(s.getReaderGroups(d)));
                showDataAttribute(s, d, t);
            }),
        row<impl::FactoryDeviantImpl>(
            "Factory", [](auto&, Deviant, Model const&) {}, [](auto&, Deviant, Texts&) {}),
        row<impl::FunctionPortDeviantImpl>("FunctionPort", [](auto& s, Deviant d, Model const& m) { fillRunnable(s, d, m); },
                                           [](auto& s, Deviant d, Texts& t) { showRunnable(s, d, t); }),
        row<impl::InterRateDataDeviantImpl>(
            "InterRateData",
            [](auto& s, Deviant d, Model const& m) {
                // Reader and writer are of the same type, so each gets its own runnable.
                s.setReaderGroup(d, Runnable::create(m));
                s.setWriterGroup(d, Runnable::create(m));
                // Set to false, where the other flags in these fills are set to true: the value
                // must differ from that of a new state, or the test reports that the row does not
                // fill it.
                s.setRequireDataIntegrity(d, false);
                s.setRequireDeterministicTransfer(d, false);
                fillDataAttribute(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                t.push_back("reader " + refText(s.getReaderGroup(d)));
                t.push_back("writer " + refText(s.getWriterGroup(d)));
                t.push_back("integrity " + std::to_string(s.getRequireDataIntegrity(d).value()));
                t.push_back("deterministic " + std::to_string(s.getRequireDeterministicTransfer(d).value()));
                showDataAttribute(s, d, t);
            }),
        row<impl::ModelDeviantImpl>(
            "Model",
            [](auto& s, Deviant d, Model const& m) {
                // The three parameter lists hold the same type, as do the pairs of ports below,
                // and every one receives its own object.
                s.getOwnedParameters(d).append(vlc::Parameter::create(m));
                s.getGlobalParameters(d).append(vlc::Parameter::create(m));
                s.getParameterArguments(d).append(vlc::Parameter::create(m));
                s.getGlobalDataStores(d).append(DataStore::create(m));
                s.getInports(d).append(DataPort::create(m));
                s.getOutports(d).append(DataPort::create(m));
                s.getFunctionInports(d).append(vlc::FunctionPort::create(m));
                s.getFunctionOutports(d).append(vlc::FunctionPort::create(m));
                s.getInterRateSignals(d).append(InterRateData::create(m));
                s.getRunnables(d).append(Runnable::create(m));
                // Checksums are integers and not model objects, so the value is wrapped and added
                // through the generic interface of the list.
                s.getChecksums(d)->generic_add(d, Q5X::makePrimitiveRef(Q5X::Integer(5)));
                s.setInitialize(d, vlc::Operation::create(m));
                s.setTerminate(d, vlc::Operation::create(m));
                s.getSampleTimes(d).append(SampleTime::create(m));
                fillNamed(s, d, m);
                // Model shares only the Named level with the helpers, so both kinds of import are
                // filled here and shown at the end of its show function.
                s.getElementImports(d).append(fnd::ElementImport::create(m));
                s.getNamespaceImports(d).append(fnd::NamespaceImport::create(m));
            },
            [](auto& s, Deviant d, Texts& t) {
                t.push_back("owned parameters " + listText(s.getOwnedParameters(d)));
                t.push_back("global parameters " + listText(s.getGlobalParameters(d)));
                t.push_back("parameter arguments " + listText(s.getParameterArguments(d)));
                t.push_back("global data stores " + listText(s.getGlobalDataStores(d)));
                t.push_back("inports " + listText(s.getInports(d)));
                t.push_back("outports " + listText(s.getOutports(d)));
                t.push_back("function inports " + listText(s.getFunctionInports(d)));
                t.push_back("function outports " + listText(s.getFunctionOutports(d)));
                t.push_back("inter-rate signals " + listText(s.getInterRateSignals(d)));
                t.push_back("runnables " + listText(s.getRunnables(d)));
                // Shows the number of elements, since listText works on objects with addresses:
                // one element after the fill.
                t.push_back("checksums " + std::to_string(s.getChecksums(d)->generic_size(d)));
                t.push_back("initialize " + refText(s.getInitialize(d)));
                // Terminate may be absent and is shown with its flag; initialize is shown by its
                // target.
                t.push_back("terminate " + optionalText(s.hasTerminate(d), refText(s.getTerminate(d))));
                t.push_back("sample times " + listText(s.getSampleTimes(d)));
                showNamed(s, d, t);
                t.push_back("element imports " + listText(s.getElementImports(d)));
                t.push_back("namespace imports " + listText(s.getNamespaceImports(d)));
            }),
        row<impl::NamespaceDeviantImpl>(
            "Namespace",
            [](auto& s, Deviant d, Model const& m) {
                // These types are a list apart from the packaged elements that the package level
                // fills.
                s.getTypes(d).append(fnd::ValueType::create(m));
                s.getParameters(d).append(vlc::Parameter::create(m));
                s.getDataStores(d).append(DataStore::create(m));
                fillPackage(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                t.push_back("types " + listText(s.getTypes(d)));
                t.push_back("parameters " + listText(s.getParameters(d)));
                t.push_back("data stores " + listText(s.getDataStores(d)));
                showPackage(s, d, t);
            }),
        row<impl::OperationDeviantImpl>("Operation", [](auto& s, Deviant d, Model const& m) { fillOperation(s, d, m); },
                                        [](auto& s, Deviant d, Texts& t) { showOperation(s, d, t); }),
        row<impl::ParameterDeviantImpl>("Parameter",
                                        [](auto& s, Deviant d, Model const& m) { fillDataAttribute(s, d, m); },
                                        [](auto& s, Deviant d, Texts& t) { showDataAttribute(s, d, t); }),
        row<impl::RunnableDeviantImpl>("Runnable", [](auto& s, Deviant d, Model const& m) { fillRunnable(s, d, m); },
                                       [](auto& s, Deviant d, Texts& t) { showRunnable(s, d, t); }),
        row<impl::SampleTimeDeviantImpl>(
            "SampleTime",
            [](auto& s, Deviant d, Model const& m) {
                // A new state must have another mode, because the show function knows just two
                // texts and any mode but CONTINUOUS reads as "periodic".
                s.setMode(d, SampleTimeMode::CONTINUOUS);
                s.setPeriod(d, 0.25);
                // Goes straight to the Element level; this row fills no name, visibility or client
                // dependencies.
                fillElement(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                t.push_back(s.getMode(d) == SampleTimeMode::CONTINUOUS ? "continuous" : "periodic");
                t.push_back("period " + std::to_string(s.getPeriod(d).value()));
                showElement(s, d, t);
            }),
        row<impl::TaskDeviantImpl>(
            "Task",
            [](auto& s, Deviant d, Model const& m) {
                s.getRunnables(d).append(Runnable::create(m));
                // Differs from the priority of a new state, as the check on each filled property
                // requires.
                s.setPriority(d, 3);
                fillNamed(s, d, m);
            },
            [](auto& s, Deviant d, Texts& t) {
                t.push_back("runnables " + listText(s.getRunnables(d)));
                t.push_back("priority " + std::to_string(s.getPriority(d).value()));
                showNamed(s, d, t);
            }),
    };
    return kRows;
}

TEST(StateCopy, EveryClassCopiesEachStoredPropertyAndEachAbsence)
{
    for (Row const& r : rows()) {
        SCOPED_TRACE(r.name);
        // A fresh world for each row, so objects made for one class cannot turn up in another's
        // lists.
        World w;
        std::vector<Texts> const seen = r.run(w.root, w.model);
        Texts const& source = seen[0];
        Texts const& empty = seen[1];
        // Must stop the test on failure, as the loop reads both lists with the same index.
        ASSERT_EQ(source.size(), empty.size());
        // Proves that the fill does its work. A property left at its initial value would look the
        // same whether or not the copy took it, and the two comparisons below would pass without
        // testing it.
        for (std::size_t i = 0; i < source.size(); ++i)
            EXPECT_NE(source[i], empty[i]) << "the row fills " << source[i];
        // Compares every property at once; the one that differs stands at the same position in
        // both printed lists.
        EXPECT_EQ(seen[2], source) << "the copy of the filled state";
        EXPECT_EQ(seen[3], empty) << "the copy of a new state into it";
    }
}

} // namespace state_copy_test
