/*
 * Drives one history through the oracle and the live package in step and stops at the first
 * divergence. Each step goes through take, which calls apply and, when both sides agree, checkAll.
 * A write through a read-only deviant makes a detour through applyRefused, which expects it to
 * raise. World holds both sides, and a step's indices address the two alike, so their lists have
 * to grow together. Generated runs, replays and the shrinking of a failing history are built on
 * this loop.
 */
#include "History.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>

#include "Checks.h"
#include "Live.h"
#include "Oracle.h"
#include "Q5X/Exception.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/DeviantHooks.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"

namespace stress {

namespace {

// Object n and deviant n are the same thing in oracle and in live; a step that adds to one side
// must add to the other or report a divergence.
struct World {
    Oracle oracle;
    Live live;
    std::size_t refused = 0; // writes a read-only deviant refused
};

Q5X::IntrospectiveMethods const& tableOf(Property const& p) { return *p.table; }

// The step's object must be an object index here. A Create step carries a class number in that
// field and must not come this way.
Property const& propertyOf(World const& w, Step const& s)
{
    return schema()[static_cast<std::size_t>(w.oracle.objects[static_cast<std::size_t>(s.object)].cls)]
        .properties[static_cast<std::size_t>(s.property)];
}

// A negative index gives an empty handle, which is how a SetReference step clears a reference on
// the live side; the oracle takes the same negative target as a removal.
Q5X::Object asObject(World const& w, int o, Q5X::Deviant d)
{
    return o < 0 ? Q5X::Object() : Q5X::Object(w.live.objects[static_cast<std::size_t>(o)].get(), d);
}

Q5X::ClassObject classObjectAt(Live const& l, int o, Q5X::Deviant d)
{
    return o < 0 ? Q5X::ClassObject() : Q5X::ClassObject(l.objects[static_cast<std::size_t>(o)].get(), d);
}

// What a create function with values sets, in its parameters' order.
void setCreatedValues(Oracle& o, ClassEntry const& c, int made, Step const& s)
{
    // References use up target and then second, while an attribute takes its value from position
    // and leaves next alone. For an attribute followed by two references, the first reference gets
    // target and the other one second; the class entry may therefore list at most two references.
    int const targets[] = {s.target, s.second};
    int next = 0;
    for (int p : c.valued.properties) {
        Property const& prop = c.properties[static_cast<std::size_t>(p)];
        if (prop.kind == Kind::Attribute) {
            Value v;
            v.number = oracleValue(prop.type, s.position);
            v.text = oracleText(prop.type, s.position);
            o.setAttribute(s.deviant, made, p, v);
        } else {
            o.setReference(s.deviant, made, p, targets[next++]);
        }
    }
}

// The id a Create step gives the factory: one past a gap above the
// model's fresh ids, which then go on above it; so no object has it yet.
std::int32_t givenId(Q5X::Model const& model)
{
    // With 7 as the next fresh id, the step gives 1007.
    return model->getNextObjectId(model.getDeviant()).value() + 1000;
}

// The object the step makes: the oracle's index and the live handle, or a
// divergence.
std::string create(World& w, Step const& s, Q5X::Deviant d)
{
    Oracle& o = w.oracle;
    Live& l = w.live;
    // For a Create step the object field is a class number in the schema.
    ClassEntry const& c = schema()[static_cast<std::size_t>(s.object)];
    Q5X::Model const model(l.models.back().get(), d);
    // The flag asks for the create function with values, but counts only on the typed way and for
    // a class that has such a function; otherwise the plain one is taken.
    bool const valued = s.via == Via::Typed && s.flag && c.valued.create;
    bool const given = s.via == Via::NameAndId || s.via == Via::DottedNameAndId;
    std::int32_t const id = given ? givenId(model) : 0;
    // The oracle's new index equals the number of live objects before the push below, so both
    // sides name the object alike. If the factory raises, nothing is pushed here and applyBoth
    // reports the text.
    int const made = o.create(s.deviant, s.object);
    Q5X::ClassObject const h =
        s.via != Via::Typed ? l.createByName(d, c.name, s.via, id)
        : valued ? c.valued.create(model, classObjectAt(l, s.target, d), classObjectAt(l, s.second, d), s.position)
                 : c.create(model);
    if (!h.get())
        return std::string("the factory made no ") + c.name;
    if (h.getDeviant() != d)
        return std::string("the ") + c.name + " was made for another deviant";
    // Being made is not enough: the model must also find this very object under the id, or the id
    // was dropped on the way.
    if (given && model->getObjectById(d, Q5X::Integer(id)).get() != h.get())
        return std::string("the ") + c.name + " is not found under the id it was given";
    // The index is the size before the push: with four objects held, the new one becomes number 4.
    // Swapping the two lines would shift each entry by one.
    l.index[h.get()] = static_cast<int>(l.objects.size());
    l.objects.push_back(h);
    // The live create function has set its values already; the oracle catches up here, through the
    // same setters that later steps use.
    if (valued)
        setCreatedValues(o, c, made, s);
    return {};
}

// A list element: an object in d, or one of the numbers.
Q5X::Generic::Ref elementOf(World const& w, Property const& p, int target, Q5X::Deviant d)
{
    // In a list of numbers the target is no object index: the live list gets the number
    // oracleValue derives from it, while the oracle's list keeps the target itself.
    if (p.kind == Kind::Numbers)
        return Q5X::makePrimitiveRef(Q5X::Integer(static_cast<std::int32_t>(oracleValue(ValueType::Integer, target))));
    return elementRef(w.live.objects[static_cast<std::size_t>(target)].get(), d);
}

// The step on both sides; the text of a divergence, or empty.
std::string applyBoth(World& w, Step const& s)
{
    Oracle& o = w.oracle;
    Live& l = w.live;
    // Handled before the deviant is looked up, since this step may carry -1 as its deviant. The
    // first step of a history finds no model to destroy and only starts one.
    if (s.op == Op::DestroyModel) {
        if (!l.models.empty()) {
            l.models.back()->destroyModel();
            o.destroyModel();
            for (int d : o.modelDeviants)
                l.transactions[static_cast<std::size_t>(d)].clear();
            std::string const dead = checkDestroyedModel(o, l);
            if (!dead.empty())
                return dead;
        }
        // A new model starts the world afresh, so that a history from its
        // DestroyModel step on replays on its own.
        l.objects.clear();
        // The list of models is not cleared: the new one goes to its end, and models.back() is the
        // current one everywhere.
        l.index.clear();
        l.deviants.clear();
        l.transactions.clear();
        // Indices restart at 0 on both sides, and both get the same flag, so that they agree on
        // whether the root can undo.
        o = Oracle();
        o.newModel(s.flag);
        l.startModel(s.flag);
        return {};
    }
    Q5X::Deviant const d = l.deviants[static_cast<std::size_t>(s.deviant)];
    auto& open = l.transactions[static_cast<std::size_t>(s.deviant)];
    // A class number of a Create step must not be looked up as an object, and steps without an
    // object carry a negative index; both leave the pointer null.
    auto* const object = s.object >= 0 && s.op != Op::Create ? l.objects[static_cast<std::size_t>(s.object)].get()
                                                              : nullptr;
    // Only what the package raises becomes a divergence here. The oracle's logic_error passes
    // through, because it means that the step should not have been offered.
    try {
        switch (s.op) {
        case Op::Create:
            return create(w, s, d);
        case Op::SetAttribute: {
            Property const& p = propertyOf(w, s);
            Value v;
            v.number = oracleValue(p.type, s.position);
            v.text = oracleText(p.type, s.position);
            o.setAttribute(s.deviant, s.object, s.property, v);
            tableOf(p).setSingleValued(object, d, p.id, liveValue(p.type, s.position));
            break;
        }
        case Op::RemoveAttribute:
            // The oracle is not told of this step, so the checks afterwards expect the attribute
            // to keep its value.
            tableOf(propertyOf(w, s)).removeSingleValued(object, d, propertyOf(w, s).id);
            break;
        case Op::SetReference: {
            Property const& p = propertyOf(w, s);
            o.setReference(s.deviant, s.object, s.property, s.target);
            tableOf(p).setSingleValued(object, d, p.id, asObject(w, s.target, d));
            break;
        }
        case Op::RemoveReference: {
            Property const& p = propertyOf(w, s);
            o.removeReference(s.deviant, s.object, s.property);
            tableOf(p).removeSingleValued(object, d, p.id);
            break;
        }
        case Op::Add:
        case Op::InsertAt:
        case Op::RemoveAt:
        case Op::Remove: {
            Property const& p = propertyOf(w, s);
            Q5X::SequenceRef const list = tableOf(p).getMultiValued(object, d, p.id, false);
            // A RemoveAt step names its element by position alone, so its target must not be used
            // as an index.
            Q5X::Generic::Ref const element = s.op == Op::RemoveAt ? Q5X::Generic::Ref() : elementOf(w, p, s.target, d);
            if (s.op == Op::Add) {
                o.add(s.deviant, s.object, s.property, s.target);
                list->generic_add(d, element);
            } else if (s.op == Op::InsertAt) {
                o.insertAt(s.deviant, s.object, s.property, s.position, s.target);
                list->generic_insertAt(d, s.position, element);
            } else if (s.op == Op::RemoveAt) {
                o.removeAt(s.deviant, s.object, s.property, s.position);
                list->generic_removeAt(d, s.position);
            } else {
                o.remove(s.deviant, s.object, s.property, s.target);
                // Both sides drop every equal entry: removing 3 from the numbers 3, 5, 3 leaves 5.
                list->generic_removeAll(d, element);
            }
            break;
        }
        case Op::Destroy:
            o.destroy(s.deviant, s.object);
            object->destroy(d);
            break;
        case Op::Open:
            o.open(s.deviant);
            open.push_back(std::make_unique<Q5X::Transaction>(d));
            break;
        case Op::Commit:
            // Inner and outermost commits differ: an inner one settles nothing yet, while the
            // outermost one may find that an inner transaction was aborted. The oracle then
            // answers false, having rolled back already, and the live commit has to raise.
            if (open.size() > 1) {
                o.commitInner(s.deviant);
                open.back()->commit();
            } else if (o.commitOutermost(s.deviant)) {
                open.back()->commit();
            } else {
                // The raise is expected, so it is caught here and its text compared; the catch at
                // the end would report it as a divergence.
                std::string const text = raisedText([&] { open.back()->commit(); });
                if (text.find("an inner transaction did not commit") == std::string::npos)
                    return "the commit after an inner abort did not raise: \"" + text + "\"";
            }
            open.pop_back();
            break;
        case Op::Abort:
            if (open.size() > 1)
                o.abandonInner(s.deviant);
            else
                o.abortOutermost(s.deviant);
            // Nothing is called on the transaction: dropping it uncommitted is the abort.
            open.pop_back();
            break;
        case Op::Undo: {
            Record const& last = o.deviants[static_cast<std::size_t>(s.deviant)].undoRecords.back();
            // The oracle is also checked against itself. Undo must give back the earlier view only
            // if no change slipped in from outside the transaction and the deviant still looks as
            // it did right after the commit.
            bool const untouched = !last.leaked && o.view(s.deviant) == last.after;
            // Copied first, because the oracle's undo takes the record off its list and last then
            // refers to nothing.
            std::map<int, Slot> const before = last.before;
            o.undo(s.deviant);
            Q5X::Transaction::undo(d);
            if (untouched && o.view(s.deviant) != before)
                return "oracle: undo did not give back the state before the transaction";
            break;
        }
        case Op::NewDeviant:
            o.newDeviant(s.flag);
            l.deviants.push_back(l.models.back()->createDeviant(s.flag));
            // Growing the outer list may move its elements, so the reference open must not be used
            // after this.
            l.transactions.emplace_back();
            break;
        case Op::RemoveDeviant:
            o.removeDeviant(s.deviant);
            l.models.back()->removeDeviant(d);
            // The deviant keeps its place in the lists, so the indices of later deviants stay as
            // they are; just its open transactions go.
            open.clear();
            break;
        case Op::ReadOnly:
            o.deviants[static_cast<std::size_t>(s.deviant)].readOnly = s.flag;
            standin::setReadOnly(d, s.flag);
            break;
        case Op::DestroyModel:
            break;
        }
    } catch (Q5X::Exception const& e) {
        return std::string("the step raised: ") + e.text();
    }
    return {};
}

// Undo and Destroy count as writes through the default, and so would an operation added later.
// ReadOnly does not, or a deviant could not be made writable again.
bool writes(Op op)
{
    switch (op) {
    case Op::Open:
    case Op::Commit:
    case Op::Abort:
    case Op::NewDeviant:
    case Op::RemoveDeviant:
    case Op::DestroyModel:
    case Op::ReadOnly:
        return false;
    default:
        return true;
    }
}

// A write through a read-only deviant raises, unless it would change
// nothing there, and leaves every deviant as it was: the oracle takes the
// step only to learn whether it changes anything, and goes back.
std::string applyRefused(World& w, Step const& s)
{
    Oracle const kept = w.oracle;
    std::string const failure = applyBoth(w, s);
    auto const di = static_cast<std::size_t>(s.deviant);
    // Setting an attribute to the value it has leaves the oracle's own states alone, so the
    // package may accept it in silence. A first write that merely copies a state into the deviant
    // does count as a change, even if the values stay equal.
    bool const changes = w.oracle.objects.size() != kept.objects.size() ||
                         w.oracle.deviants[di].own != kept.deviants[di].own;
    // The oracle goes back whatever the outcome, and the checks in take then show whether the live
    // side stayed as it was too.
    w.oracle = kept;
    if (failure.empty())
        return changes ? std::string("a write through a read-only deviant did not raise") : std::string();
    // Another text than this one is a divergence like any other raise and is passed on.
    if (failure.find("deviant is not writable") == std::string::npos)
        return failure;
    ++w.refused;
    return {};
}

std::string apply(World& w, Step const& s)
{
    // DestroyModel is ruled out first, because its deviant may be -1 and would index outside the
    // list.
    if (s.op != Op::DestroyModel && w.oracle.deviants[static_cast<std::size_t>(s.deviant)].readOnly && writes(s.op))
        return applyRefused(w, s);
    return applyBoth(w, s);
}

// One step and the checks after it; false at the first divergence.
bool take(World& w, Step const& s, Outcome& out)
{
    ++out.steps;
    ++out.counts[s.op];
    out.byName += s.op == Op::Create && s.via != Via::Typed;
    out.failure = apply(w, s);
    // World keeps the running total, so it is copied and not added.
    out.refused = w.refused;
    if (out.failure.empty())
        out.failure = checkAll(w.oracle, w.live);
    return out.failure.empty();
}

Outcome runSteps(World& w, std::vector<Step> const& steps)
{
    Outcome out;
    // Applicability is asked of the oracle as it stands at that moment, so that when shrinking has
    // dropped a Create, later steps on the missing object can be passed over.
    for (Step const& s : steps)
        if (applicable(s, w.oracle) && !take(w, s, out))
            break;
    return out;
}

} // namespace

Outcome replay(std::vector<Step> const& steps)
{
    World w;
    return runSteps(w, steps);
}

Outcome run(std::uint64_t seed, std::size_t count, std::vector<Step>& history)
{
    World w;
    std::mt19937_64 rng(seed);
    Outcome out;
    history.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // Without a model the first step has to start one. Its root can undo for an even seed and
        // cannot for an odd one: seed 4 gives undo, seed 5 does not.
        Step const s = w.oracle.roots.empty() ? Step{Op::DestroyModel, -1, -1, -1, -1, 0, (seed & 1) == 0}
                                              : generate(w.oracle, rng);
        // What came before a new model does not reach it: the history kept
        // for a report starts there.
        if (s.op == Op::DestroyModel)
            history.clear();
        // Recorded before it is taken, so a failing step is the last of the history.
        history.push_back(s);
        if (!take(w, s, out))
            break;
    }
    return out;
}

