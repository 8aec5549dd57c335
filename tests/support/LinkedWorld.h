#pragma once
// The scene of the reflective fuzzer and the bad-input tests: a model with
// an undo stack on its root, its deviants of every kind, one linked object
// of each class that can be made and one destroyed object; a second model
// with objects of its own; a destroyed model with one object of each class;
// the factory of each of the three models; and the pools of ids, objects,
// values, deviants and factories that calls pick from.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Q5X/Handles.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/Transaction.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "kernel/cooperativevisitor/Conversions.h"
#include "ObservedState.h"

namespace testsupport {

// One object the calls may name, with the table of its own class (null
// for objects that are no package class).
struct Target {
    std::string label;
    Q5X::Object handle; // keeps the object alive; empty for the null object
    Q5X::NSInterface::ClassObjectIntf* object;
    Q5X::IntrospectiveMethods const* table;
};

struct Place {
    std::string label;
    Q5X::Deviant deviant;
    bool live; // observed after each failed call
};

struct NamedValue {
    std::string label;
    Q5X::Object value;
};

struct NamedFactory {
    std::string label;
    ::Veltrane::metamodel::vlcomponent::Factory factory; // empty for the null handle
};

struct NamedTable {
    std::string label;
    Q5X::IntrospectiveMethods const* table;
};

class LinkedWorld {
public:
    LinkedWorld();
    ~LinkedWorld();
    LinkedWorld(LinkedWorld const&) = delete;
    LinkedWorld& operator=(LinkedWorld const&) = delete;

    std::vector<NamedTable> const& tables() const { return fTables; }
    std::vector<Target> const& targets() const { return fTargets; }
    // The last target, "created", is the object a creation by name made
    // last (none at first), with the table of its class; later calls name it.
    void keepCreated(Q5X::Object const& created);
    std::vector<Place> const& places() const { return fPlaces; }
    std::vector<NamedValue> const& values() const { return fValues; }
    // "factory" (the home model's, made in its root), "foreignFactory",
    // "gone.Factory" (its model destroyed after it was made) and "null".
    std::vector<NamedFactory> const& factories() const { return fFactories; }
    ::Veltrane::metamodel::vlcomponent::Factory const& factory(std::string const& label) const;
    // By label: "fast", "gone.Runnable" (an object of the destroyed model)...;
    // "root", "undoChild", "removed"...
    Q5X::Object object(std::string const& label) const;
    Q5X::Deviant deviant(std::string const& label) const;
    template <class H>
    H as(std::string const& label) const
    {
        return Q5X::convertHandle<H>(object(label));
    }
    Q5X::Model const& home() const { return fHome; }
    Q5X::Model const& other() const { return fOther; }
    Q5X::Model const& gone() const { return fGone; }
    Q5X::Deviant root() const { return fHome->getRootDeviant(); }
    Q5X::Deviant otherRoot() const { return fOther->getRootDeviant(); }
    // 0, 2^31, 2^32-1 and one past any class's ids; the valid ones are
    // picked by the caller.
    static std::vector<std::uint32_t> const& edgeIds();

    // What every live deviant shows of every object.
    std::string observe() const { return fObserved->text(); }
    ObservedState const& observed() const { return *fObserved; }

    // Transactions opened by the input, innermost last; the world aborts
    // what is left open before it goes.
    void open(Q5X::Deviant d) { fTransactions.push_back(std::make_unique<Q5X::Transaction>(d)); }
    void commit();
    void abort();

private:
    void addTarget(std::string label, Q5X::Object handle, Q5X::IntrospectiveMethods const* table);

    Q5X::Model fHome;
    Q5X::Model fOther;
    Q5X::Model fGone; // destroyed, with one object of each class
    std::vector<NamedTable> fTables;
    std::vector<Target> fTargets;
    std::vector<Place> fPlaces;
    std::vector<NamedValue> fValues;
    std::vector<NamedFactory> fFactories;
    std::unique_ptr<ObservedState> fObserved;
    std::vector<std::unique_ptr<Q5X::Transaction>> fTransactions;
};

} // namespace testsupport
