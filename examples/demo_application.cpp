// An application holding the component view, printed as one tree by a
// printer that knows no class: it finds each object's reflective table by
// its metaclass and follows the composite properties down.
#include "demo_application.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Q5X/DomainRegistry.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace demo {

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation;
using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::IntrospectiveMethods;
using Q5X::Object;
using Q5X::NSInterface::ClassObjectIntf;

// The package's table of the object's class, or null for another package's.
IntrospectiveMethods const* tableOf(ClassObject const& o)
{
    // Finds the table by identity, not by name: both metaclasses are compared as ClassIntf
    // pointers. A linear search is enough for printing. Empty entries are skipped, and an object
    // without a metaclass matches nothing.
    Q5X::ImmutableClass const meta = o->getMetaClass();
    Q5X::PackageIntrospectiveMethods const* package = vlc::get_vlcomponent_PackageIntrospectiveMethods();
    for (unsigned id = 0; id < package->count; ++id) {
        IntrospectiveMethods const* t = package->entries[id];
        if (t && meta.get() && Q5X::convertPointer<Q5X::NSInterface::ClassIntf>(t->metaclass) == meta.get())
            return t;
    }
    return nullptr;
}

// The package superclass's table, or null at the foundation.
IntrospectiveMethods const* superOf(IntrospectiveMethods const& t)
{
    // The superclass is named by a package getter and an index into that package's entries. The
    // index means something only for its own package, so the getter's address is compared before
    // typeId is used; another package's id would pick an unrelated table here.
    Q5X::MetaReference const* super = t.superclass;
    if (!super || super->getter != &vlc::get_vlcomponent_PackageIntrospectiveMethods)
        return nullptr;
    return vlc::get_vlcomponent_PackageIntrospectiveMethods()->entries[super->typeId];
}

// The kind without its qualifiers, followed by the quoted name when the object is a NamedElement,
// as in Task "fastTask". A kind such as a.b.Task is cut after its last dot; with no dot, rfind
// gives npos, npos + 1 wraps to 0 and the whole kind stays.
std::string nameOf(ClassObject const& o, Deviant d)
{
    std::string const kind = o->getVexoName(false);
    std::string const shortKind = kind.substr(kind.rfind('.') + 1);
    fnd::NamedElement const named = Q5X::convertHandle<fnd::NamedElement>(o);
    return named.get() ? shortKind + " \"" + named->getName(d).to_string() + "\"" : shortKind;
}

// Metaclasses are read in the meta registry's root deviant, not in the deviant of the model being
// printed.
Q5X::Deviant metaRoot() { return Q5X::DomainRegistry::instance().getMetaRegistry()->getRootDeviant(); }

// Counts only what the class itself declares; printTree reaches inherited properties through
// superOf. A table whose metaclass does not convert counts 0, so its properties are passed over.
int propertyCount(IntrospectiveMethods const& t)
{
    auto* metaclass = Q5X::convertPointer<Q5X::NSInterface::ClassIntf>(t.metaclass);
    return metaclass ? metaclass->getOwnedProperties(metaRoot()).size() : 0;
}

// The object, what it refers to on one line, then what it contains, each one
// level deeper. Only objects and their references are printed.
void printTree(ClassObject const& o, Deviant d, int depth)
{
    // Both are filled during the walk over the tables and used after it, so that the object's own
    // line comes out before those of its children.
    std::string refers;
    std::vector<ClassObject> contained;
    // The table's accessors take a non-const object, though this printer only reads through them.
    auto* object = const_cast<ClassObjectIntf*>(o.get());
    // Goes from the object's own class up to the last superclass within the package, so references
    // declared by the class itself are printed before inherited ones.
    for (IntrospectiveMethods const* t = tableOf(o); t; t = superOf(*t)) {
        int const count = propertyCount(*t);
        // Property ids start at 1 and include count: with 3 owned properties, ids 1, 2 and 3 are
        // read and slot 0 never is.
        for (int id = 1; id <= count; ++id) {
            Q5X::MetaPropertyDescription const* property = t->properties[id];
            unsigned const k = static_cast<unsigned>(id);
            bool const composite = (property->flags & Q5X::kPropertyComposite) != 0;
            std::vector<Object> values;
            // Both shapes end up in values, so the loop below treats them alike. A single-valued
            // property that is not set adds nothing.
            if (property->isMultiValued()) {
                Q5X::SequenceRef const held = t->getMultiValued(object, d, k, true);
                for (int i = 0; i < held.size(); ++i)
                    values.push_back(Q5X::convertElement<Object>(held->generic_at(d, i)));
            } else if (t->hasSingleValued(object, d, k)) {
                values.push_back(t->getSingleValued(object, d, k));
            }
            for (Object const& v : values) {
                ClassObject const target = v.get() ? Q5X::convertHandle<ClassObject>(v) : ClassObject();
                if (!target.get())
                    continue; // a value, not an object
                // Only composite targets are descended into. Others are named on the owner's line
                // and not followed, so a runnable that a task refers to does not get a second
                // subtree, and plain references cannot send the recursion round in circles.
                if (composite)
                    contained.push_back(target);
                else
                    refers += std::string(" ") + property->name + "=" + nameOf(target, d);
            }
        }
    }
    // The width argument pads an empty string: at depth 2 it gives 4 spaces after the fixed 2, so
    // the name starts in the seventh column.
    std::printf("  %*s%s%s\n", 2 * depth, "", nameOf(o, d).c_str(), refers.c_str());
    for (ClassObject const& c : contained)
        printTree(c, d, depth + 1);
}

