// Operations and parameters, printed by the generic reflective printer: an
// operation shows its own level, a parameter its data attribute's (QID and
// Type) through the superclass walk.
#include "demo_operations.h"

#include <cstdio>
#include <string>

#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "demo_reflective.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace demo {

namespace {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
namespace fnd = ::Veltrane::metamodel::foundation;
using Q5X::Deviant;
using Q5X::NSInterface::ClassObjectIntf;

// Objects of one run, with the two deviants they are read in. show() uses the operations and
// parameters; the model and deviants drive the edit, the undo and the final clean-up.
struct Scene {
    Q5X::Model model;
    Deviant root;
    Deviant child;
    vlc::Operation initialize;
    vlc::Operation terminate;
    vlc::Parameter gain;
    vlc::Parameter offset;
};

// Passes the object to the generic printer together with the table found through its handle type,
// so one template serves operations and parameters alike.
template <class H>
void print(H const& h, Deviant d)
{
    // Kept in a local string because the printer receives only a pointer into it, which must stay
    // valid during the call.
    std::string const name = h->getName(d).to_string();
    printObject(name.c_str(), Q5X::convertPointer<ClassObjectIntf>(h.get()), h->sIntrospectiveMethods, d);
}

// Prints all four objects as d sees them, so each must still exist in d; that is why it is not
// called again once gain is destroyed.
void show(char const* step, Scene const& s, Deviant d)
{
    std::printf("%s\n", step);
    print(s.initialize, d);
    print(s.terminate, d);
    print(s.gain, d);
    print(s.offset, d);
}

// Makes a parameter complete with its own value type, named double, and a default value. The type
// comes first because creating the parameter needs it. Each call makes a new type, so gain and
// offset do not share one.
vlc::Parameter parameter(Q5X::Model const& model, char const* qid, char const* name)
{
    fnd::ValueType const type = fnd::ValueType::create(model);
    type->setName(model.getDeviant(), "double");
    vlc::Parameter const p = vlc::Parameter::create(model, qid, type, name);
    p->setDefaultValue(model.getDeviant(), fnd::ValueSpecification::create(model));
    return p;
}

} // namespace

// Changes the QID of gain in the child only, so the child reads gain2 while the root still reads
// gain, until the undo makes them agree again.
void showOperationsAndParameters()
{
    Scene s;
    s.model = Q5X::NSInterface::FactoryIntf::createNewModel();
    s.root = s.model->getRootDeviant();
    s.child = s.model->createDeviant(true);
    s.initialize = vlc::Operation::create(s.model, "state = 0;", "C", "initialize");
    s.terminate = vlc::Operation::create(s.model, "flush();", "C", "terminate");
    s.gain = parameter(s.model, "qid://model/gain", "gain");
    s.offset = parameter(s.model, "qid://model/offset", "offset");
    show("operations and parameters, reflectively, in the root:", s, s.root);
    std::printf("  gain has a default value: %s, its type: %s\n", s.gain->hasDefaultValue(s.root) ? "yes" : "no",
                s.gain->getType(s.root)->getName(s.root).c_str());

    {
        // Committed at the end of the block, so the new QID is in place when the child is printed
        // and can be undone as one step.
        Q5X::Transaction t(s.child);
        s.gain->setQID(s.child, "qid://model/gain2");
        t.commit();
    }
    show("QID of gain changed in a child deviant and committed, seen there:", s, s.child);
    std::printf("  and in the root: %s\n", s.gain->getQID(s.root).c_str());
    Q5X::Transaction::undo(s.child);
    std::printf("undone in the child: QID of gain is %s\n", s.gain->getQID(s.child).c_str());

    // Done last among the edits and in the root itself, unlike the change before it, which touched
    // only the child.
    s.gain->destroy(s.root);
    std::printf("gain destroyed in the root: %s there\n", s.gain.isValid() ? "still valid" : "gone");
    s.model->destroyModel();
}

} // namespace demo
