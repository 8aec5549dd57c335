// The reflective rows of Namespace, its three lists, and where its writes
// copy and snapshot.
#include <gtest/gtest.h>

#include "AccessMatrix.h"
#include "NamespaceWorld.h"
#include "Q5X/Transaction.h"
#include "ReflectiveRows.h"

namespace namespace_reflective_test {

using namespace namespacetest;
using reflectiverows::ClassRows;
using reflectiverows::Multi;

// Pairs each of the three lists' ids with two getters, the plain one and its WithoutAssociation
// twin, for checkRows to work from. A swapped id or getter here would make the expectation wrong,
// not the namespace.
ClassRows namespaceRows(Namespace const& ns)
{
    // Captures a copy of the handle, since the returned functions outlive this call and its
    // reference parameter. Wrapping in std::function gives every getter the one type that Multi
    // takes.
    auto seq = [ns](auto get) {
        return std::function<Q5X::SequenceRef(Deviant)>([ns, get](Deviant d) { return (ns.get()->*get)(d); });
    };
    return {&NamespaceIntf::sIntrospectiveMethods,
            3,
            {},
            {Multi{1, seq(&NamespaceIntf::getTypes), seq(&NamespaceIntf::getTypesWithoutAssociation)},
             Multi{2, seq(&NamespaceIntf::getParameters), seq(&NamespaceIntf::getParametersWithoutAssociation)},
             Multi{3, seq(&NamespaceIntf::getDataStores), seq(&NamespaceIntf::getDataStoresWithoutAssociation)}}};
}

TEST(NamespaceReflective, TheRowsOfNamespace)
{
    for (bool child : {false, true}) {
        SCOPED_TRACE(child ? "child in a transaction" : "root");
        World w(true);
        // Filled through the root in both passes, so the child pass starts from a deviant that has
        // written nothing itself.
        FilledNamespace const s(w.model, w.root);
        Deviant const d = child ? w.child : w.root;
        Q5X::Transaction t(d);
        reflectiverows::checkRows(namespaceRows(s.ns), Q5X::convertPointer<ClassObjectIntf>(s.ns.get()), d);
        t.commit();
    }
}

// In each row the first and third functions write the same value, the second a different one, and
// the last asks whether the first value is what is read: for setName "global", "other", "global",
// then a comparison with "global".
testsupport::Write<Namespace> const kNamespaceWrites[] = {
    {"setName", [](Namespace const& n, Deviant d) { n->setName(d, "global"); },
     [](Namespace const& n, Deviant d) { n->setName(d, "other"); },
     [](Namespace const& n, Deviant d) { n->setName(d, "global"); },
     [](Namespace const& n, Deviant d) { return n->getName(d) == Q5X::String("global"); }},
    {"setVisibility", [](Namespace const& n, Deviant d) { n->setVisibility(d, fnd::VisibilityKind::PRIVATE); },
     [](Namespace const& n, Deviant d) { n->setVisibility(d, fnd::VisibilityKind::PACKAGE); },
     [](Namespace const& n, Deviant d) { n->setVisibility(d, fnd::VisibilityKind::PRIVATE); },
     [](Namespace const& n, Deviant d) { return n->getVisibility(d).value() == fnd::VisibilityKind::PRIVATE; }},
};

TEST(NamespaceAccess, AWriteCopiesAndSnapshotsExactlyWhenItMust)
{
    testsupport::expectAccessMatrix(kNamespaceWrites, [](Model const& m) { return Namespace::create(m); });
}

} // namespace namespace_reflective_test
