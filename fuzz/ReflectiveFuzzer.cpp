// The reflective fuzzer: each input is a sequence of calls of the eight
// reflective functions of the package's tables, with ids, objects, values
// and deviants picked from the world's pools, mixed with adds to and
// removals from the lists they answer, transactions, undo and creations by
// name at the models' factories. Every call must succeed or raise
// Q5X::Exception (or BRIX::bad_any_cast from a mode conversion), a write
// that raises must leave everything a reader sees as it was, and a
// creation must answer what its name asks for. Anything else aborts with
// the calls that led there.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BRIX/bad_any_cast.h"
#include "ByNameCalls.h"
#include "ByteReader.h"
#include "Q5X/Exception.h"
#include "LinkedWorld.h"

namespace reflectivefuzz {

namespace {

using testsupport::LinkedWorld;
using testsupport::NamedTable;
using testsupport::NamedValue;
using testsupport::Place;
using testsupport::Target;

enum Operation : std::uint8_t {
    kGet,
    kHas,
    kSet,
    kSetOnly,
    kRemove,
    kRemoveOnly,
    kGetMany,
    kGetManyOnly,
    kAdd,
    kRemoveElement,
    kOpen,
    kCommit,
    kAbort,
    kUndo,
    kReflectiveCount,
    kCreateByName = kReflectiveCount
};

// Operation bytes from here up are creations by name; below they keep the
// meaning they had before creations joined.
constexpr std::uint8_t kFirstByNameByte = 0xE0;

char const* const kOperationNames[] = {"getSingleValued",    "hasSingleValued",        "setSingleValued",
                                       "setOnlySingleValued", "removeSingleValued",    "removeOnlySingleValued",
                                       "getMultiValued",     "getOnlyMultiValued",     "add",
                                       "removeAll",          "open",
                                       "commit",             "abort",                  "undo"};

bool writes(std::uint8_t op) { return (op >= kSet && op <= kRemoveOnly) || op == kAdd || op == kRemoveElement; }

[[noreturn]] void fail(std::string const& log, std::string const& what)
{
    std::fprintf(stderr, "reflective fuzz: %s\ncalls:\n%s", what.c_str(), log.c_str());
    std::abort();
}

// A sequence's elements are read too: a view must hold up in its deviant.
void readAll(Q5X::SequenceRef const& s, Q5X::Deviant d)
{
    if (s.isNull())
        return;
    int const n = s->generic_size(d);
    for (int i = 0; i < n; ++i)
        (void)s->generic_at(d, i);
}

// The places among the observed deviants of both roots and of d.
std::vector<std::size_t> deviantsReached(testsupport::ObservedState const& observed, LinkedWorld const& world,
                                         Q5X::Deviant d)
{
    std::vector<std::size_t> places;
    for (Q5X::Deviant const root : {world.root(), world.otherRoot()})
        places.push_back(*observed.placeOf(root));
    if (auto const at = observed.placeOf(d); at && d != world.root() && d != world.otherRoot())
        places.push_back(*at);
    return places;
}

// An add to, or a removal from, the object view of a list, as the runtime
// makes them.
void change(Q5X::SequenceRef const& s, Q5X::Deviant d, Q5X::Object const& value, bool add)
{
    if (s.isNull())
        return;
    if (add)
        s->generic_add(d, Q5X::toGenericRef(value));
    else
        s->generic_removeAll(d, Q5X::toGenericRef(value));
}

struct Call {
    std::uint8_t op;
    NamedTable const* table;
    Target const* target;
    Place const* place;
    std::uint32_t id;
    NamedValue const* value;
    bool flag;

