// The foundation's default bodies: each reaches the state through the pair
// of its own level and calls the state's field accessor; attributes compare
// before they write; a body asked on a state raises instead of calling
// itself there.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "FoundationTestState.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "RaisedText.h"

namespace foundation_bodies_test {

using testsupport::expectRaises;

using namespace foundationtest;
using Q5X::Model;

// Holds one package and one property, each an identity in front of its own state, with one log for
// all four. Members are built in this order and destroyed in reverse, so the log and the states
// must stay above the identities constructed from them. They are public because the table's
// lambdas reach them from outside the class.
class Bodies : public ::testing::Test {
public:
    Model model = standin::createModel(false);
    Deviant d = model.getDeviant();
    fd::Comment owner = fd::Comment::create(model);
    fd::Domain domain = fd::Domain::create(model);
    fd::Type type = fd::Type::create(model);
    fd::ValueSpecification value = fd::ValueSpecification::create(model);
    Log log;
    PackageState packageState{log};
    PackageIdentity package{packageState, log};
    PropertyState propertyState{log};
    PropertyIdentity property{propertyState, log};

    // The package contains more than one ElementIntf subobject, so a plain conversion would be
    // ambiguous; as() picks one.
    fi::ElementIntf* element() { return package.as<fi::ElementIntf>(); }
    fi::NamedElementIntf* named() { return package.as<fi::NamedElementIntf>(); }
    fi::DomainRootIntf* root() { return &package; }
};

// One row of the routing table. body only names the test; expected is the complete log, so an
// additional, missing or swapped call fails, and an empty log means that the body leaves the state
// untouched.
struct Case {
    char const* body;
    std::function<void(Bodies&)> call;
    Log expected;
};

// Bodies already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in Test a second time.
class LevelRouting : public Bodies, public ::testing::WithParamInterface<Case> {};

// Each row runs on a fresh fixture, so the log starts empty. A body logs the pair of its level and
// then the accessor it calls. setName with "n", against the stored empty name, gives read,
// getName, write, setName; with the empty name again it stops after the first two.
TEST_P(LevelRouting, ReachesTheStateThroughItsOwnLevel)
{
    Case const& c = GetParam();
    c.call(*this);
    EXPECT_EQ(log, c.expected);
}

// A value that differs from the state's, and the same value again.
INSTANTIATE_TEST_SUITE_P(
    Foundation, LevelRouting,
    ::testing::Values(
        Case{"hasOwner", [](Bodies& t) { t.element()->hasOwner(t.d); }, {"read Element", "getContainerQ5X"}},
        Case{"getOwner", [](Bodies& t) { t.element()->getOwner(t.d); }, {"read Element", "getContainerQ5X"}},
        Case{"setOnlyOwner", [](Bodies& t) { t.element()->setOnlyOwner(t.d, fd::Element(t.owner)); },
             {"write Element", "setContainerQ5X"}},
        Case{"setOwner", [](Bodies& t) { t.element()->setOwner(t.d, fd::Element(t.owner)); },
             {"write Element", "setContainerQ5X"}},
        Case{"removeOnlyOwner", [](Bodies& t) { t.element()->removeOnlyOwner(t.d); },
             {"write Element", "removeContainerQ5X"}},
        Case{"getName", [](Bodies& t) { t.named()->getName(t.d); }, {"read NamedElement", "getName"}},
        Case{"setName new", [](Bodies& t) { t.named()->setName(t.d, "n"); },
             {"read NamedElement", "getName", "write NamedElement", "setName"}},
        Case{"setName same", [](Bodies& t) { t.named()->setName(t.d, ""); }, {"read NamedElement", "getName"}},
        Case{"setVisibility new", [](Bodies& t) { t.named()->setVisibility(t.d, fd::VisibilityKind::PRIVATE); },
             {"read NamedElement", "getVisibility", "write NamedElement", "setVisibility"}},
        Case{"setVisibility same", [](Bodies& t) { t.named()->setVisibility(t.d, fd::VisibilityKind()); },
             {"read NamedElement", "getVisibility"}},
        Case{"hasName, hasVisibility, removeName", [](Bodies& t) {
                 // These three leave no trace in the log: whether an attribute is present is
                 // answered without reading the state, and removing the name writes nothing.
                 t.named()->hasName(t.d);
                 t.named()->hasVisibility(t.d);
                 t.named()->removeName(t.d);
             }, {}},
        Case{"hasNamespace", [](Bodies& t) { t.named()->hasNamespace(t.d); },
             {"read NamedElement", "getContainerQ5X"}},
        Case{"hasNestingPackage", [](Bodies& t) { t.root()->hasNestingPackage(t.d); },
             {"read Package", "getContainerQ5X"}},
        Case{"getDomain", [](Bodies& t) { t.root()->getDomain(t.d); }, {"read DomainRoot", "getDomain"}},
        Case{"setOnlyDomain", [](Bodies& t) { t.root()->setOnlyDomain(t.d, t.domain); },
             {"write DomainRoot", "setDomain"}},
        Case{"removeOnlyDomain", [](Bodies& t) { t.root()->removeOnlyDomain(t.d); },
             {"read DomainRoot", "getDomain", "write DomainRoot", "setDomain"}},
        Case{"getType", [](Bodies& t) { t.property.getType(t.d); }, {"read TypedElement", "getType"}},
        Case{"removeOnlyType", [](Bodies& t) { t.property.removeOnlyType(t.d); },
             {"read TypedElement", "getType", "write TypedElement", "setType"}},
        Case{"hasOwnedType", [](Bodies& t) { t.property.hasOwnedType(t.d); },
             {"read TypedElement", "hasOwnedType"}},
        Case{"setOnlyOwnedType", [](Bodies& t) { t.property.setOnlyOwnedType(t.d, t.type); },
             {"write TypedElement", "setOwnedType"}},
        Case{"setOnlyOwnedType empty", [](Bodies& t) { t.property.setOnlyOwnedType(t.d, fd::Type()); },
             {"write TypedElement", "setOwnedType"}},
        Case{"removeOnlyOwnedType", [](Bodies& t) { t.property.removeOnlyOwnedType(t.d); },
             {"write TypedElement", "removeOwnedType"}},
        Case{"isStatic", [](Bodies& t) { t.property.isStatic(t.d); }, {"read Property", "isStatic"}},
        Case{"setIsStatic new", [](Bodies& t) { t.property.setIsStatic(t.d, true); },
             {"read Property", "isStatic", "write Property", "setIsStatic"}},
        Case{"setIsStatic same", [](Bodies& t) { t.property.setIsStatic(t.d, false); },
             {"read Property", "isStatic"}},
        Case{"hasDefaultValue", [](Bodies& t) { t.property.hasDefaultValue(t.d); },
             {"read Property", "hasDefaultValue"}},
        Case{"setOnlyDefaultValue", [](Bodies& t) { t.property.setOnlyDefaultValue(t.d, t.value); },
             {"write Property", "setDefaultValue"}},
        Case{"removeOnlyDefaultValue", [](Bodies& t) { t.property.removeOnlyDefaultValue(t.d); },
             {"write Property", "removeDefaultValue"}}),
    [](::testing::TestParamInfo<Case> const& info) {
        // The test framework accepts only letters, digits and underscores here and needs unique
        // names, so blanks and commas are dropped: "setName new" becomes setNamenew and stays
        // distinct from setNamesame.
        std::string name;
        for (char const* p = info.param.body; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

TEST_F(Bodies, TheSecondBaseRunsTheSameBodiesAgainstTheSameState)
{
    // This takes the path through PackageableElementIntf to the other ElementIntf subobject. The
    // addresses differ, but both must lead to the same state: the owner set through one is read
    // back through the other.
    auto* viaSecond = static_cast<fi::ElementIntf*>(static_cast<fi::PackageableElementIntf*>(&package));
    ASSERT_NE(static_cast<void*>(viaSecond), static_cast<void*>(element()));
    viaSecond->setOnlyOwner(d, fd::Element(owner));
    EXPECT_EQ(log, (Log{"write Element", "setContainerQ5X"}));
    EXPECT_EQ(element()->getOwner(d).get(), owner.get());
}

TEST_F(Bodies, TheOwnerIsTheContainerWhenThatIsAnElement)
{
    EXPECT_FALSE(element()->hasOwner(d));
    element()->setOnlyOwner(d, fd::Element(owner));
    // The owner has no storage of its own: setOnlyOwner writes the container field of the state,
    // and getOwner reads that field as an element.
    EXPECT_EQ(packageState.container(), Q5X::ClassObject(owner).get());
    EXPECT_TRUE(element()->hasOwner(d));
    EXPECT_EQ(element()->getOwner(d).get(), static_cast<fi::ElementIntf*>(owner.get()));

    // A container that is no element is no owner, and no namespace.
    element()->removeOwner(d);
    EXPECT_EQ(packageState.container(), nullptr);
    // The model is accepted as a container but is no element, so the field is set while owner and
    // namespace are both absent.
    packageState.setContainerQ5X(d, Q5X::ClassObject(model));
    EXPECT_FALSE(element()->hasOwner(d));
    EXPECT_FALSE(element()->getOwner(d).get());
    EXPECT_FALSE(named()->hasNamespace(d));
    packageState.removeContainerQ5X(d);
}

TEST_F(Bodies, TheNamespaceAndNestingPackageAreDerivedFromTheContainer)
{
    // The inner package has its own state and log; only the container link set below ties it to
    // the fixture's package.
    Log innerLog;
    PackageState innerState(innerLog);
    PackageIdentity inner(innerState, innerLog);
    named()->setName(d, "Outer");
    inner.as<fi::NamedElementIntf>()->setName(d, "Inner");
    inner.as<fi::ElementIntf>()->setOnlyOwner(d, fd::Element(package.as<fi::ElementIntf>(), d));

    auto* innerNamed = inner.as<fi::NamedElementIntf>();
    EXPECT_TRUE(innerNamed->hasNamespace(d));
    EXPECT_EQ(innerNamed->getNamespace(d).get(), package.as<fi::NamespaceIntf>());
    EXPECT_TRUE(inner.hasNestingPackage(d));
    EXPECT_EQ(inner.getNestingPackage(d).get(), static_cast<fi::PackageIntf*>(&package));
    // The qualified name joins the name of the namespace and the package's own, Outer and Inner,
    // with :: or with the separator given.
    EXPECT_EQ(innerNamed->qualifiedName(d).to_string(), "Outer::Inner");
    EXPECT_EQ(innerNamed->qualifiedNameWithSeparator(d, ".").to_string(), "Outer.Inner");

    // Derived values cannot be set directly: both setters raise, and the check after them shows
    // that the link is unchanged.
    expectRaises([&] { innerNamed->setNamespace(d, fd::Namespace()); }, "container");
    expectRaises([&] { inner.setNestingPackage(d, fd::Package()); }, "container");
    EXPECT_EQ(innerNamed->getNamespace(d).get(), package.as<fi::NamespaceIntf>());
    innerState.removeContainerQ5X(d);
}

TEST_F(Bodies, AttributeSettersWriteOnlyADifferentValue)
{
    named()->setName(d, "Name");
    EXPECT_EQ(named()->getName(d).to_string(), "Name");
    // Dropping the earlier entries lets the comparison below see the second setName alone.
    log.clear();
    named()->setName(d, Q5X::String("Name"));
    EXPECT_EQ(log, (Log{"read NamedElement", "getName"}));
    // The comparison is case-sensitive, so "name" counts as different from "Name" and is written.
    named()->setName(d, "name");
    EXPECT_EQ(named()->getName(d).to_string(), "name");
    named()->setVisibility(d, fd::VisibilityKind::PACKAGE);
    EXPECT_EQ(named()->getVisibility(d).value(), 3);
    property.setIsStatic(d, true);
    EXPECT_TRUE(property.isStatic(d).value());
    EXPECT_TRUE(property.hasIsStatic(d));
}

TEST_F(Bodies, VisibilityIsPublicByDefault)
{
    // Default and numbers belong together: PUBLIC is 0, so a default VisibilityKind and a state
    // that was never written agree, and the other kinds follow as 1, 2 and 3.
    EXPECT_EQ(fd::VisibilityKind().value(), fd::VisibilityKind::PUBLIC);
    EXPECT_EQ(named()->getVisibility(d).value(), 0);
    EXPECT_EQ(static_cast<int>(fd::VisibilityKind::PRIVATE), 1);
    EXPECT_EQ(static_cast<int>(fd::VisibilityKind::PROTECTED), 2);
    EXPECT_EQ(static_cast<int>(fd::VisibilityKind::PACKAGE), 3);
}

TEST_F(Bodies, TheTypeIsAReferenceWithItsRecord)
{
    property.setType(d, type);
    EXPECT_TRUE(property.hasType(d));
    EXPECT_EQ(property.getType(d).get(), type.get());
    log.clear();
    // The full form compares with the current type first, so a second call with the same type
    // leaves just the read in the log. The empty type passed afterwards differs and clears the
    // reference.
    property.setType(d, type);
    EXPECT_EQ(log, (Log{"read TypedElement", "getType"})) << "the same type writes nothing";
    property.setType(d, fd::Type());
    EXPECT_FALSE(property.hasType(d));
}

// The full forms of a contained child keep its owner; the Only forms do not.
TEST_F(Bodies, OwnedTypeAndDefaultValueKeepTheChildsOwner)
{
    fd::Element const self(static_cast<fi::PropertyIntf*>(&property), d);
    // The full form links both sides: the property holds the type, and the type's owner becomes
    // the property. removeOwnedType below has to undo both.
    property.setOwnedType(d, type);
    EXPECT_TRUE(property.hasOwnedType(d));
    EXPECT_EQ(type->getOwner(d).get(), self.get());
    property.setDefaultValue(d, value);
    EXPECT_EQ(value->getOwner(d).get(), self.get());

    property.removeOwnedType(d);
    EXPECT_FALSE(property.hasOwnedType(d));
    EXPECT_FALSE(type->hasOwner(d));

    property.setOnlyDefaultValue(d, fd::ValueSpecification());
    EXPECT_FALSE(property.hasDefaultValue(d));
    EXPECT_TRUE(value->hasOwner(d)) << "the Only form leaves the child alone";
    // The value still names the property as its owner, so that link is cut by hand. value is
    // declared before property in the fixture, so its handle is destroyed after the property is
    // gone.
    value->removeOnlyOwner(d);
}

// A state offers the same interfaces as its identity, so a body can be called on it directly. It
// has no further state to forward to, and the body must raise there or it would recurse without
// end.
TEST_F(Bodies, ABodyAskedOnAStateRaisesInsteadOfCallingItself)
{
    fi::ElementIntf* stateElement = asLevel<fi::ElementIntf>(&packageState);
    fi::NamedElementIntf* stateNamed = asLevel<fi::NamedElementIntf>(&packageState);
    // The calls are stored and not yet run, so that each can be checked by itself. The last two
    // also ask the returned collection for its size, so a raise in either step passes.
    std::function<void()> const calls[] = {
        [&] { stateElement->hasOwner(d); },
        [&] { stateElement->setOnlyOwner(d, fd::Element()); },
        [&] { stateNamed->getNamespace(d); },
        [&] { stateNamed->hasNamespace(d); },
        [&] { stateNamed->qualifiedName(d); },
        [&] { packageState.hasDomain(d); },
        [&] { propertyState.hasType(d); },
        [&] { propertyState.setOnlyType(d, fd::Type()); },
        [&] { packageState.getPackageImportsWithoutAssociation(d).size(); },
        [&] { propertyState.getOwnedCommentsWithoutAssociation(d).size(); },
    };
    for (auto const& call : calls)
        expectRaises(call, "Internal Error");
}

} // namespace foundation_bodies_test