std::vector<Step> shrink(std::vector<Step> history)
{
    // A history that does not fail on replay cannot be cut by this means and comes back unchanged.
    Outcome const first = replay(history);
    if (first.ok())
        return history;
    // The history ends with its failing step already; the cutting is
    // bounded in time, so that a long history still reports.
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Chunks of halving size, then single steps, while the failure stays.
    for (std::size_t chunk = history.size() / 2; chunk >= 1; chunk /= 2) {
        // The position moves on only when a cut loses the failure. With 8 steps and chunks of 2, a
        // successful cut at 0 leaves 6 steps and tries 0 again, where the next two now stand.
        for (std::size_t at = 0; at + chunk <= history.size();) {
            std::vector<Step> shorter(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(at));
            shorter.insert(shorter.end(), history.begin() + static_cast<std::ptrdiff_t>(at + chunk), history.end());
            // Stopping at any point is fine, since history is only ever replaced by a shorter one
            // that failed.
            if (std::chrono::steady_clock::now() > deadline)
                return history;
            // Any failure keeps the cut, so the shortened history may end in another divergence
            // than the first one; its text has to come from a new replay.
            if (!shorter.empty() && !replay(shorter).ok())
                history = std::move(shorter);
            else
                at += chunk;
        }
        if (chunk == 1)
            break;
    }
    return history;
}

// Operations that were not run do not appear; the others come in the order of Op, which is the
// order of the map.
std::string summary(Outcome const& out)
{
    std::string text = std::to_string(out.steps) + " steps:";
    for (auto const& [op, n] : out.counts)
        text += std::string(" ") + nameOf(op) + " " + std::to_string(n);
    return text + "; created by name " + std::to_string(out.byName) + ", writes refused read-only " +
           std::to_string(out.refused);
}

// The steps are printed as they are given, so the caller shrinks them first.
std::string report(std::uint64_t seed, std::vector<Step> const& steps, std::string const& failure)
{
    std::ostringstream out;
    out << "seed " << seed << ": " << failure << "\nshortest history (" << steps.size() << " steps):\n";
    for (Step const& s : steps)
        out << "    " << describe(s) << ",\n";
    return out.str();
}

} // namespace stress
