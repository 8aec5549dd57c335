/*
 * Exercises the shared registries for models, domains and type information, and the set-up of the
 * host meta model. The registries outlive the single test, so the tests ask for unused URIs,
 * register types under their own name prefix, compare against counts taken beforehand, and put
 * back each hook or slot they change. Tests that create enumerations or read the host package call
 * Q5X::initialize first, which may be repeated. Hooks from the standin namespace force failures
 * and empty answers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>

#include "BRIX/Type.h"
#include "Q5X/DomainRegistry.h"
#include "Q5X/Initialize.h"
#include "Q5X/IteratorType.h"
#include "Q5X/MetaModelConfiguration.h"
#include "Q5X/ModelCache.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/SequenceType.h"
#include "Q5X/TypeInfoRegistry.h"
#include "Q5X/ValueHolders.h"
#include "Q5X/ValueObjectFactory.h"
#include "Q5X/standin/Models.h"
#include "Q5X/standin/RegistryHooks.h"
#include "Veltrane/HostMetaModel.h"
#include "Veltrane/standin/HostMetaModelHooks.h"
#include "RaisedText.h"

namespace registries_test {

using testsupport::raisedText;

using BRIX::TypeInfo;
using Q5X::Model;
using Q5X::ModelCache;
using Q5X::String;
using Q5X::TypeInfoRegistry;

// Sets a hook for one scope.
class HookScope {
public:
    explicit HookScope(bool& hook) : fHook(hook) { fHook = true; }
    // Clears the hook rather than restoring an earlier value, so two scopes on one hook must not
    // nest: the end of the inner one would switch it off for the outer. Being a destructor, it
    // also runs when a failed assertion leaves the test early.
    ~HookScope() { fHook = false; }

private:
    bool& fHook;
};

TEST(ModelCache, OffersADistinctUnboundUriOnEveryCall)
{
    ModelCache& cache = ModelCache::instance();
    EXPECT_STREQ(ModelCache::UNTITLED, "Untitled");

    // Bases that are prefixes of each other must still never meet.
    std::set<std::u16string> seen;
    // With a number appended, these bases could spell the same URI: "a" with 11, "a1" with 1 and
    // plain "a11" all read "a11". The shared set catches such a meeting, since insert reports
    // false for a duplicate.
    char const* const bases[] = {"a", "a1", "a11", ModelCache::UNTITLED};
    for (int round = 0; round < 15; ++round) {
        for (char const* base : bases) {
            String const uri = cache.getNextAvailableModelUri(String(base));
            EXPECT_TRUE(seen.insert(uri.utf16()).second) << uri.to_string();
            EXPECT_EQ(uri.to_string().rfind(base, 0), 0u) << uri.to_string();
        }
    }

    // URIs bound without being offered are skipped as well.
    std::string const first = cache.getNextAvailableModelUri(String("skip")).to_string();
    // Drops the four letters of "skip" and reads the rest as a number; stoul throws if no number
    // follows, which fails the test.
    unsigned long const n = std::stoul(first.substr(4));
    std::set<std::string> bound;
    // If the first offer was "skip1", this binds skip2, skip3 and skip4. The next offer must then
    // avoid all three as well as the first.
    for (unsigned long k = n + 1; k <= n + 3; ++k) {
        bound.insert("skip" + std::to_string(k));
        cache.bindModel(String("skip" + std::to_string(k)), standin::createModel(false));
    }
    std::string const next = cache.getNextAvailableModelUri(String("skip")).to_string();
    EXPECT_EQ(bound.count(next), 0u) << next;
    EXPECT_NE(next, first);
}

TEST(ModelCache, BindsOnceAndLooksUp)
{
    ModelCache& cache = ModelCache::instance();
    String const uri = cache.getNextAvailableModelUri(String("bind"));
    Model const model = standin::createModel(true);
    // Being offered a URI does not bind it, so the lookup still gives an empty handle.
    EXPECT_EQ(cache.lookup(uri).get(), nullptr);

    cache.bindModel(uri, model);
    EXPECT_EQ(cache.lookup(uri).get(), model.get());
    // The cache keeps the deviant of the handle along with the object, so both parts must come
    // back.
    EXPECT_EQ(cache.lookup(uri).getDeviant(), model.getDeviant());

    Model const other = standin::createModel(true);
    // A second bind to the same URI must raise. The lookup after it shows that the first binding
    // was not replaced.
    EXPECT_NE(raisedText([&] { cache.bindModel(uri, other); }), "");
    EXPECT_EQ(cache.lookup(uri).get(), model.get());
}

TEST(ModelCache, HookMakesBindingFailAndBindsNothing)
{
    ModelCache& cache = ModelCache::instance();
    String const uri = cache.getNextAvailableModelUri(String("hooked"));
    {
        // The inner block ends the hook before the checks. Binding the same URI afterwards must
        // succeed, which it could not if the failed attempt had left an entry behind.
        HookScope fail(standin::bindModelFails());
        EXPECT_NE(raisedText([&] { cache.bindModel(uri, standin::createModel(true)); }), "");
    }
    EXPECT_EQ(cache.lookup(uri).get(), nullptr);
    cache.bindModel(uri, standin::createModel(true));
    EXPECT_NE(cache.lookup(uri).get(), nullptr);
}

TEST(DomainRegistry, MetaRegistryHasAWritableRootWithoutUndoStack)
{
    Q5X::DomainRegistry& domains = Q5X::DomainRegistry::instance();
    Model const registry = domains.getMetaRegistry();
    // A fatal check, because the lines below call through this handle.
    ASSERT_TRUE(registry.isValid());
    EXPECT_EQ(domains.getMetaRegistry().get(), registry.get());
    Q5X::Deviant const root = registry.getDeviant();
    EXPECT_EQ(root, registry->getRootDeviant());
    EXPECT_EQ(root.getDeviantId(), 0);
    EXPECT_FALSE(root.hasUndoStack());
    EXPECT_TRUE(root.internal_assertWritable(nullptr));

    Q5X::Factory const factory = domains.getMetaRegistryFactory();
    ASSERT_NE(factory.get(), nullptr);
    // The factory works in the registry's root deviant, so objects created with
    // factory.getDeviant() land there.
    EXPECT_EQ(factory.getDeviant(), root);
    EXPECT_EQ(domains.getDomainCanonicalUri("vlcomponent").to_string(), "q5x://domain/vlcomponent");
}

TEST(DomainRegistry, HookEmptiesTheMetaRegistryHandleOnly)
{
    Q5X::DomainRegistry& domains = Q5X::DomainRegistry::instance();
    {
        // While the hook is set, the registry handle is empty but the factory is still available.
        // The text is compared whole, location and trailing space included.
        HookScope empty(standin::metaRegistryEmpty());
        Model const registry = domains.getMetaRegistry();
        EXPECT_EQ(registry.get(), nullptr);
        EXPECT_EQ(raisedText([&] { registry->getRootDeviant(); }),
                  "Assertion failed: Cannot access NULL ref. Use isValid() before calling methods at q5x/Model_h:84: ");
        EXPECT_NE(domains.getMetaRegistryFactory().get(), nullptr);
    }
    EXPECT_TRUE(domains.getMetaRegistry().isValid());
}

// A value type whose destruction is counted.
class CountedType final : public BRIX::Type {
public:
    // The counter is borrowed, so it must outlive this object and its clones.
    explicit CountedType(int* destroyed) : fDestroyed(destroyed) {}
    ~CountedType() override { ++*fDestroyed; }
    BRIX::any convertFromString(std::string const&) const override { return {}; }
    std::string convertToString(BRIX::any const&) const override { return {}; }
    BRIX::any convertFromByteArray(std::vector<unsigned char> const&) const override { return {}; }
    std::vector<unsigned char> convertToByteArray(BRIX::any const&) const override { return {}; }
    BRIX::any convertFromUString(std::u16string const&) const override { return {}; }
    std::u16string convertToUString(BRIX::any const&) const override { return {}; }
    BRIX::any defaultConstruct() const override { return {}; }
    bool isValid(BRIX::any const&) const override { return false; }
    bool isEqualTo(BRIX::any const&, BRIX::any const&) const override { return false; }
    bool isLessThan(BRIX::any const&, BRIX::any const&) const override { return false; }
    // A clone shares the counter, so the destruction of a copy is counted just like that of the
    // original.
    BRIX::Type* clone() const override { return new CountedType(fDestroyed); }

private:
    int* fDestroyed;
};

TEST(TypeInfoRegistry, KeepsItsOwnCopyOfTheInfo)
{
    static int destroyed = 0; // the registry outlives the test
    BRIX::Type const* registered = nullptr;
    {
        // The local info ends with this block. A count of 0 together with an unchanged type
        // pointer shows that the registry keeps this very type object alive instead of a clone.
        TypeInfo const info(new CountedType(&destroyed), TypeInfo::Kind::Value);
        registered = info.type();
        TypeInfoRegistry::registerTypeInfo("test.registries.Kept", info);
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(TypeInfoRegistry::getTypeInfo("test.registries.Kept").type(), registered);
    EXPECT_FALSE(TypeInfoRegistry::getTypeInfo("test.registries.Unknown"));
}

TEST(TypeInfoRegistry, AcceptsANameTwiceAndTheLastWinsAndRecordsBoth)
{
    // The log grows across tests, so positions are taken relative to its size at this point. The
    // two infos differ in kind, which lets the checks below read off the order of the
    // registrations.
    std::size_t const before = standin::typeRegistrations().size();
    TypeInfoRegistry::registerTypeInfo("test.registries.Twice", Q5X::IteratorType::Create(Q5X::Type()));
    TypeInfo const second = Q5X::SequenceType::Create(Q5X::Type());
    TypeInfoRegistry::registerTypeInfo("test.registries.Twice", second);

    EXPECT_EQ(TypeInfoRegistry::getTypeInfo("test.registries.Twice").type(), second.type());
    auto const& log = standin::typeRegistrations();
    ASSERT_EQ(log.size(), before + 2);
    for (std::size_t i = before; i < log.size(); ++i) {
        EXPECT_EQ(log[i].name, "test.registries.Twice");
        EXPECT_EQ(log[i].kind, standin::TypeRegistration::Kind::TypeInfo);
    }
    EXPECT_EQ(log[before].infoKind, TypeInfo::Kind::Iterator);
    EXPECT_EQ(log[before + 1].infoKind, TypeInfo::Kind::Sequence);
}

TEST(TypeInfoRegistry, MetaTypesAreValueTypesButContainerInfosAreNot)
{
    Q5X::initialize();
    Q5X::Factory const factory = Q5X::DomainRegistry::instance().getMetaRegistryFactory();
    Q5X::Enumeration const enumeration = factory->createEnumeration(factory.getDeviant());
    // Goes through the immutable enumeration handle to reach the data type handle that
    // registerMetaType is given.
    Q5X::ImmutableDataType const dataType{Q5X::ImmutableEnumeration(enumeration)};
    ASSERT_NE(dataType.get(), nullptr);

    std::string const meta = "test.registries.Mode";
    // The order of these three calls matters to the log checks below: the meta type ends up third
    // from the end and the sequence info last.
    TypeInfoRegistry::registerMetaType(meta, Q5X::stringTypeInfo(), dataType);
    TypeInfoRegistry::registerTypeInfo("test.registries.ModeIterator", Q5X::IteratorType::Create(Q5X::Type()));
    TypeInfoRegistry::registerTypeInfo("test.registries.SequenceOfMode", Q5X::SequenceType::Create(Q5X::Type()));

    EXPECT_TRUE(Q5X::ValueObjectFactory::isValueObjectType(meta));
    EXPECT_FALSE(Q5X::ValueObjectFactory::isValueObjectType("test.registries.ModeIterator"));
    EXPECT_FALSE(Q5X::ValueObjectFactory::isValueObjectType("test.registries.SequenceOfMode"));
    EXPECT_EQ(TypeInfoRegistry::getMetaType(meta).get(), dataType.get());
    EXPECT_EQ(TypeInfoRegistry::getMetaType("test.registries.ModeIterator").get(), nullptr);
    // A meta type lends its name to an existing info, so the lookup must give the string type
    // itself and not a copy.
    EXPECT_EQ(TypeInfoRegistry::getTypeInfo(meta).type(), Q5X::stringTypeInfo().type());
    EXPECT_EQ(standin::typeRegistrations().back().name, "test.registries.SequenceOfMode");
    EXPECT_EQ(standin::typeRegistrations().end()[-3].kind, standin::TypeRegistration::Kind::MetaType);

    // No literal was added to the enumeration, yet the string is accepted and comes back
    // unchanged.
    BRIX::any const value(String("PERIODIC"));
    EXPECT_TRUE(Q5X::ValueObjectFactory::create(meta, value)->value().equals(value));
}

TEST(ContainerTypes, EveryCreateGivesAFreshInfoOfItsKindThatHoldsNoValues)
{
    Q5X::initialize();
    Q5X::Factory const factory = Q5X::DomainRegistry::instance().getMetaRegistryFactory();
    Q5X::Type const element(factory->createEnumeration(factory.getDeviant()));
    struct Case {
        TypeInfo a, b;
        TypeInfo::Kind kind;
    };
    // Each row compares two infos of one kind. The sequence row also varies the element type,
    // which must not change the kind.
    Case const cases[] = {
        {Q5X::IteratorType::Create(Q5X::Type()), Q5X::IteratorType::Create(Q5X::Type()), TypeInfo::Kind::Iterator},
        {Q5X::SequenceType::Create(Q5X::Type()), Q5X::SequenceType::Create(element), TypeInfo::Kind::Sequence},
    };
    for (Case const& c : cases) {
        ASSERT_TRUE(c.a);
        EXPECT_EQ(c.a.kind(), c.kind);
        EXPECT_EQ(c.b.kind(), c.kind);
        // Two calls must not share a type object, even with equal arguments as in the iterator
        // row.
        EXPECT_NE(c.a.type(), c.b.type());
        EXPECT_TRUE(c.a.type()->convertFromString("x").empty());
        EXPECT_TRUE(c.a.type()->defaultConstruct().empty());
        // The caller owns what clone returns, so a unique_ptr frees it.
        std::unique_ptr<BRIX::Type> copy(c.a.type()->clone());
        EXPECT_EQ(copy->name(), c.a.type()->name());
    }
}

// An aggregate can be filled by position, so the order of its members is part of the contract. The
// offset checks pin createFactory before getMetaModel before createModel; a reordering stops the
// build.
static_assert(std::is_aggregate_v<Q5X::MetaModelConfiguration>);
static_assert(offsetof(Q5X::MetaModelConfiguration, createFactory) < offsetof(Q5X::MetaModelConfiguration, getMetaModel));
static_assert(offsetof(Q5X::MetaModelConfiguration, getMetaModel) < offsetof(Q5X::MetaModelConfiguration, createModel));

TEST(Initialize, IsIdempotent)
{
    Q5X::initialize();
    Model const registry = Q5X::DomainRegistry::instance().getMetaRegistry();
    Q5X::NSInterface::PackageIntf* const host = Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage();
    // Only the change is checked, not an absolute number, because other tests create objects in
    // the same registry.
    int const objects = registry->getObjects(registry.getDeviant()).size();
    Q5X::initialize();
    EXPECT_EQ(Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage(), host);
    EXPECT_EQ(registry->getObjects(registry.getDeviant()).size(), objects);
}

TEST(HostMetaModel, InitializeFillsTheSlotWithThePackageInTheMetaRegistry)
{
    Q5X::initialize();
    Q5X::NSInterface::PackageIntf* const host = Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage();
    ASSERT_NE(host, nullptr);
    Model const registry = Q5X::DomainRegistry::instance().getMetaRegistry();
    Q5X::Deviant const root = registry.getDeviant();
    EXPECT_TRUE(host->deviant_isValid(root));
    EXPECT_EQ(host->getName(root).to_string(), "metamodel");
    EXPECT_EQ(host->getQualifiedName(root).to_string(), "Veltrane.metamodel");
    // The root model is found even with an empty deviant, unlike the names above, which are read
    // in the root.
    EXPECT_EQ(host->getRootModel(Q5X::Deviant()).get(), registry.get());
    EXPECT_TRUE(registry->getObjects(root).contains(Q5X::ClassObject(Q5X::Package(host, root))));

    // Answered in the deviant of whatever handle is given, an empty one too.
    Model const user = Q5X::NSInterface::FactoryIntf::createNewModel();
    Q5X::Package const inUser = Veltrane::NSImplementation::staticGetVeltraneMetaModel(user);
    EXPECT_EQ(inUser.get(), host);
    EXPECT_EQ(inUser.getDeviant(), user.getDeviant());
    Q5X::Package const inNone = Veltrane::NSImplementation::staticGetVeltraneMetaModel(Model());
    EXPECT_EQ(inNone.get(), host);
    EXPECT_TRUE(inNone.getDeviant().isNull());
}

TEST(HostMetaModel, HooksEmptyTheSlotOrInstallAnInvalidParent)
{
    Q5X::initialize();
    // A reference to the slot itself, so changes made by the hooks are seen here and the last
    // assignment writes back to it. The original package is saved first for that purpose.
    auto& slot = Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage();
    Q5X::NSInterface::PackageIntf* const host = slot;
    Model const registry = Q5X::DomainRegistry::instance().getMetaRegistry();

    EXPECT_EQ(standin::clearMetamodelMetaPackage(), host);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(Veltrane::NSImplementation::staticGetVeltraneMetaModel(registry).get(), nullptr);

    // Both hooks return what the slot held before. It was just cleared, so this one answers null;
    // swapping the two steps would break both checks.
    EXPECT_EQ(standin::installInvalidMetamodelParent(), nullptr);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot, host);
    EXPECT_FALSE(Q5X::Package(slot, registry.getDeviant()).isValid());

    // Puts the real package back, since other tests read the same slot.
    slot = host;
    EXPECT_TRUE(Veltrane::NSImplementation::staticGetVeltraneMetaModel(registry).isValid());
}

} // namespace registries_test
