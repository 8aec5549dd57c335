// A model holding the earlier objects, walked through its reflective table.
#include "demo_model.h"

#include <cstdio>
#include <string>

#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace demo {

namespace {

namespace vlc = Veltrane::metamodel::vlcomponent;
namespace fnd = Veltrane::metamodel::foundation;
using Q5X::Deviant;
using Q5X::Object;
using Q5X::NSInterface::ClassObjectIntf;

// Gives the kind of the object and, if it has one, its name in d, as in Runnable "step". The kind
// is the part after the last dot; without a dot, rfind returns npos, adding 1 wraps to 0 and the
// whole text is kept.
std::string nameOf(Object const& o, Deviant d)
{
    // The converted handle is empty for objects that are not named elements, and those are shown
    // by kind alone.
    fnd::NamedElement const named = Q5X::convertHandle<fnd::NamedElement>(o);
    std::string const kind = o->getVexoName(false);
    std::string const shortKind = kind.substr(kind.rfind('.') + 1);
    return named.get() ? shortKind + " \"" + named->getName(d).to_string() + "\"" : shortKind;
}

// The model's composite properties, each with the names of what it holds,
// then the lists it refers to and the checksum.
void printTree(vlc::Model const& m, Deviant d, char const* deviant)
{
    // The table belongs to the class and not to one object, so the object and the deviant are
    // passed to each of its functions.
    Q5X::IntrospectiveMethods const& table = vlc::NSInterface::ModelIntf::sIntrospectiveMethods;
    auto* object = Q5X::convertPointer<ClassObjectIntf>(m.get());
    std::printf("  %s: ", deviant);
    // Nothing else may be read from a model destroyed in d, so this returns before the property
    // loop.
    if (!m->deviant_isValid(d)) {
        std::printf("model destroyed\n");
        return;
    }
    std::printf("model \"%s\"\n", m->getName(d).c_str());
    // The bound is fixed, not taken from the table: a property with an id above 14 would not be
    // printed until it is raised.
    for (unsigned id = 1; id <= 14; ++id) {
        Q5X::MetaPropertyDescription const* property = table.properties[id];
        bool const composite = (property->flags & Q5X::kPropertyComposite) != 0;
        // Leaves out single references, and the checksum too, whose elements are boxed integers
        // and not objects nameOf could describe; it is printed after the loop.
        if (!composite && (!property->isMultiValued() || id == vlc::NSInterface::ModelIntf::kChecksumId))
            continue;
        // Composite properties appear under their plain name, lists of objects held elsewhere
        // after "refers to".
        std::printf("    %s%s:", composite ? "" : "refers to ", property->name);
        if (property->isMultiValued()) {
            Q5X::SequenceRef const held = table.getMultiValued(object, d, id, true);
            for (int i = 0; i < held.size(); ++i)
                std::printf(" %s", nameOf(Q5X::convertElement<Object>(held->generic_at(d, i)), d).c_str());
        } else if (table.hasSingleValued(object, d, id)) {
            // Reached only when the property has a value at all. A property without one prints
            // just its heading, while a null value prints "none".
            Object const held = table.getSingleValued(object, d, id);
            std::printf(" %s", held.get() ? nameOf(held, d).c_str() : "none");
        }
        std::printf("\n");
    }
    std::printf("    checksum:");
    // The elements come back in generic form, so each is converted to an object, then to an
    // Integer, before its number can be printed.
    Q5X::SequenceRef const sums = table.getMultiValued(object, d, vlc::NSInterface::ModelIntf::kChecksumId, true);
    for (int i = 0; i < sums.size(); ++i)
        std::printf(" %d", Q5X::Integer(Q5X::convertElement<Object>(sums->generic_at(d, i))).value());
    std::printf("\n");
}

} // namespace

// Creates every part in the root, hangs it into one model and prints the tree. The destruction is
// then done in the child alone, so that the two deviants can be compared, and undone.
void showModel()
{
    std::printf("a model gathering the rate groups:\n");
    Q5X::Model const model = Q5X::NSInterface::FactoryIntf::createNewModel();
    Deviant const root = model->getRootDeviant();
    Deviant const child = model->createDeviant(true);

    vlc::SampleTime const fast = vlc::SampleTime::create(model, 0.001);
    vlc::SampleTime const slow = vlc::SampleTime::create(model, 0.01);
    vlc::Operation const init = vlc::Operation::create(model, "init();", "C", "init");
    vlc::Operation const term = vlc::Operation::create(model, "term();", "C", "term");
    // The initialize operation is handed over at creation, whereas terminate has to be set on the
    // finished model.
    vlc::Model const m = vlc::Model::create(model, init, "controller");
    m->setTerminate(root, term);
    for (int v : {11, 22, 33, 44})
        m->getChecksums(root)->generic_add(root, Q5X::makePrimitiveRef(Q5X::Integer(v)));
    m->getSampleTimes(root).append(fast);
    m->getSampleTimes(root).append(slow);
    vlc::DataStore const store = vlc::DataStore::create(model);
    store->setName(root, "shared");
    m->getGlobalDataStores(root).append(store);
    vlc::Runnable const step = vlc::Runnable::create(model, fast, "step();", "C", "step");
    m->getRunnables(root).append(step);
    vlc::DataPort const in = vlc::DataPort::create(model);
    in->setName(root, "in");
    m->getInports(root).append(in);
    vlc::Parameter const gain = vlc::Parameter::create(model);
    gain->setName(root, "gain");
    m->getOwnedParameters(root).append(gain);
    printTree(m, root, "root");

    {
        // The block closes the transaction before printing, and the undo below reverses it as one
        // step.
        Q5X::Transaction t(child);
        m->destroy(child);
        t.commit();
    }
    std::printf("destroyed in the child inside a transaction:\n");
    // Printed again to show that the root still has the whole model while the child reports it
    // destroyed.
    printTree(m, root, "root");
    printTree(m, child, "child");
    std::printf("  the data store lives on: %s\n", store.isValid() ? "yes" : "no");
    Q5X::Transaction::undo(child);
    std::printf("undone:\n");
    printTree(m, child, "child");
}

} // namespace demo
