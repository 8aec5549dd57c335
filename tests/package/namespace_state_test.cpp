// The Namespace state and its copy: every stored property reaches the
// copy, namespace imports have neither field nor step, and a copy writes
// only what differs (on a spy built from the same layers).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NamespaceWorld.h"
#include "RaisedText.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentNamespaceDeviantImpl.h"

namespace namespace_state_test {

using namespace namespacetest;
using Q5X::String;
using vlc::NSImplementation::NamespaceDeviantImpl;
using Visibility = fnd::VisibilityKind;

inline constexpr Q5X::StateSite kSpySite{"spy", 1, 2, 3, 4, 5, 6};
using SpyBase = Q5X::StateBase<
    Q5X::ElementLevel<Q5X::NamedElementLevel<Q5X::PackageLevel<vlc::NSImplementation::NamespaceFields>>>, kSpySite>;

// Records every setter and remover a copy may call.
class NamespaceSpy final : public SpyBase {
public:
    // Holds the names in call order. A test's own set-up writes land here too, so they have to be
    // cleared before the copy under test runs.
    std::vector<std::string> calls;

    // Each override notes the call and then forwards to SpyBase, so the state really changes and
    // can be read back after a copy. The lists are reached through getters that are not
    // overridden, so a change to a list leaves no trace in calls.
    void setName(Deviant d, String const& v) override { note("setName"); SpyBase::setName(d, v); }
    void setVisibility(Deviant d, Visibility const& v) override { note("setVisibility"); SpyBase::setVisibility(d, v); }
    void setModelQ5X(Deviant d, Model const& m) override { note("setModelQ5X"); SpyBase::setModelQ5X(d, m); }
    void setContainerQ5X(Deviant d, ClassObject const& c) override
    {
        note("setContainerQ5X"); SpyBase::setContainerQ5X(d, c);
    }
    void removeContainerQ5X(Deviant d) override { note("removeContainerQ5X"); SpyBase::removeContainerQ5X(d); }
    void setExternalId(Deviant d, String const& id) override { note("setExternalId"); SpyBase::setExternalId(d, id); }
    void removeExternalId(Deviant d) override { note("removeExternalId"); SpyBase::removeExternalId(d); }

private:
    void note(char const* call) { calls.emplace_back(call); }
};

// Two states holding the same values.
struct SpyPair {
    // Both spies get the same values for the same deviant, including the same model and the same
    // container object, so a copy between them finds no difference until a test makes one.
    explicit SpyPair(World& w) : container(fnd::Comment::create(w.model))
    {
        for (NamespaceSpy* s : {&source, &target}) {
            s->setName(w.root, "global");
            s->setVisibility(w.root, Visibility::PRIVATE);
            s->setModelQ5X(w.root, w.model);
            s->setContainerQ5X(w.root, ClassObject(container));
            s->setExternalId(w.root, "ext");
            // Drops the five set-up calls, so that calls afterwards holds only what the test
            // causes.
            s->calls.clear();
        }
    }
    // Declared before the spies and therefore destroyed after them, so this handle is still there
    // while they go.
    fnd::Comment container;
    NamespaceSpy source;
    NamespaceSpy target;
};

// Reading an unset name, visibility or model gives an empty value and does not raise. For the
// container and the external id only the has-queries are asked.
TEST(NamespaceState, ANewStateIsEmpty)
{
    World w;
    NamespaceDeviantImpl const s;
    auto& state = const_cast<NamespaceDeviantImpl&>(s);
    EXPECT_FALSE(state.hasContainerQ5X(w.root));
    EXPECT_FALSE(state.hasExternalId(w.root));
    EXPECT_EQ(state.getName(w.root), "");
    EXPECT_EQ(state.getVisibility(w.root).value(), 0);
    EXPECT_EQ(state.getModelQ5X(w.root).get(), nullptr);
    // The nine results are gathered before the loop, so a failure tells that some list is not
    // empty but not which one.
    for (bool empty : {state.getTypes(w.root).empty(), state.getParameters(w.root).empty(),
                       state.getDataStores(w.root).empty(), state.getPackagedElements(w.root).empty(),
                       state.getPackageImports(w.root).empty(), state.getElementImports(w.root).empty(),
                       state.getClientDependencies(w.root).empty(), state.getOwnedComments(w.root).empty(),
                       state.getNamespaceImports(w.root).empty()})
        EXPECT_TRUE(empty);
}

TEST(NamespaceState, ACopyTakesEveryStoredProperty)
{
    World w;
    FilledNamespace const s(w.model, w.root);
    fnd::Dependency const dependency = fnd::Dependency::create(w.model);
    Namespace const container = Namespace::create(w.model);
    // FilledNamespace supplies the name "shared", the model and most lists; the visibility,
    // dependency, container and external id are added on the state itself. A stored property left
    // empty here would pass even if the copy skipped it, so a new one needs a value in the source
    // and a check below.
    NamespaceIntf* const source = World::stateAs(s.ns, w.root);
    source->setVisibility(w.root, Visibility::PACKAGE);
    source->getClientDependencies(w.root).append(dependency);
    source->setContainerQ5X(w.root, vlc::toClassObject(container));
    source->setExternalId(w.root, "ext");

    NamespaceDeviantImpl target;
    // The target's deviant comes first, the source's last. The source is filled for the root and
    // the target is read for the child, so the copy has to carry values from one deviant to the
    // other.
    target.internal_deviationAssign(w.child, Q5X::primary(source), w.root);
    EXPECT_EQ(objectsOf(target.getTypes(w.child)), (Objects{objectOf(s.type)}));
    EXPECT_EQ(objectsOf(target.getParameters(w.child)), (Objects{objectOf(s.parameter)}));
    EXPECT_EQ(objectsOf(target.getDataStores(w.child)), (Objects{objectOf(s.store)}));
    EXPECT_EQ(objectsOf(target.getPackagedElements(w.child)), (Objects{objectOf(s.packaged)}));
    EXPECT_EQ(objectsOf(target.getPackageImports(w.child)), (Objects{objectOf(s.packageImport)}));
    EXPECT_EQ(objectsOf(target.getElementImports(w.child)), (Objects{objectOf(s.elementImport)}));
    EXPECT_EQ(objectsOf(target.getOwnedComments(w.child)), (Objects{objectOf(s.comment)}));
    EXPECT_EQ(objectsOf(target.getClientDependencies(w.child)), (Objects{objectOf(dependency)}));
    EXPECT_EQ(target.getName(w.child), "shared");
    EXPECT_EQ(target.getVisibility(w.child).value(), Visibility::PACKAGE);
    EXPECT_EQ(target.getModelQ5X(w.child).get(), w.model.get());
    EXPECT_EQ(objectOf(target.getContainerQ5X(w.child)), objectOf(container));
    EXPECT_EQ(target.getExternalId(w.child), "ext");
    EXPECT_TRUE(target.getNamespaceImports(w.child).empty()) << "no field and no step for them";
    source->removeContainerQ5X(w.root); // the container is counted by the source too (ASan)
}

// Runs the same copy twice. The first finds equal values and must leave calls empty, which is why
// calls needs no clearing before the second; then PROTECTED against PRIVATE must give exactly one
// setVisibility.
TEST(NamespaceState, AnEqualSourceCallsNoSetter)
{
    World w;
    SpyPair pair(w);
    pair.target.internal_deviationAssign(w.root, Q5X::primary(&pair.source), w.root);
    EXPECT_EQ(pair.target.calls, std::vector<std::string>{});
    pair.source.setVisibility(w.root, Visibility::PROTECTED);
    pair.source.calls.clear();
    pair.target.internal_deviationAssign(w.root, Q5X::primary(&pair.source), w.root);
    EXPECT_EQ(pair.target.calls, std::vector<std::string>{"setVisibility"}) << "only the visibility differs";
}

// A source without a container, an external id or tool infos removes or
// clears the target's; the target's tool-info entry stays, empty.
TEST(NamespaceState, ACopyTakesAbsence)
{
    // The pair starts equal and the source then loses two properties, so name, visibility and
    // model still match and no setter may show up. The expected vector also fixes the order: the
    // container is removed before the external id.
    World w;
    SpyPair pair(w);
    pair.source.removeContainerQ5X(w.root);
    pair.source.removeExternalId(w.root);
    pair.source.calls.clear();
    pair.target.getExternalToolInfos(w.root)->generic_add(w.root,
                                                          Q5X::makePrimitiveRef(Q5X::ExternalToolInfo{"tool", "info"}));
    pair.target.internal_deviationAssign(w.child, Q5X::primary(&pair.source), w.root);
    EXPECT_EQ(pair.target.calls, (std::vector<std::string>{"removeContainerQ5X", "removeExternalId"}));
    EXPECT_FALSE(pair.target.hasContainerQ5X(w.child));
    EXPECT_FALSE(pair.target.hasExternalId(w.child));
    EXPECT_FALSE(pair.target.hasExternalToolInfos(w.child));
    // The table is reached through a static function and keyed by the state's primary pointer, so
    // the entry is looked up there: hasExternalToolInfos is already false while the count is still
    // 1.
    EXPECT_EQ(ClassObjectIntf::externalToolInfo_sparse().count(Q5X::primary(&pair.target)), 1u);
}

// A Parameter's primary pointer has the same static type as a valid source, so the compiler
// accepts it and only the check at run time can refuse it. Null must be refused with the same
// text.
TEST(NamespaceState, ACopyChecksItsSource)
{
    World w;
    NamespaceDeviantImpl state;
    vlc::Parameter const other = vlc::Parameter::create(w.model);
    Q5X::NSInterface::ObjectIntf* const wrongClass = Q5X::primary(other.get());
    // The cast gives both list elements one type; a bare nullptr beside a pointer would keep the
    // loop's list from being deduced. The raised text is compared whole, number included, so any
    // change to it fails here.
    for (Q5X::NSInterface::ObjectIntf* source : {static_cast<Q5X::NSInterface::ObjectIntf*>(nullptr), wrongClass})
        EXPECT_EQ(testsupport::raisedText([&] { state.internal_deviationAssign(w.root, source, w.root); }),
                  "Assertion failed: Internal Error at "
                  "Veltrane/metamodel/vlcomponent/NSImplementation/NSDeviant/"
                  "VeltranemetamodelvlcomponentNamespaceDeviantImpl:627: ");
}

} // namespace namespace_state_test
