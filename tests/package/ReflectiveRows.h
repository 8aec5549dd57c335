#pragma once
// The shared check of one class's reflective rows against its typed
// operations, for every id of the class's properties as the property
// tables give them, on a live object in one deviant. Each metaclass's
// tests call checkRows with the class's properties; an id that the class
// does not list (up to its property count and past it) must be
// undispatched in all eight functions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "RaisedText.h"

namespace reflectiverows {

using Q5X::Deviant;
using Q5X::Object;
using Q5X::SequenceRef;
using Q5X::NSInterface::ClassObjectIntf;

// A single-valued property. Values are compared as texts: text(object)
// must read as typed(d) does for the same value.
struct Single {
    unsigned id;
    bool asked;    // lower bound 0: has answers typedHas; else true unasked
    bool oneSided; // setOnly and removeOnly are dispatched
    std::function<std::string(Deviant)> typed;
    std::function<std::string(Object const&)> text;
    Object value; // differs from the object's current value
    Object other; // differs from value; stored by setOnly
    bool removeClears; // remove leaves cleared(); else nothing changes
    std::string cleared = "";
    std::function<bool(Deviant)> typedHas = nullptr;
};

// A multi-valued property: the typed getters getPs and getPsWithoutAssociation.
struct Multi {
    unsigned id;
    std::function<SequenceRef(Deviant)> typed;
    std::function<SequenceRef(Deviant)> typedOnly;
};

struct ClassRows {
    Q5X::IntrospectiveMethods const* table;
    unsigned propertyCount;
    std::vector<Single> singles;
    std::vector<Multi> multis;
};

inline std::string illegalId(char const* function, unsigned id)
{
    return std::string("::") + function + " on illegal property with id " + std::to_string(static_cast<int>(id));
}

inline bool mentions(std::string const& text, std::string const& part) { return text.find(part) != std::string::npos; }

// The five functions that report an undispatched id by its number.
struct Reporting {
    char const* name;
    void (*call)(Q5X::IntrospectiveMethods const&, ClassObjectIntf*, Deviant, unsigned);
};
inline Reporting const kReporting[] = {
    {"getSingleValued",
     [](Q5X::IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) { t.getSingleValued(o, d, id); }},
    {"setSingleValued",
     [](Q5X::IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.setSingleValued(o, d, id, Object());
     }},
    {"setOnlySingleValued",
     [](Q5X::IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.setOnlySingleValued(o, d, id, Object());
     }},
    {"removeSingleValued",
     [](Q5X::IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.removeSingleValued(o, d, id);
     }},
    {"removeOnlySingleValued",
     [](Q5X::IntrospectiveMethods const& t, ClassObjectIntf* o, Deviant d, unsigned id) {
         t.removeOnlySingleValued(o, d, id);
     }},
};

inline void expectReportedByAllFive(Q5X::IntrospectiveMethods const& t, unsigned id, ClassObjectIntf* o, Deviant d)
{
    for (Reporting const& f : kReporting) {
        std::string const raised = testsupport::raisedText([&] { f.call(t, o, d, id); });
        EXPECT_TRUE(mentions(raised, illegalId(f.name, id))) << raised;
    }
}

// The same elements, in order, as the typed getter's sequence.
inline void expectSameElements(SequenceRef const& actual, SequenceRef const& expected, Deviant d)
{
    ASSERT_FALSE(actual.isNull());
    int const n = expected->generic_size(d);
    ASSERT_EQ(actual->generic_size(d), n);
    // Objects compare by pointer; primitive elements (new cells at every
    // read) by their value's equality.
    for (int i = 0; i < n; ++i) {
        Q5X::Generic::Ref const a = actual->generic_at(d, i);
        Q5X::Generic::Ref const e = expected->generic_at(d, i);
        if (e.equal())
            EXPECT_TRUE(e.equal()(a.value(), e.value())) << i;
        else
            EXPECT_EQ(a.value(), e.value()) << i;
    }
}

inline void checkSingle(ClassRows const& c, Single const& p, ClassObjectIntf* o, Deviant d)
{
    Q5X::IntrospectiveMethods const& t = *c.table;
    unsigned const id = p.id;
    SCOPED_TRACE("single-valued id " + std::to_string(id));
    auto const has = [&] { return t.hasSingleValued(o, d, id); };

    EXPECT_EQ(p.text(t.getSingleValued(o, d, id)), p.typed(d));
    EXPECT_EQ(has(), p.asked ? p.typedHas(d) : true);

    t.setSingleValued(o, d, id, p.value);
    EXPECT_EQ(p.typed(d), p.text(p.value)) << "set";
    EXPECT_EQ(p.text(t.getSingleValued(o, d, id)), p.text(p.value));
    EXPECT_EQ(has(), p.asked ? p.typedHas(d) : true);

    t.removeSingleValued(o, d, id);
    EXPECT_EQ(p.typed(d), p.removeClears ? p.cleared : p.text(p.value)) << "remove";
    EXPECT_EQ(has(), p.asked ? p.typedHas(d) : true);

    if (p.oneSided) {
        t.setOnlySingleValued(o, d, id, p.other);
        EXPECT_EQ(p.typed(d), p.text(p.other)) << "setOnly";
        t.removeOnlySingleValued(o, d, id);
        EXPECT_EQ(p.typed(d), p.removeClears ? p.cleared : p.text(p.other)) << "removeOnly";
    } else {
        EXPECT_TRUE(mentions(testsupport::raisedText([&] { t.setOnlySingleValued(o, d, id, p.other); }),
                             illegalId("setOnlySingleValued", id)));
        EXPECT_TRUE(mentions(testsupport::raisedText([&] { t.removeOnlySingleValued(o, d, id); }),
                             illegalId("removeOnlySingleValued", id)));
    }
    EXPECT_TRUE(t.getMultiValued(o, d, id, false).isNull());
    EXPECT_TRUE(t.getOnlyMultiValued(o, d, id, true).isNull());
}

inline void checkMulti(ClassRows const& c, Multi const& p, ClassObjectIntf* o, Deviant d)
{
    Q5X::IntrospectiveMethods const& t = *c.table;
    unsigned const id = p.id;
    SCOPED_TRACE("multi-valued id " + std::to_string(id));
    for (bool only : {false, true}) {
        SequenceRef const r = only ? t.getOnlyMultiValued(o, d, id, false) : t.getMultiValued(o, d, id, false);
        ASSERT_FALSE(r.isNull());
        EXPECT_EQ(r.getDeviant(), d);
        EXPECT_EQ(r.get()->numRef(), 1) << "a new sequence, retained once for the result";
        expectSameElements(r, only ? p.typedOnly(d) : p.typed(d), d);
    }
    expectReportedByAllFive(t, id, o, d);
    EXPECT_FALSE(t.hasSingleValued(o, d, id));
}

// An id the class does not dispatch: the five reporting functions raise
// with the id, has answers false, the sequence getters the empty handle.
inline void checkUndispatched(ClassRows const& c, unsigned id, ClassObjectIntf* o, Deviant d)
{
    Q5X::IntrospectiveMethods const& t = *c.table;
    SCOPED_TRACE("undispatched id " + std::to_string(id));
    expectReportedByAllFive(t, id, o, d);
    EXPECT_FALSE(t.hasSingleValued(o, d, id));
    EXPECT_TRUE(t.getMultiValued(o, d, id, true).isNull());
    EXPECT_TRUE(t.getOnlyMultiValued(o, d, id, false).isNull());
}

// Every listed property, then every other id up to one past the count.
inline void checkRows(ClassRows const& c, ClassObjectIntf* o, Deviant d)
{
    std::vector<bool> listed(c.propertyCount + 2, false);
    for (Single const& p : c.singles) {
        listed.at(p.id) = true;
        checkSingle(c, p, o, d);
    }
    for (Multi const& p : c.multis) {
        listed.at(p.id) = true;
        checkMulti(c, p, o, d);
    }
    for (unsigned id = 1; id < listed.size(); ++id)
        if (!listed[id])
            checkUndispatched(c, id, o, d);
}

} // namespace reflectiverows
