/*
 * Predicts what each deviant of a model should show, with plain maps and lists. The root holds the
 * objects; another deviant keeps its own copy of what it has written and reads the rest through
 * the root. Property changes go through write, which saves the earlier state in the open
 * transaction's record, and abort and undo restore from that record. When the root commits or
 * undoes, the other deviants are first handed the state they saw. The reference operations keep
 * both ends of an association in step on top of this.
 */
#include "Oracle.h"

#include <algorithm>
#include <stdexcept>

namespace stress {

namespace {

// Returned by reference from visible, so it has to outlive the calls.
Slot const kAbsent{};

// The oracle never takes an operation that the generator should not have
// offered: that is a fault of the test, reported as one.
[[noreturn]] void refuse(char const* what) { throw std::logic_error(std::string("oracle: ") + what); }

// A removed deviant holds nothing.
OracleDeviant gone(OracleDeviant const& d)
{
    // The entry stays in the list as an invalid shell, so that indices of other deviants do not
    // shift; its states, its records and its read-only mark are dropped.
    OracleDeviant x;
    x.model = d.model;
    x.root = d.root;
    x.undo = d.undo;
    x.valid = false;
    return x;
}

bool contains(std::vector<int> const& list, int e) { return std::find(list.begin(), list.end(), e) != list.end(); }

void erase(std::vector<int>& list, int e) { list.erase(std::remove(list.begin(), list.end(), e), list.end()); }

} // namespace

int Oracle::newModel(bool rootUndo)
{
    int const m = static_cast<int>(roots.size());
    OracleDeviant root;
    root.model = m;
    root.root = true;
    root.undo = rootUndo;
    deviants.push_back(root);
    roots.push_back(static_cast<int>(deviants.size()) - 1);
    // Only the current model is tracked here, while deviants and objects of earlier models keep
    // their places in the full lists.
    modelDeviants.assign(1, roots.back());
    modelObjects.clear();
    return m;
}

// It starts without states of its own and so follows the root, object by object, until its first
// write.
int Oracle::newDeviant(bool undo)
{
    OracleDeviant d;
    d.model = currentModel();
    d.undo = undo;
    // A new deviant reads through the root, mixture and all.
    d.mixed = deviants[static_cast<std::size_t>(roots.back())].mixed;
    deviants.push_back(d);
    modelDeviants.push_back(static_cast<int>(deviants.size()) - 1);
    return modelDeviants.back();
}

// The index also stays in modelDeviants, which is why loops over that list ask for valid.
void Oracle::removeDeviant(int d)
{
    OracleDeviant& x = deviants.at(static_cast<std::size_t>(d));
    if (x.root)
        refuse("the root deviant cannot be removed");
    x = gone(x);
}

// modelDeviants is kept, as applyBoth still walks it afterwards to drop the live transactions.
void Oracle::destroyModel()
{
    for (int d : modelDeviants)
        deviants[static_cast<std::size_t>(d)] = gone(deviants[static_cast<std::size_t>(d)]);
}

int Oracle::validDeviantCount(int model) const
{
    // Deviants of an earlier model are not tracked any more, so such a model counts as having
    // none.
    int n = 0;
    if (model == currentModel())
        for (int d : modelDeviants)
            n += deviants[static_cast<std::size_t>(d)].valid;
    return n;
}

// The deviant's own state wins, then what the root's open transaction saved, then the root's
// current state. The reference may point into the root's map, so a caller that needs the value
// beyond the next write must copy it.
Slot const& Oracle::visible(int d, int o) const
{
    OracleDeviant const& x = deviants.at(static_cast<std::size_t>(d));
    auto const own = x.own.find(o);
    if (own != x.own.end())
        return own->second;
    if (x.root)
        return kAbsent;
    OracleDeviant const& root = deviants.at(static_cast<std::size_t>(roots.at(static_cast<std::size_t>(x.model))));
    // Changes of an open root transaction stay hidden: if the root goes from 1 to 2, another
    // deviant still reads 1 from the snapshot. For an object created in that transaction the
    // snapshot is Invalid, so the others do not see it either.
    if (root.record) {
        auto const saved = root.record->snapshots.find(o);
        if (saved != root.record->snapshots.end())
            return saved->second;
    }
    auto const rootOwn = root.own.find(o);
    return rootOwn == root.own.end() ? kAbsent : rootOwn->second;
}

std::map<int, Slot> Oracle::view(int d) const
{
    std::map<int, Slot> out;
    for (int o : modelObjects)
        if (valid(d, o))
            out.emplace(o, visible(d, o));
    return out;
}

Property const& Oracle::property(int o, int p) const
{
    return schema().at(static_cast<std::size_t>(objects.at(static_cast<std::size_t>(o)).cls))
        .properties.at(static_cast<std::size_t>(p));
}

Slot Oracle::defaultState(int cls) const
{
    // One value per property in schema order, so that a property's number is also its place in
    // values.
    Slot s;
    s.kind = Slot::Real;
    for (Property const& p : schema().at(static_cast<std::size_t>(cls)).properties) {
        s.values.emplace_back();
        s.values.back().number = p.initial;
    }
    return s;
}

void Oracle::saveSnapshot(int d, int o, Slot const& s)
{
    // The first state saved in a transaction stays: for 1, 2, 3 written in turn, the snapshot
    // remains 1. Without undo nothing is saved, so in such a deviant even an abort leaves the
    // writes in place.
    OracleDeviant& x = deviants[static_cast<std::size_t>(d)];
    if (x.undo && x.record && !x.record->snapshots.count(o))
        x.record->snapshots.emplace(o, s);
}

void Oracle::rootChanged()
{
    // With undo and an open transaction the snapshots shield the others. Otherwise the change
    // shows at once in deviants that read through the root, so their view is mixed and their
    // records no longer lead back to an exact earlier state.
    OracleDeviant const& root = deviants[static_cast<std::size_t>(roots.back())];
    if (root.undo && root.record)
        return;
    for (int di : modelDeviants)
        if (OracleDeviant& x = deviants[static_cast<std::size_t>(di)]; !x.root && x.valid) {
            x.mixed = true;
            if (x.record)
                x.record->leaked = true;
            for (Record& r : x.undoRecords)
                r.leaked = true;
        }
}

// The deviation table's write access: the state of d's own, made by copying
// what d sees on the first write, with the snapshot due.
std::vector<Value>& Oracle::write(int d, int o)
{
    OracleDeviant& x = deviants.at(static_cast<std::size_t>(d));
    // A write outside a transaction is in no record, so undoing an earlier one will not give back
    // exactly what was there before it.
    if (!x.record)
        for (Record& r : x.undoRecords)
            r.leaked = true;
    auto const own = x.own.find(o);
    if (own != x.own.end()) {
        if (own->second.kind != Slot::Real)
            refuse("write of an object destroyed in the deviant");
        // Has to come before the return, since the caller changes the values through the
        // reference.
        saveSnapshot(d, o, own->second);
        if (x.root)
            rootChanged();
        return own->second.values;
    }
    if (x.root)
        refuse("write of an object the root does not hold");
    // From here on the deviant has a full copy, so later changes in the root no longer reach it
    // for this object.
    Slot const seen = visible(d, o);
    if (seen.kind != Slot::Real)
        refuse("write of an object the deviant does not see");
    Slot& made = x.own[o] = seen;
    // The snapshot is the absence and not the copied state: going back then erases the copy, and
    // the deviant reads through the root again.
    saveSnapshot(d, o, kAbsent);
    return made.values;
}

int Oracle::create(int d, int cls)
{
    int const o = static_cast<int>(objects.size());
    objects.push_back({cls, deviants.at(static_cast<std::size_t>(d)).model});
    modelObjects.push_back(o);
    OracleDeviant& x = deviants[static_cast<std::size_t>(d)];
    if (x.record && x.undo)
        x.record->created.push_back(o);
    x.own[o] = defaultState(cls);
    Slot absence;
    // Going back must leave the root with an Invalid entry, which commitHook can hand to the
    // others so that the new object stays unseen there; an Absent one would be skipped. Another
    // deviant simply loses its entry, as the root never held the object.
    absence.kind = x.root ? Slot::Invalid : Slot::Absent;
    saveSnapshot(d, o, absence);
    if (x.root)
        rootChanged();
    return o;
}

// An equal value makes no copy and no snapshot, so the deviant goes on following the root. Both
// number and text have to match.
void Oracle::setAttribute(int d, int o, int p, Value const& v)
{
    Value const& current = visible(d, o).values.at(static_cast<std::size_t>(p));
    if (current.number == v.number && current.text == v.text)
        return;
    Value& stored = write(d, o)[static_cast<std::size_t>(p)];
    stored.number = v.number;
    stored.text = v.text;
}

// One end alone: the old partner forgets o through its own list, o names
// the new one.
void Oracle::setOnlySingle(int d, int o, int p, int target)
{
    int const old = visible(d, o).values.at(static_cast<std::size_t>(p)).ref;
    if (old == target)
        return;
    Property const& prop = property(o, p);
    // The old partner is touched only while it is valid in d, because write refuses an object that
    // is gone. The new partner's list is left to the caller.
    if (old >= 0 && valid(d, old))
        listRemoveWithout(d, old, prop.oppositeProperty, o);
    write(d, o)[static_cast<std::size_t>(p)].ref = target;
}

// One end alone of a single containment: the old child leaves when this
// object holds it, the field names the new one.
void Oracle::setOnlyContained(int d, int o, int p, int child)
{
    int const old = visible(d, o).values.at(static_cast<std::size_t>(p)).ref;
    if (old == child)
        return;
    // The last property of a class is its container end, which values.back() relies on throughout.
    // A child that has meanwhile been adopted by another object keeps that container.
    if (old >= 0 && valid(d, old) && containerOf(d, old) == o)
        write(d, old).back().ref = -1;
    write(d, o)[static_cast<std::size_t>(p)].ref = child;
}

// Writes even when the reference is empty already, so the deviant gets its own copy of the state
// all the same.
void Oracle::removeOnlySingle(int d, int o, int p) { write(d, o)[static_cast<std::size_t>(p)].ref = -1; }

void Oracle::listRemoveWithout(int d, int o, int p, int e) { erase(write(d, o)[static_cast<std::size_t>(p)].list, e); }

// Objects stand in a list at most once; the write state is taken before the test, also when e is
// there already.
void Oracle::listAddWithout(int d, int o, int p, int e)
{
    std::vector<int>& list = write(d, o)[static_cast<std::size_t>(p)].list;
    if (!contains(list, e))
        list.push_back(e);
}

void Oracle::setReference(int d, int o, int p, int target)
{
    Property const& prop = property(o, p);
    if (target < 0) {
        removeReference(d, o, p);
        return;
    }
    int const current = visible(d, o).values.at(static_cast<std::size_t>(p)).ref;
    if (current == target && valid(d, current))
        return;
    if (prop.kind == Kind::OneWay) {
        write(d, o)[static_cast<std::size_t>(p)].ref = target;
        return;
    }
    if (prop.kind == Kind::SingleContainment) {
        setOnlyContained(d, o, p, target);
        // Only the child's end changes hands. A former container may still name the child, which
        // is why heldElsewhere asks the child and not the container.
        write(d, target).back().ref = o; // the child is adopted, also again
        return;
    }
    // Moving o from A to B takes three changes in this order: A's list loses o, o names B, B's
    // list gains o.
    setOnlySingle(d, o, p, target);
    listAddWithout(d, target, prop.oppositeProperty, o);
}

void Oracle::removeReference(int d, int o, int p)
{
    Property const& prop = property(o, p);
    // Read before the field is cleared, as the other end can be found only through it.
    int const old = visible(d, o).values.at(static_cast<std::size_t>(p)).ref;
    removeOnlySingle(d, o, p);
    if (prop.kind == Kind::SingleEnd && old >= 0 && valid(d, old))
        listRemoveWithout(d, old, prop.oppositeProperty, o);
    if (prop.kind == Kind::SingleContainment && old >= 0 && valid(d, old)) {
        if (containerOf(d, old) == o)
            write(d, old).back().ref = -1;
        // The old child also leaves the union of owned elements, so any
        // other single containment of this object that names it.
        auto const& props = schema()[static_cast<std::size_t>(objects[static_cast<std::size_t>(o)].cls)].properties;
        for (std::size_t q = 0; q < props.size(); ++q)
            if (props[q].kind == Kind::SingleContainment && visible(d, o).values[q].ref == old)
                write(d, o)[q].ref = -1;
    }
}

// The association view's upkeep of the element's end.
void Oracle::link(int d, int o, int p, int e)
{
    // Plain lists and lists of numbers have no other end to keep.
    Property const& prop = property(o, p);
    if (prop.kind == Kind::List || prop.kind == Kind::Numbers)
        return;
    // The kind of the other end decides. If it is single, setOnlySingle also takes e out of its
    // former partner's list, so adding e here moves it; if it is a list, e may belong to several
    // objects.
    Property const& opposite = property(e, prop.oppositeProperty);
    if (opposite.kind == Kind::Container)
        write(d, e)[static_cast<std::size_t>(prop.oppositeProperty)].ref = o; // adopts, also again
    else if (opposite.multi())
        listAddWithout(d, e, prop.oppositeProperty, o);
    else
        setOnlySingle(d, e, prop.oppositeProperty, o);
}

void Oracle::unlink(int d, int o, int p, int e)
{
    Property const& prop = property(o, p);
    if (prop.kind == Kind::List || prop.kind == Kind::Numbers)
        return;
    Property const& opposite = property(e, prop.oppositeProperty);
    if (opposite.kind == Kind::Container) {
        // The end is cleared only if it still names o: after an adoption elsewhere it belongs to
        // the new container.
        if (visible(d, e).values.at(static_cast<std::size_t>(prop.oppositeProperty)).ref == o)
            write(d, e)[static_cast<std::size_t>(prop.oppositeProperty)].ref = -1;
    } else if (opposite.multi())
        listRemoveWithout(d, e, prop.oppositeProperty, o);
    else if (visible(d, e).values.at(static_cast<std::size_t>(prop.oppositeProperty)).ref == o)
        removeOnlySingle(d, e, prop.oppositeProperty);
}

void Oracle::add(int d, int o, int p, int e)
{
    // Numbers may repeat, objects may not. The link is renewed even for an object already in the
    // list, so it is adopted again.
    if (property(o, p).kind == Kind::Numbers)
        write(d, o)[static_cast<std::size_t>(p)].list.push_back(e);
    else
        listAddWithout(d, o, p, e);
    link(d, o, p, e);
}

void Oracle::insertAt(int d, int o, int p, int at, int e)
{
    std::vector<int>& list = write(d, o)[static_cast<std::size_t>(p)].list;
    // The position after the last is allowed: a list of three takes 0 to 3. An object already in
    // the list keeps its old place, whatever position is asked for.
    if (at < 0 || at > static_cast<int>(list.size()))
        refuse("insert position out of range");
    if (property(o, p).kind == Kind::Numbers || !contains(list, e))
        list.insert(list.begin() + at, e);
    link(d, o, p, e);
}

void Oracle::removeAt(int d, int o, int p, int at)
{
    std::vector<int>& list = write(d, o)[static_cast<std::size_t>(p)].list;
    if (at < 0 || at >= static_cast<int>(list.size()))
        refuse("remove position out of range");
    // Kept before the erase, because unlink needs the element and not its position.
    int const e = list[static_cast<std::size_t>(at)];
    list.erase(list.begin() + at);
    unlink(d, o, p, e);
}

void Oracle::remove(int d, int o, int p, int e)
{
    // The write state is taken before the test, so the deviant gets its own copy even when e is
    // not in the list.
    std::vector<int>& list = write(d, o)[static_cast<std::size_t>(p)].list;
    if (!contains(list, e))
        return;
    erase(list, e);
    unlink(d, o, p, e);
}

// The walkers: every association link of the object goes with the partner's
// end; the one-way references stay in the destroyed state.
// A child whose container in d is another valid object is that one's: the
// walkers only let go of it.
bool Oracle::heldElsewhere(int d, int child, int self) const
{
    if (!valid(d, child))
        return false;
    // A child without a container, or with one no longer valid in d, counts as not held elsewhere,
    // so it goes with self.
    int const c = visible(d, child).values.back().ref;
    return c >= 0 && c != self && valid(d, c);
}

// Contained objects first, then the ends; a containment cycle reaches an
// object that is unlinking already, which returns at once.
void Oracle::unlinkReferences(int d, int o)
{
    if (!valid(d, o) || std::find(unlinking.begin(), unlinking.end(), o) != unlinking.end())
        return;
    unlinking.push_back(o);
    // The object gets its own state and snapshot here even if it has no link to undo.
    write(d, o);
    auto const& props = schema()[static_cast<std::size_t>(objects[static_cast<std::size_t>(o)].cls)].properties;
    for (std::size_t p = 0; p < props.size(); ++p) {
        if (props[p].kind == Kind::Containment) {
            std::vector<int> const children = visible(d, o).values[p].list;
            for (int c : children)
                if (!heldElsewhere(d, c, o))
                    unlinkReferences(d, c);
        } else if (props[p].kind == Kind::SingleContainment) {
            int const c = visible(d, o).values[p].ref;
            if (c >= 0 && valid(d, c) && !heldElsewhere(d, c, o))
                unlinkReferences(d, c);
        }
    }
    for (std::size_t p = 0; p < props.size(); ++p) {
        Property const& prop = props[p];
        if (prop.kind == Kind::MultiEnd) {
            // Copied, because setOnlySingle below takes e out of this very list while it is being
            // walked.
            std::vector<int> const elements = visible(d, o).values[p].list;
            for (int e : elements) {
                if (!valid(d, e))
                    continue;
                Property const& end = property(e, prop.oppositeProperty);
                if (end.multi())
                    listRemoveWithout(d, e, prop.oppositeProperty, o);
                else if (visible(d, e).values[static_cast<std::size_t>(prop.oppositeProperty)].ref == o)
                    setOnlySingle(d, e, prop.oppositeProperty, -1);
            }
            write(d, o)[p].list.clear();
        } else if (prop.kind == Kind::SingleEnd) {
            // A partner that is no longer valid in d has no list to leave, and the field then
            // keeps naming it.
            int const t = visible(d, o).values[p].ref;
            if (t >= 0 && valid(d, t)) {
                listRemoveWithout(d, t, prop.oppositeProperty, o);
                write(d, o)[p].ref = -1;
            }
        }
    }
    unlinking.pop_back();
}

// The contained objects go first (each once, also in a cycle), then this
// object leaves its container and its state goes.
void Oracle::destroyContainment(int d, int o, bool removeFromContainer)
{
    if (!valid(d, o))
        return;
    std::vector<int> children;
    auto const& props = schema()[static_cast<std::size_t>(objects[static_cast<std::size_t>(o)].cls)].properties;
    for (std::size_t p = 0; p < props.size(); ++p) {
        // An empty list is skipped without taking the write state.
        if (props[p].kind == Kind::Containment && !visible(d, o).values[p].list.empty()) {
            std::vector<int>& list = write(d, o)[p].list;
            children.insert(children.end(), list.begin(), list.end());
            list.clear();
        } else if (props[p].kind == Kind::SingleContainment) {
            int const c = visible(d, o).values[p].ref;
            if (c >= 0) {
                setOnlyContained(d, o, static_cast<int>(p), -1);
                children.push_back(c);
            }
        }
    }
    // A child adopted by another valid object survives. The others need not leave this container,
    // whose lists and fields were emptied above, hence false.
    for (int c : children)
        if (valid(d, c) && !heldElsewhere(d, c, o))
            destroyContainment(d, c, false);
    // In a cycle the object may be gone by now: if A contains B and B contains A, destroying A
    // reaches A again through B, and the inner call has finished it.
    if (!valid(d, o))
        return;
    // Comes while the state is still Real, since write refuses a destroyed one; it also makes sure
    // that the entry changed below exists.
    detach(d, o, removeFromContainer);
    OracleDeviant& x = deviants[static_cast<std::size_t>(d)];
    // The entry is marked and not erased: without it a deviant other than the root would read
    // through the root, and the object would be back.
    x.own[o].kind = Slot::Invalid;
    x.own[o].values.clear();
    if (x.root)
        rootChanged();
}

void Oracle::detach(int d, int o, bool removeFromContainer)
{
    int const c = visible(d, o).values.back().ref;
    if (removeFromContainer && c >= 0 && valid(d, c)) {
        auto const& props = schema()[static_cast<std::size_t>(objects[static_cast<std::size_t>(c)].cls)].properties;
        // It leaves the container's union of contained objects: every list
        // and every single containment that holds it. The union's list
        // parts take the container's write state for an object of their
        // element class, whether they hold it or not; a single containment
        // only when it holds it, unless a list holds its child too.
        int const cls = objects[static_cast<std::size_t>(o)].cls;
        // Read without write, so that a container which turns out not to be touched gets no copy
        // and no snapshot.
        std::vector<Value> const& seen = visible(d, c).values;
        bool writes = false;
        for (std::size_t p = 0; p < props.size(); ++p) {
            bool const listPart = props[p].kind == Kind::Containment ||
                                  (props[p].kind == Kind::SingleContainment && props[p].alsoListed);
            writes = writes || (listPart && isA(cls, props[p].target)) ||
                     (props[p].kind == Kind::SingleContainment && seen[p].ref == o);
        }
        if (!writes) {
            // The object alone is changed; the container goes on as it was, in most deviants
            // reading through the root if it did so before.
            write(d, o).back().ref = -1;
            return;
        }
        std::vector<Value>& held = write(d, c);
        for (std::size_t p = 0; p < props.size(); ++p) {
            if (props[p].kind == Kind::Containment)
                erase(held[p].list, o);
            else if (props[p].kind == Kind::SingleContainment && held[p].ref == o)
                held[p].ref = -1;
        }
    }
    write(d, o).back().ref = -1;
}

void Oracle::destroy(int d, int o)
{
    if (!valid(d, o))
        return;
    // The links go first, while the whole tree is still valid and both ends can be written; only
    // then are the states removed.
    unlinkReferences(d, o);
    destroyContainment(d, o, true);
}

void Oracle::open(int d)
{
    OracleDeviant& x = deviants.at(static_cast<std::size_t>(d));
    // Only the outermost open makes a record: after open, open, inner commit the depth went 1, 2,
    // 1 and the one record gathers all changes.
    if (x.depth++ == 0) {
        x.record.emplace();
        x.record->before = view(d);
    }
}

// The changes stay in the outer record, so an abort of the outermost still takes them back.
void Oracle::commitInner(int d) { --deviants.at(static_cast<std::size_t>(d)).depth; }

void Oracle::abandonInner(int d)
{
    OracleDeviant& x = deviants.at(static_cast<std::size_t>(d));
    --x.depth;
    // Nothing is restored yet: the inner changes stay visible until the outermost transaction
    // ends, and it can then only roll back.
    x.abortOnly = true;
}

// The root commit hands every other deviant that reads the object through
// the root the state from before the change.
void Oracle::commitHook(int root, Record const& record, bool fromSnapshots)
{
    OracleDeviant const& r = deviants[static_cast<std::size_t>(root)];
    if (validDeviantCount(r.model) < 2)
        return;
    // Changed objects come from the snapshots; created ones are added if no snapshot names them,
    // so each is handled once.
    std::vector<int> names;
    for (auto const& [o, s] : record.snapshots)
        names.push_back(o);
    for (int o : record.created)
        if (!record.snapshots.count(o))
            names.push_back(o);
    for (int o : names) {
        // At a commit the state before is the snapshot. At an undo it is the root's current state,
        // as that is what the others have been reading; so undo must call this before it restores.
        Slot before = kAbsent;
        auto const saved = record.snapshots.find(o);
        if (fromSnapshots && saved != record.snapshots.end())
            before = saved->second;
        else if (r.own.count(o))
            before = r.own.at(o);
        if (before.kind == Slot::Absent)
            continue;
        for (int i : modelDeviants) {
            OracleDeviant& x = deviants[static_cast<std::size_t>(i)];
            if (i == root || !x.valid)
                continue;
            // This deviant copied the object in its open transaction, and an abort would make it
            // read the root, which has moved on. Its snapshot therefore becomes the state it saw,
            // and its own copy stays.
            if (x.record) {
                auto const theirs = x.record->snapshots.find(o);
                if (theirs != x.record->snapshots.end() && theirs->second.kind == Slot::Absent) {
                    theirs->second = before;
                    continue;
                }
            }
            // An undo step that gives back the absence reads through the
            // root again, which has moved on meanwhile.
            for (Record& undone : x.undoRecords) {
                auto const theirs = undone.snapshots.find(o);
                if (theirs != undone.snapshots.end() && theirs->second.kind == Slot::Absent)
                    undone.leaked = true;
            }
            // A deviant with its own copy does not read the object through the root and needs
            // nothing.
            if (x.own.count(o))
                continue;
            // If the root commits a change from 1 to 2, a deviant without a copy gets the state
            // with 1 here and goes on reading 1.
            x.own[o] = before;
        }
    }
}

void Oracle::restore(int d, Record const& record)
{
    OracleDeviant& x = deviants[static_cast<std::size_t>(d)];
    for (auto const& [o, s] : record.snapshots) {
        // Erasing the entry makes the deviant read through the root again; the root has nothing
        // behind it and keeps an entry in each case.
        if (s.kind == Slot::Absent && !x.root)
            x.own.erase(o);
        else
            x.own[o] = s;
    }
    for (int o : record.created)
        if (valid(d, o)) {
            x.own[o].kind = Slot::Invalid;
            x.own[o].values.clear();
        }
}

bool Oracle::commitOutermost(int d)
{
    OracleDeviant& x = deviants.at(static_cast<std::size_t>(d));
    // The changes are rolled back and the answer is false, on which applyBoth expects the live
    // commit to raise.
    if (x.abortOnly) {
        abortOutermost(d);
        return false;
    }
    // The record is moved out while the member still counts as open; view must wait until after
    // the reset, since for another deviant of the model visible looks into the root's record.
    Record record = std::move(*x.record);
    if (x.root)
        commitHook(d, record, true);
    x.record.reset();
    x.depth = 0;
    // A transaction that changed nothing leaves no undo step, so the next undo goes to the one
    // before it.
    if (x.undo && !record.empty()) {
        record.after = view(d);
        x.undoRecords.push_back(std::move(record));
    }
    return true;
}

// The root needs no commitHook here: the others have been reading the snapshots all along, and the
// same states are put back now.
void Oracle::abortOutermost(int d)
{
    OracleDeviant& x = deviants.at(static_cast<std::size_t>(d));
    Record record = std::move(*x.record);
    x.record.reset();
    x.depth = 0;
    x.abortOnly = false;
    restore(d, record);
}

bool Oracle::hasUndo(int d) const
{
    OracleDeviant const& x = deviants.at(static_cast<std::size_t>(d));
    // An open transaction blocks undo, even when earlier records exist.
    return x.valid && !x.record && !x.undoRecords.empty();
}

bool Oracle::canUndo(int d) const { return hasUndo(d) && !deviants.at(static_cast<std::size_t>(d)).readOnly; }

void Oracle::undo(int d)
{
    OracleDeviant& x = deviants.at(static_cast<std::size_t>(d));
    // Asks hasUndo and not canUndo, because applyRefused lets the oracle take the step in a
    // read-only deviant to learn what it would change.
    if (!hasUndo(d))
        refuse("nothing to undo");
    Record record = std::move(x.undoRecords.back());
    x.undoRecords.pop_back();
    // Runs before the restore: if the undo takes the root from 2 back to 1, deviants that read 2
    // through it first get 2 as their own.
    if (x.root)
        commitHook(d, record, false);
    restore(d, record);
    // The restored states may be out of step with changes made outside the record, so the deviant
    // counts as mixed from now on.
    if (record.leaked)
        x.mixed = true;
}

} // namespace stress
