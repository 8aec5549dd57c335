/*
 * Turns a step into text, decides whether the oracle's current state permits it, and draws random
 * steps that it does. generate picks a deviant and the objects it sees, draft fills in a weighted
 * but unchecked step, and applicable accepts it or sends generate back for another. Validity is
 * thus decided in one place, so draft may be careless about combinations. Nothing here changes the
 * oracle; the only state that advances is the caller's random generator.
 */
#include "Step.h"

#include <algorithm>
#include <vector>

#include "Oracle.h"

namespace stress {

namespace {

// Indexed by the enum's value, so the order must stay that of Op; a new operation needs its name
// at the same place.
char const* const kOpNames[] = {"Create",  "SetAttribute", "RemoveAttribute", "SetReference", "RemoveReference",
                                "Add",     "InsertAt",     "RemoveAt",        "Remove",       "Destroy",
                                "Open",    "Commit",       "Abort",           "Undo",         "NewDeviant",
                                "RemoveDeviant", "DestroyModel", "ReadOnly"};
char const* const kViaNames[] = {"Typed",      "Name",       "NameAndText",      "NameAndId",
                                 "DottedName", "DottedNameAndText", "DottedNameAndId"};

// The range check comes first because a shortened history may name a deviant that was never made.
// A deviant of a model other than the current one counts as gone.
bool liveDeviant(Oracle const& o, int d)
{
    return d >= 0 && d < static_cast<int>(o.deviants.size()) && o.deviants[static_cast<std::size_t>(d)].valid &&
           o.deviants[static_cast<std::size_t>(d)].model == o.currentModel();
}

bool seenObject(Oracle const& o, int d, int object)
{
    return object >= 0 && object < static_cast<int>(o.objects.size()) &&
           o.objects[static_cast<std::size_t>(object)].model == o.currentModel() && o.valid(d, object);
}

// A target the deviant sees, of the class the reference takes; for a list
// of numbers, the index of one of the values.
bool fits(Oracle const& o, int d, Property const& prop, int target)
{
    // Decided before the class check, since here the target is an index into the integer values
    // and not an object.
    if (prop.kind == Kind::Numbers)
        return target >= 0 && target < valueCount(ValueType::Integer);
    return seenObject(o, d, target) && isA(o.objects[static_cast<std::size_t>(target)].cls, prop.target);
}

std::vector<int> const& listOf(Oracle const& o, int d, int object, int p)
{
    return o.visible(d, object).values[static_cast<std::size_t>(p)].list;
}

} // namespace

char const* nameOf(Op op) { return kOpNames[static_cast<int>(op)]; }

// Writes the fields in the order Step declares them, so the text works as an initializer in a
// test. Adding 1 to property 7 of object 0 in deviant 0 gives {Op::Add, 0, 0, 7, 1, 0, false, -1}.
// The last field is left out when it has its default.
std::string describe(Step const& s)
{
    std::string text = std::string("{Op::") + kOpNames[static_cast<int>(s.op)] + ", " + std::to_string(s.deviant) +
                       ", " + std::to_string(s.object) + ", " + std::to_string(s.property) + ", " +
                       std::to_string(s.target) + ", " + std::to_string(s.position) + ", " +
                       (s.flag ? "true" : "false") + ", " + std::to_string(s.second);
    if (s.via != Via::Typed)
        text += std::string(", Via::") + kViaNames[static_cast<int>(s.via)];
    text += "}";
    return text;
}

bool applicable(Step const& s, Oracle const& o)
{
    // Must precede the deviant check: fixed histories start with this step and deviant -1.
    if (s.op == Op::DestroyModel)
        return true;
    if (!liveDeviant(o, s.deviant))
        return false;
    OracleDeviant const& d = o.deviants[static_cast<std::size_t>(s.deviant)];
    switch (s.op) {
    case Op::Create: {
        // For a Create, object is a class index, so it is checked against the schema and not
        // against the oracle's objects.
        if (s.object < 0 || s.object >= static_cast<int>(schema().size()))
            return false;
        ClassEntry const& c = schema()[static_cast<std::size_t>(s.object)];
        if (s.via != Via::Typed)
            return c.byName;
        if (!s.flag || !c.valued.create)
            return true;
        // References use up target and then second; attributes read position and take no slot.
        // With a reference, an attribute and a reference, the two references get target and
        // second. There are two slots, so a valued create can set at most two references. A -1 is
        // accepted as an empty handle.
        int const targets[] = {s.target, s.second};
        int next = 0;
        for (int p : c.valued.properties) {
            Property const& prop = c.properties[static_cast<std::size_t>(p)];
            if (prop.kind == Kind::Attribute) {
                if (s.position < 0 || s.position >= valueCount(prop.type))
                    return false;
            } else if (int const t = targets[next++]; t != -1 && !fits(o, s.deviant, prop, t)) {
                return false;
            }
        }
        return true;
    }
    // Of the writing steps only Open is barred in a read-only deviant. The others stay applicable,
    // so a history can also check that they are refused.
    case Op::Open:
        return !d.readOnly;
    case Op::Commit:
    case Op::Abort:
        return d.depth > 0;
    case Op::Undo:
        return o.hasUndo(s.deviant);
    case Op::NewDeviant:
        return true;
    case Op::RemoveDeviant:
        return !d.root;
    case Op::ReadOnly:
        return !d.root && d.depth == 0;
    case Op::Destroy:
        return seenObject(o, s.deviant, s.object);
    default:
        break;
    }
    // What remains works on a property, so the object and then the property index must hold before
    // the property is read.
    if (!seenObject(o, s.deviant, s.object))
        return false;
    auto const& props = schema()[static_cast<std::size_t>(o.objects[static_cast<std::size_t>(s.object)].cls)].properties;
    if (s.property < 0 || s.property >= static_cast<int>(props.size()))
        return false;
    Property const& prop = props[static_cast<std::size_t>(s.property)];
    switch (s.op) {
    case Op::SetAttribute:
        return prop.kind == Kind::Attribute && s.position >= 0 && s.position < valueCount(prop.type);
    case Op::RemoveAttribute:
        return prop.kind == Kind::Attribute;
    case Op::SetReference:
        return (prop.kind == Kind::OneWay || prop.kind == Kind::SingleEnd || prop.kind == Kind::SingleContainment) &&
               (s.target == -1 || fits(o, s.deviant, prop, s.target));
    case Op::RemoveReference:
        return prop.kind == Kind::OneWay || prop.kind == Kind::SingleEnd || prop.kind == Kind::SingleContainment;
    case Op::Add:
    case Op::Remove:
        return prop.multi() && fits(o, s.deviant, prop, s.target);
    // The position may equal the size, which appends: a list of three takes inserts at 0 to 3, but
    // removals only at 0 to 2.
    case Op::InsertAt:
        return prop.multi() && fits(o, s.deviant, prop, s.target) && s.position >= 0 &&
               s.position <= static_cast<int>(listOf(o, s.deviant, s.object, s.property).size());
    case Op::RemoveAt: {
        if (!prop.multi())
            return false;
        auto const& list = listOf(o, s.deviant, s.object, s.property);
        // A list can hold an element the deviant doesn't see; removing at such a position is ruled
        // out. Numbers have no such visibility.
        return s.position >= 0 && s.position < static_cast<int>(list.size()) &&
               (prop.kind == Kind::Numbers || seenObject(o, s.deviant, list[static_cast<std::size_t>(s.position)]));
    }
    default:
        return false;
    }
}

namespace {

// Uniform over 0 to n - 1; n must be at least 1.
int pick(std::mt19937_64& rng, int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); }

template <class T>
T const& pickFrom(std::mt19937_64& rng, std::vector<T> const& v)
{
    return v[static_cast<std::size_t>(pick(rng, static_cast<int>(v.size())))];
}

// A draft of one step; applicable() decides whether it is taken.
Step draft(Oracle const& o, std::mt19937_64& rng, int d, std::vector<int> const& seen)
{
    OracleDeviant const& dev = o.deviants[static_cast<std::size_t>(d)];
    int const children = o.validDeviantCount(o.currentModel()) - 1;
    struct Weighted {
        Op op;
        int weight;
    };
    int const population = static_cast<int>(seen.size());
    // Create and Destroy weights steer the population: with 5 objects seen they are 30 to 3, with
    // 14 they are 1 to 8. A zero weight can't be drawn.
    Weighted const table[] = {
        {Op::Create, population < 6 ? 30 : population < 14 ? 10 : 1},
        {Op::SetAttribute, 8},
        {Op::RemoveAttribute, 2},
        {Op::SetReference, 14},
        {Op::RemoveReference, 4},
        {Op::Add, 14},
        {Op::InsertAt, 5},
        {Op::RemoveAt, 5},
        {Op::Remove, 5},
        {Op::Destroy, population > 10 ? 8 : 3},
        {Op::Open, dev.depth < 3 && !dev.readOnly ? 6 : 0},
        {Op::Commit, dev.depth > 0 ? 6 : 0},
        {Op::Abort, dev.depth > 0 ? 2 : 0},
        {Op::Undo, o.hasUndo(d) ? 4 : 0},
        {Op::NewDeviant, children < 3 ? 2 : 0},
        {Op::RemoveDeviant, children > 0 ? 1 : 0},
        {Op::DestroyModel, 0},
        {Op::ReadOnly, !dev.root && dev.depth == 0 ? (dev.readOnly ? 4 : 1) : 0},
    };
    int total = 0;
    for (Weighted const& w : table)
        total += w.weight;
    // Walks the table, subtracting weights: with Create at 30, a roll of 33 leaves 3, which is
    // below 8 and selects SetAttribute.
    int roll = pick(rng, total);
    Op op = Op::Create;
    for (Weighted const& w : table) {
        if (roll < w.weight) {
            op = w.op;
            break;
        }
        roll -= w.weight;
    }
    // Now and then a whole model goes.
    if (pick(rng, 4000) == 0)
        op = Op::DestroyModel;

    Step s{op, d};
    s.flag = pick(rng, 3) != 0;
    if (op == Op::Create) {
        s.object = pick(rng, static_cast<int>(schema().size()));
        ClassEntry const& c = schema()[static_cast<std::size_t>(s.object)];
        // One in three through the factory, each of its ways alike.
        if (c.byName && pick(rng, 3) == 0)
            s.via = static_cast<Via>(1 + pick(rng, static_cast<int>(Via::DottedNameAndId)));
        int* const targets[] = {&s.target, &s.second};
        int next = 0;
        s.position = pick(rng, 2);
        for (int p : c.valued.properties) {
            Property const& prop = c.properties[static_cast<std::size_t>(p)];
            if (prop.kind == Kind::Attribute)
                continue;
            std::vector<int> candidates;
            for (int x : seen)
                if (isA(o.objects[static_cast<std::size_t>(x)].cls, prop.target))
                    candidates.push_back(x);
            // One time in five, or without a candidate, the slot keeps -1. The index still
            // advances, so the second reference doesn't slip into the first slot.
            if (!candidates.empty() && pick(rng, 5) != 0)
                *targets[next] = pickFrom(rng, candidates);
            ++next;
        }
        return s;
    }
    if (op == Op::Open || op == Op::Commit || op == Op::Abort || op == Op::Undo || op == Op::NewDeviant ||
        op == Op::RemoveDeviant || op == Op::DestroyModel)
        return s;
    if (seen.empty())
        return s;
    s.object = pickFrom(rng, seen);
    if (op == Op::Destroy)
        return s;
    auto const& props = schema()[static_cast<std::size_t>(o.objects[static_cast<std::size_t>(s.object)].cls)].properties;
    // Chosen without regard to the operation; a mismatch, such as Add on an attribute, is rejected
    // later and redrawn.
    s.property = pick(rng, static_cast<int>(props.size()));
    Property const& prop = props[static_cast<std::size_t>(s.property)];
    if (prop.kind == Kind::Attribute) {
        s.position = pick(rng, valueCount(prop.type));
        return s;
    }
    std::vector<int> candidates;
    for (int x : seen)
        if (isA(o.objects[static_cast<std::size_t>(x)].cls, prop.target))
            candidates.push_back(x);
    if (!candidates.empty())
        s.target = pickFrom(rng, candidates);
    if (prop.kind == Kind::Numbers)
        s.target = pick(rng, valueCount(ValueType::Integer));
    if (op == Op::SetReference && pick(rng, 10) == 0)
        s.target = -1;
    if (prop.multi()) {
        auto const& list = listOf(o, d, s.object, s.property);
        int const n = static_cast<int>(list.size());
        if (op == Op::InsertAt)
            s.position = pick(rng, n + 1);
        if (op == Op::RemoveAt && n > 0)
            s.position = pick(rng, n);
        // Three in four removals aim at an element in the list; the rest keep the random target,
        // which may be absent from it.
        if (op == Op::Remove && n > 0 && pick(rng, 4) != 0)
            s.target = list[static_cast<std::size_t>(pick(rng, n))];
    }
    return s;
}

} // namespace

Step generate(Oracle const& o, std::mt19937_64& rng)
{
    std::vector<int> live;
    for (int d : o.modelDeviants)
        if (liveDeviant(o, d))
            live.push_back(d);
    for (;;) {
        // Two draws in five go to the newest root, the rest to any live deviant.
        int const d = pick(rng, 5) < 2 ? o.roots.back() : pickFrom(rng, live);
        std::vector<int> seen;
        for (int x : o.modelObjects)
            if (o.valid(d, x))
                seen.push_back(x);
        Step const s = draft(o, rng, d, seen);
        // Rejected drafts consume random numbers too, so a seed repeats its history only while the
        // weights, schema and checks stay the same.
        if (applicable(s, o))
            return s;
    }
}

} // namespace stress