    std::string text() const
    {
        if (op >= kOpen)
            return std::string(kOperationNames[op]) + "(" + place->label + ")\n";
        bool const valued = op == kSet || op == kSetOnly || op == kAdd || op == kRemoveElement;
        return table->label + "." + kOperationNames[op] + "(" + target->label + ", " + place->label + ", " +
               std::to_string(id) + (valued ? ", " + value->label : "") +
               (op == kGetMany || op == kGetManyOnly ? flag ? ", view" : ", plain" : "") + ")\n";
    }
};

Call decode(ByteReader& in, LinkedWorld const& world)
{
    Call c{};
    std::uint8_t const op = in.byte();
    c.op = op >= kFirstByNameByte ? kCreateByName : op % kReflectiveCount;
    if (c.op == kCreateByName)
        return c;
    c.place = &in.pick(world.places());
    if (c.op >= kOpen)
        return c;
    c.table = &in.pick(world.tables());
    // Half the picks keep to objects of the table's class and its subclasses.
    std::uint8_t const who = in.byte();
    std::vector<Target const*> candidates;
    for (Target const& t : world.targets())
        if (!(who & 0x80) || (t.table && testsupport::inChain(t.table, c.table->table)))
            candidates.push_back(&t);
    c.target = candidates.empty() ? &world.targets().front() : candidates[who % candidates.size()];
    // Mostly the class's own ids and one past them, else the edges.
    std::uint8_t const which = in.byte();
    unsigned const count = testsupport::propertyCountOf(c.table->table);
    c.id = which & 0x80 ? LinkedWorld::edgeIds()[which % LinkedWorld::edgeIds().size()] : which % (count + 2);
    c.value = &in.pick(world.values());
    c.flag = in.byte() & 1;
    return c;
}

void run(Call const& c, LinkedWorld& world)
{
    Q5X::Deviant const d = c.place->deviant;
    switch (c.op) {
    case kOpen: world.open(d); return;
    case kCommit: world.commit(); return;
    case kAbort: world.abort(); return;
    case kUndo: Q5X::Transaction::undo(d); return;
    default: break;
    }
    Q5X::IntrospectiveMethods const& t = *c.table->table;
    Q5X::NSInterface::ClassObjectIntf* const o = c.target->object;
    switch (c.op) {
    case kGet: (void)t.getSingleValued(o, d, c.id); break;
    case kHas: (void)t.hasSingleValued(o, d, c.id); break;
    case kSet: t.setSingleValued(o, d, c.id, c.value->value); break;
    case kSetOnly: t.setOnlySingleValued(o, d, c.id, c.value->value); break;
    case kRemove: t.removeSingleValued(o, d, c.id); break;
    case kRemoveOnly: t.removeOnlySingleValued(o, d, c.id); break;
    case kGetMany: readAll(t.getMultiValued(o, d, c.id, c.flag), d); break;
    case kGetManyOnly: readAll(t.getOnlyMultiValued(o, d, c.id, c.flag), d); break;
    case kAdd: change(t.getMultiValued(o, d, c.id, true), d, c.value->value, true); break;
    case kRemoveElement: change(t.getMultiValued(o, d, c.id, true), d, c.value->value, false); break;
    }
}

} // namespace

} // namespace reflectivefuzz

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    using namespace reflectivefuzz;
    LinkedWorld world;
    ByteReader in(data, size);
    std::string log;
    while (in.more()) {
        Call const c = decode(in, world);
        if (c.op == kCreateByName) {
            ByNameCall const byName = decodeByName(in, world);
            log += byName.log();
            if (std::string const wrong = runByName(byName, world); !wrong.empty())
                fail(log, wrong);
            continue;
        }
        log += c.text();
        // A write reaches its object, its value and their partners, in its
        // deviant and the two roots.
        testsupport::ObservedState const& observed = world.observed();
        testsupport::ObservedState::Scope scope;
        if (writes(c.op))
            scope = observed.around(
                {c.target->object, Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(c.value->value.get())},
                deviantsReached(observed, world, c.place->deviant));
        std::string const before = writes(c.op) ? observed.text(scope) : std::string();
        bool raised = false;
        try {
            run(c, world);
        } catch (Q5X::Exception const&) {
            raised = true;
        } catch (BRIX::bad_any_cast const&) {
            raised = true;
        } catch (std::exception const& e) {
            fail(log, std::string("unexpected exception: ") + e.what());
        } catch (...) {
            fail(log, "unexpected exception of an unknown type");
        }
        if (raised && writes(c.op)) {
            std::string const after = observed.text(scope);
            if (after != before)
                fail(log, "a write that raised changed the model:\n" +
                              testsupport::ObservedState::difference(before, after));
        }
    }
    return 0;
}
