/*
 * Compares the state of the live objects with the state an oracle predicts and reports the first
 * difference as text; an empty string means agreement. Live objects and deviants are matched to
 * the oracle's by position, so both sides must have been changed in step. checkAll goes through
 * the deviants, compares validity before reading values, then leaves the values to checkValues and
 * the oracle's own consistency to checkEnds. checkDestroyedModel is for the time after the model
 * is gone, when reads must raise and just the test's own references may remain.
 */
#include "Checks.h"

#include <algorithm>
#include <set>

#include "Live.h"
#include "Oracle.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"
#include "kernel/util/ObjectRefManager.h"

namespace stress {

using Q5X::NSInterface::ClassObjectIntf;

namespace {

std::string where(int d, int o, Property const* p)
{
    // An index of -1 is printed as it is: o is -1 when the message concerns a whole deviant, d is
    // -1 for a destroyed model. Without p, a call with 2 and 5 gives "deviant 2, object 5: ".
    std::string text = "deviant " + std::to_string(d) + ", object " + std::to_string(o);
    if (p)
        text += std::string(", ") + p->name;
    return text + ": ";
}

std::string listText(std::vector<int> const& list)
{
    std::string text = "[";
    // Beyond size 1 something follows the bracket, so a space is due: 3 and 5 give "[3 5]", an
    // empty list "[]".
    for (int e : list)
        text += (text.size() > 1 ? " " : "") + std::to_string(e);
    return text + "]";
}

int objectIndex(Live const& live, Q5X::ReferenceCountingIntf* counted)
{
    // Null becomes -1, the oracle's own mark for no target, so an empty reference compares like
    // any other.
    if (!counted)
        return -1;
    return live.objectOf(counted->cast(ClassObjectIntf::classInfo()));
}

std::string checkAttribute(Property const& p, Q5X::Object const& v, Value const& expected)
{
    namespace vlc = Veltrane::metamodel::vlcomponent;
    switch (p.type) {
    case ValueType::Real: {
        double const got = Q5X::Real(v).value();
        return got == expected.number ? "" : "reads " + std::to_string(got) + ", expected " +
                                                 std::to_string(expected.number);
    }
    case ValueType::Integer:
        return Q5X::Integer(v).value() == expected.number ? "" : "reads " + std::to_string(Q5X::Integer(v).value());
    case ValueType::Boolean:
        return Q5X::Boolean(v).value() == (expected.number != 0) ? "" : "reads the other flag";
    case ValueType::Mode:
        return vlc::SampleTimeMode(v).value() == expected.number ? ""
                                                                 : "reads mode " +
                                                                       std::to_string(vlc::SampleTimeMode(v).value());
    case ValueType::String: {
        std::string const got = Q5X::String(v).to_string();
        return got == expected.text ? "" : "reads \"" + got + "\", expected \"" + expected.text + "\"";
    }
    }
    return {};
}

// A list of numbers, duplicates and all; the oracle holds value indices.
std::string checkNumbers(Q5X::SequenceRef const& list, Q5X::Deviant d, std::vector<int> const& indices)
{
    // Position and repetition both count, as the vectors must be equal element by element. The
    // oracle's list has indices, which oracleValue turns into the numbers the live list should
    // hold.
    std::vector<int> got, want;
    int const n = list->generic_size(d);
    // The unchecked cast relies on the caller to pass lists of integers only, which checkValues
    // does by testing for Kind::Numbers.
    for (int i = 0; i < n; ++i)
        got.push_back(static_cast<Q5X::Integer const*>(list->generic_at(d, i).value())->value());
    for (int i : indices)
        want.push_back(static_cast<int>(oracleValue(ValueType::Integer, i)));
    return got == want ? std::string() : "holds " + listText(got) + ", expected " + listText(want);
}

// Every value of a state the oracle says d sees.
std::string checkValues(Oracle const& oracle, Live& live, int di, int o)
{
    // The same index picks the deviant or object on both sides. o must be valid in di, which
    // checkAll makes sure of before it calls.
    Q5X::Deviant const d = live.deviants[static_cast<std::size_t>(di)];
    ClassObjectIntf* object = live.objects[static_cast<std::size_t>(o)].get();
    Slot const& expected = oracle.visible(di, o);
    auto const& props = schema()[static_cast<std::size_t>(oracle.objects[static_cast<std::size_t>(o)].cls)].properties;
    // Slot values lie in the order of the class's properties, so p selects the expected value for
    // props[p].
    for (std::size_t p = 0; p < props.size(); ++p) {
        Property const& prop = props[p];
        Value const& want = expected.values[p];
        Q5X::IntrospectiveMethods const& t = *prop.table;
        std::string failure;
        if (prop.kind == Kind::Attribute) {
            failure = checkAttribute(prop, t.getSingleValued(object, d, prop.id), want);
        } else if (prop.kind == Kind::Container) {
            Q5X::ClassObject const c = object->getContainerQ5X(d);
            int const got = c.get() ? live.objectOf(c.get()) : -1;
            if (got != want.ref)
                failure = "contained by " + std::to_string(got) + ", expected " + std::to_string(want.ref);
        } else if (!prop.multi()) {
            Q5X::Object const v = t.getSingleValued(object, d, prop.id);
            int const got = v.get() ? objectIndex(live, v.get()) : -1;
            // The target is compared first, then the has answer, which must be true only for a
            // target that still exists in this deviant. If object 4 is named but was removed in
            // di, the read gives 4 and has must say no.
            if (got != want.ref)
                failure = "names " + std::to_string(got) + ", expected " + std::to_string(want.ref);
            else if (prop.optional && t.hasSingleValued(object, d, prop.id) != (got >= 0 && oracle.valid(di, got)))
                failure = "has answers otherwise";
        } else if (prop.kind == Kind::Numbers) {
            failure = checkNumbers(t.getOnlyMultiValued(object, d, prop.id, false), d, want.list);
        } else {
            Q5X::SequenceRef const list = t.getOnlyMultiValued(object, d, prop.id, false);
            std::vector<int> got;
            int const n = list->generic_size(d);
            for (int i = 0; i < n; ++i)
                got.push_back(objectIndex(live, list->generic_at(d, i).object()));
            // A set drops repeats, so [3 5 3] leaves 2 of 3 and is reported as a duplicate. The
            // test stands apart from the comparison, so a repeat is reported even if the oracle's
            // list had it as well.
            std::set<int> const distinct(got.begin(), got.end());
            if (distinct.size() != got.size())
                failure = "holds a duplicate: " + listText(got);
            else if (got != want.list)
                failure = "holds " + listText(got) + ", expected " + listText(want.list);
        }
        if (!failure.empty())
            return where(di, o, &prop) + failure;
    }
    return {};
}

// Both ends of every association agree in d, as the oracle sees d.
std::string checkEnds(Oracle const& oracle, int d)
{
    // Reads the oracle alone; no live object is touched. For an object valid in d, whatever it
    // names must exist and must name it back.
    for (int o : oracle.modelObjects) {
        auto const oi = static_cast<std::size_t>(o);
        if (!oracle.valid(d, o))
            continue;
        Slot const& s = oracle.visible(d, o);
        auto const& props = schema()[static_cast<std::size_t>(oracle.objects[oi].cls)].properties;
        for (std::size_t p = 0; p < props.size(); ++p) {
            Property const& prop = props[p];
            if (prop.kind == Kind::SingleEnd) {
                int const t = s.values[p].ref;
                if (t < 0)
                    continue;
                auto const& back = oracle.visible(d, t);
                if (back.kind != Slot::Real)
                    return where(d, o, &prop) + "names " + std::to_string(t) + ", which is gone";
                // oppositeProperty is an index into the properties of the target's class, not of
                // this object's. A single end is matched against a list, so o must be among its
                // elements.
                auto const& list = back.values[static_cast<std::size_t>(prop.oppositeProperty)].list;
                if (std::find(list.begin(), list.end(), o) == list.end())
                    return where(d, o, &prop) + "names " + std::to_string(t) + ", which does not list it";
            } else if (prop.kind == Kind::Container) {
                int const c = s.values[p].ref;
                if (c < 0)
                    continue;
                auto const& holder = oracle.visible(d, c);
                if (holder.kind != Slot::Real)
                    return where(d, o, &prop) + "contained by " + std::to_string(c) + ", which is gone";
                auto const& hp = schema()[static_cast<std::size_t>(oracle.objects[static_cast<std::size_t>(c)].cls)]
                                     .properties;
                // No opposite index is followed for containment, so the holder's properties are
                // all scanned, and one that lists or names o is enough.
                bool listed = false;
                for (std::size_t q = 0; q < hp.size(); ++q) {
                    auto const& held = holder.values[q];
                    if (hp[q].kind == Kind::Containment)
                        listed = listed || std::find(held.list.begin(), held.list.end(), o) != held.list.end();
                    else if (hp[q].kind == Kind::SingleContainment)
                        listed = listed || held.ref == o;
                }
                if (!listed)
                    return where(d, o, &prop) + "contained by " + std::to_string(c) + ", which does not list it";
            } else if (prop.kind == Kind::MultiEnd) {
                for (int e : s.values[p].list) {
                    auto const& back = oracle.visible(d, e);
                    if (back.kind != Slot::Real)
                        return where(d, o, &prop) + "lists " + std::to_string(e) + ", which is gone";
                    Value const& end = back.values[static_cast<std::size_t>(prop.oppositeProperty)];
                    Property const& opposite =
                        schema()[static_cast<std::size_t>(oracle.objects[static_cast<std::size_t>(e)].cls)]
                            .properties[static_cast<std::size_t>(prop.oppositeProperty)];
                    // The far end may be a list or a single reference. If object 2 lists 7, then
                    // 7's list must contain 2 or its reference must be 2.
                    bool const agrees = opposite.multi()
                                            ? std::find(end.list.begin(), end.list.end(), o) != end.list.end()
                                            : end.ref == o;
                    if (!agrees)
                        return where(d, o, &prop) + "lists " + std::to_string(e) + ", whose end does not name it";
                }
            }
        }
    }
    return {};
}

} // namespace

Q5X::Generic::Ref elementRef(ClassObjectIntf* object, Q5X::Deviant d)
{
    return Q5X::Generic::Ref(static_cast<Q5X::ReferenceCountingIntf*>(object), d, &Q5X::objectRefManager);
}

std::string checkAll(Oracle const& oracle, Live& live)
{
    for (int d : oracle.modelDeviants) {
        auto const di = static_cast<std::size_t>(d);
        OracleDeviant const& x = oracle.deviants[di];
        Q5X::Deviant const ld = live.deviants[di];
        // Validity must match before anything else is asked; a deviant that both sides call
        // removed has nothing further to compare.
        if (ld.isValid() != x.valid)
            return where(d, -1, nullptr) + (x.valid ? "removed" : "still valid");
        if (!x.valid)
            continue;
        if (Q5X::Transaction::canUndo(ld) != oracle.canUndo(d))
            return where(d, -1, nullptr) + (oracle.canUndo(d) ? "cannot undo" : "can undo");
        for (int o : oracle.modelObjects) {
            auto const oi = static_cast<std::size_t>(o);
            bool const want = oracle.valid(d, o);
            if (live.objects[oi]->deviant_isValid(ld) != want)
                return where(d, o, nullptr) + (want ? "is gone" : "is still there");
            if (want) {
                std::string const failure = checkValues(oracle, live, d, o);
                if (!failure.empty())
                    return failure;
            }
        }
        // By now the live values equal the oracle's, so a mismatch of ends lies in the predicted
        // state, hence the prefix. Mixed deviants are left out, as checkEnds demands full
        // agreement.
        if (!x.mixed) {
            std::string const failure = checkEnds(oracle, d);
            if (!failure.empty())
                return "oracle: " + failure;
        }
    }
    return {};
}

std::string checkDestroyedModel(Oracle const& oracle, Live& live)
{
    // Needs at least one root; the last one is used. Its handle still serves as an argument after
    // the model is gone.
    Q5X::Deviant const root = live.deviants[static_cast<std::size_t>(oracle.roots.back())];
    for (int o : oracle.modelObjects) {
        auto const oi = static_cast<std::size_t>(o);
        ClassObjectIntf* object = live.objects[oi].get();
        std::string const w = where(-1, static_cast<int>(oi), nullptr);
        if (object->deviant_isValid(root))
            return w + "valid after its model was destroyed";
        Property const& first = schema()[static_cast<std::size_t>(oracle.objects[oi].cls)].properties.front();
        std::string const text = raisedText([&] {
            // A list is also asked for its size, so a list that is handed out without a check
            // still has to reach the model.
            if (first.multi())
                first.table->getOnlyMultiValued(object, root, first.id, false)->generic_size(root);
            else
                first.table->getSingleValued(object, root, first.id);
        });
        if (text.find("object accessed after its model has been destroyed") == std::string::npos)
            return w + "a read after its model was destroyed raised \"" + text + "\"";
        // live.objects accounts for one reference and the raw pointer for none, so a count of 3 is
        // reported as 2 more. Counting after the read also catches a reference that the raised
        // error left behind.
        if (object->numRef() != 1)
            return w + "held " + std::to_string(object->numRef() - 1) + " more times after its model was destroyed";
    }
    return {};
}

} // namespace stress