// The last argument is only the label printed for d; the caller keeps the two in step.
void show(char const* step, vlc::Application const& app, Deviant d, char const* deviant)
{
    std::printf("%s, %s:\n", step, deviant);
    // Tested first because printTree reads names and properties in d, and the same handle may be
    // valid in one deviant and destroyed in another.
    if (!app->deviant_isValid(d)) {
        std::printf("  nothing: the application is destroyed here\n");
        return;
    }
    printTree(Q5X::convertHandle<ClassObject>(app), d, 0);
}

} // namespace

// Builds everything in the root deviant, then changes only the child, printing both at the points
// where they should differ. Each change is a committed transaction, so that it can be undone as a
// whole.
void showApplication()
{
    std::printf("an application holding the component view:\n");
    Q5X::Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Deviant const root = model->getRootDeviant();
    Deviant const child = model->createDeviant(true);

    // Created first because the application takes it as an argument. The types, the parameter and
    // the data store are then added to its lists.
    vlc::Namespace const globals = vlc::Namespace::create(model, "globals");
    vlc::Application const app = vlc::Application::create(model, globals, fnd::Domain(), "deployment");
    fnd::ValueType const real = fnd::ValueType::create(model), flag = fnd::ValueType::create(model);
    real->setName(root, "real");
    flag->setName(root, "boolean");
    globals->getTypes(root).append(real);
    globals->getTypes(root).append(flag);
    vlc::Parameter const gain = vlc::Parameter::create(model, "qid://gain", real, "gain");
    vlc::DataStore const store = vlc::DataStore::create(model, "qid://shared", flag, "shared");
    globals->getParameters(root).append(gain);
    globals->getDataStores(root).append(store);

    vlc::SampleTime const fastRate = vlc::SampleTime::create(model, 0.001);
    vlc::SampleTime const slowRate = vlc::SampleTime::create(model, 0.01);
    vlc::Model const m = vlc::Model::create(model, vlc::Operation::create(model, "init();", "C", "init"), "controller");
    app->getModels(root).append(m);
    // The same gain and store that globals lists, not new objects.
    m->getGlobalParameters(root).append(gain);
    m->getGlobalDataStores(root).append(store);
    vlc::Runnable const fast = vlc::Runnable::create(model, fastRate, "fast();", "C", "fast");
    vlc::Runnable const slow = vlc::Runnable::create(model, slowRate, "slow();", "C", "slow");
    m->getRunnables(root).append(fast);
    m->getRunnables(root).append(slow);
    // Both runnables use one data store: fast writes it and slow reads it.
    fast->getDsWrites(root).append(store);
    slow->getDsReads(root).append(store);

    // The first number of each clock equals the rate of the runnable that its task will run: 0.001
    // for fast, 0.01 for slow.
    vlc::Clock const fastClock = vlc::Clock::create(model, 0.001, 3600.0, "fastClock");
    vlc::Clock const slowClock = vlc::Clock::create(model, 0.01, 3600.0, "slowClock");
    app->getClocks(root).append(fastClock);
    app->getClocks(root).append(slowClock);
    vlc::Task const fastTask = vlc::Task::create(model, 40, "fastTask");
    vlc::Task const slowTask = vlc::Task::create(model, 20, "slowTask");
    // Each task is entered in two lists, its clock's spawned tasks and, below, the application's
    // tasks.
    fastClock->getSpawnedTasks(root).append(fastTask);
    slowClock->getSpawnedTasks(root).append(slowTask);
    fastTask->getRunnables(root).append(fast);
    slowTask->getRunnables(root).append(slow);
    app->getTasks(root).append(fastTask);
    app->getTasks(root).append(slowTask);
    show("built", app, root, "root");

    // A move: one clock lets the task go, the other spawns it.
    auto renameAndMove = [&](char const* name, vlc::Clock const& from, vlc::Clock const& to) {
        // Opened before the first write so that the rename and both list changes belong to one
        // transaction, which a single undo then takes back together. The lambda works on slowTask
        // in the child whatever clocks it is given.
        Q5X::Transaction t(child);
        slowTask->setName(child, name);
        from->getSpawnedTasksWithoutAssociation(child).remove(slowTask);
        to->getSpawnedTasks(child).append(slowTask);
        t.commit();
    };
    renameAndMove("backgroundTask", slowClock, fastClock);
    show("slowTask renamed and moved to fastClock in the child, committed", app, child, "child");
    show("the same moment", app, root, "root");
    renameAndMove("idleTask", fastClock, slowClock);
    show("renamed again and moved back in the child", app, child, "child");
    // Takes back only the second call. The first stays committed, so the task is backgroundTask
    // again and spawned by fastClock.
    Q5X::Transaction::undo(child);
    show("that transaction undone", app, child, "child");

    {
        // The block ends the Transaction object's life before anything is printed or undone.
        Q5X::Transaction t(child);
        app->destroy(child);
        t.commit();
    }
    // The destroy was made in the child alone, so root still prints the tree while the child takes
    // the early return in show.
    show("destroyed in the child inside a transaction", app, root, "root");
    show("the same moment", app, child, "child");
    Q5X::Transaction::undo(child);
    show("undone", app, child, "child");
    // Comes after the last print, since show reads the application in the model's deviants.
    model->destroyModel();
}

} // namespace demo
