// Class information and casts of the foundation's interfaces: records in
// the host's domain; each object answers its own record and every base of
// its chain at its start address, the second bases of classes and packages
// at their own subobject, and null for anything it does not list. Handle
// conversions go through the same casts.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FoundationTestState.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/Models.h"
#include "Veltrane/VisitationDomain.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace foundation_casts_test {

using namespace foundationtest;
using Q5X::Model;
using Q5X::CooperativeVisitor::internal::ClassInfo;
using Q5X::CooperativeVisitor::internal::GetTag;
using Q5X::NSInterface::ClassObjectIntf;
using Q5X::NSInterface::ObjectIntf;

// The smallest complete class: the cast table is ClassIntf's.
class ClassObjectOnly final : public fi::ClassIntf {
public:
    // The overrides do nothing or hand back empty handles, so the tests below can put this object
    // on the stack without a model or a state behind it.
    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }
};

// The levels that follow a leaf's own list, from Element down to the reference counting. The leaf
// test appends them to each row's chain, so a Comment is asked for 1 + 4 = 5 records and a
// ValueType for 4 + 4 = 8.
std::vector<ClassInfo> runtimeChain()
{
    return {fi::ElementIntf::classInfo(), ClassObjectIntf::classInfo(), ObjectIntf::classInfo(),
            Q5X::ReferenceCountingIntf::classInfo()};
}

TEST(FoundationClassInfo, RecordsLieInTheHostDomainAndAreDistinct)
{
    // The expected tag is looked up from the pair of domain types, so the test depends on no fixed
    // number.
    unsigned const domain = GetTag(typeid(Veltrane::VisitationDomain),
                                   typeid(Q5X::CooperativeVisitor::internal::RootVisitationDomain));
    std::vector<ClassInfo> const records = {
        fi::ElementIntf::classInfo(),   fi::NamedElementIntf::classInfo(), fi::PackageableElementIntf::classInfo(),
        fi::NamespaceIntf::classInfo(), fi::TypedElementIntf::classInfo(), fi::PropertyIntf::classInfo(),
        fi::OperationIntf::classInfo(), fi::TypeIntf::classInfo(),         fi::ClassIntf::classInfo(),
        fi::PackageIntf::classInfo(),   fi::DomainRootIntf::classInfo(),   fi::CommentIntf::classInfo(),
        fi::DependencyIntf::classInfo(), fi::ElementImportIntf::classInfo(), fi::PackageImportIntf::classInfo(),
        fi::NamespaceImportIntf::classInfo(), fi::ParameterIntf::classInfo(), fi::ValueTypeIntf::classInfo(),
        fi::ValueSpecificationIntf::classInfo(), fi::DomainIntf::classInfo()};
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].domainTag, domain);
        // A record is told apart by its domain tag and class tag together. If the foundation
        // shared the Q5X domain, two classes with equal class tags would fall on the same record.
        EXPECT_NE(records[i].domainTag, Q5X::q5xVisitationDomainTag());
        // Starting j below i compares each pair once and no record with itself: 20 records give
        // 190 comparisons. Since the domain tags are equal, the difference has to come from the
        // class tags.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(records[i], records[j]) << i << " and " << j;
    }
    // Compares addresses, not values: classInfo() must answer the same record object on each call.
    EXPECT_EQ(&fi::CommentIntf::classInfo(), &fi::CommentIntf::classInfo());
}

// One row of the leaf table. Both members are plain function pointers, so leaves of different
// types fit in one array and one loop can test them.
struct Leaf {
    char const* name;
    Q5X::ClassObject (*create)(Model const&);
    // A function rather than a ready vector: the records are read when the test calls it, not
    // while the static array is being initialised.
    std::vector<ClassInfo> (*chain)();
};

// Gives the typed create functions one common signature for the table. The typed handle is a
// temporary that ends with the call, so of the two handles only the returned one still counts.
template <class X>
Q5X::ClassObject make(Model const& model)
{
    return Q5X::ClassObject(X::create(model));
}

// Each chain runs from the leaf's own interface up to the level before Element and stops there,
// because runtimeChain() supplies Element and the rest. A new leaf needs its levels in full: a
// missing one goes untested, and one it does not have fails the address check.
Leaf const kLeaves[] = {
    {"Comment", &make<fd::Comment>, [] { return std::vector<ClassInfo>{fi::CommentIntf::classInfo()}; }},
    {"ElementImport", &make<fd::ElementImport>,
     [] { return std::vector<ClassInfo>{fi::ElementImportIntf::classInfo()}; }},
    {"PackageImport", &make<fd::PackageImport>,
     [] { return std::vector<ClassInfo>{fi::PackageImportIntf::classInfo()}; }},
    {"NamespaceImport", &make<fd::NamespaceImport>,
     [] { return std::vector<ClassInfo>{fi::NamespaceImportIntf::classInfo()}; }},
    {"Dependency", &make<fd::Dependency>,
     [] {
         return std::vector<ClassInfo>{fi::DependencyIntf::classInfo(), fi::PackageableElementIntf::classInfo(),
                                       fi::NamedElementIntf::classInfo()};
     }},
    {"ValueSpecification", &make<fd::ValueSpecification>,
     [] {
         return std::vector<ClassInfo>{fi::ValueSpecificationIntf::classInfo(),
                                       fi::PackageableElementIntf::classInfo(), fi::NamedElementIntf::classInfo()};
     }},
    {"Type", &make<fd::Type>,
     [] {
         return std::vector<ClassInfo>{fi::TypeIntf::classInfo(), fi::PackageableElementIntf::classInfo(),
                                       fi::NamedElementIntf::classInfo()};
     }},
    {"ValueType", &make<fd::ValueType>,
     [] {
         // The longest list of the table: a value type is also a type, which the handle test below
         // uses when it converts a ValueType to a Type and back.
         return std::vector<ClassInfo>{fi::ValueTypeIntf::classInfo(), fi::TypeIntf::classInfo(),
                                       fi::PackageableElementIntf::classInfo(), fi::NamedElementIntf::classInfo()};
     }},
    {"Parameter", &make<fd::Parameter>,
     [] {
         // A parameter comes to NamedElement through TypedElement and not through
         // PackageableElement, unlike the types and specifications above.
         return std::vector<ClassInfo>{fi::ParameterIntf::classInfo(), fi::TypedElementIntf::classInfo(),
                                       fi::NamedElementIntf::classInfo()};
     }},
    {"Domain", &make<fd::Domain>,
     [] { return std::vector<ClassInfo>{fi::DomainIntf::classInfo(), fi::NamedElementIntf::classInfo()}; }},
};

TEST(FoundationCasts, LeavesAnswerTheirChainAtTheStartAndNullForTheRest)
{
    Model const model = standin::createModel(false);
    // Records that no leaf may answer: interfaces of other foundation objects, the model's
    // interface, and two made-up records. The last has the foundation's domain tag with class tag
    // 100000, so a cast that looked at the domain alone would wrongly answer it.
    std::vector<ClassInfo> const unlisted = {fi::DomainRootIntf::classInfo(), fi::ClassIntf::classInfo(),
                                             fi::OperationIntf::classInfo(), fi::PropertyIntf::classInfo(),
                                             Q5X::NSInterface::ModelIntf::classInfo(), ClassInfo{100000, 1},
                                             ClassInfo{fi::ElementIntf::classInfo().domainTag, 100000}};
    for (Leaf const& leaf : kLeaves) {
        SCOPED_TRACE(leaf.name);
        Q5X::ClassObject const object = leaf.create(model);
        // Taken before the casts and compared after them. A cast answers a bare address and the
        // caller gets no count with it, so a pointer that must outlive the handle needs a handle
        // of its own.
        int const count = object->numRef();
        std::vector<ClassInfo> chain = leaf.chain();
        for (ClassInfo const& base : runtimeChain())
            chain.push_back(base);
        // Both sides are untyped addresses, so this checks the position itself. A base at an
        // offset inside the object would give another value and fail.
        for (ClassInfo const& record : chain)
            EXPECT_EQ(object->cast(record), static_cast<void*>(object.get()));
        for (ClassInfo const& record : unlisted)
            EXPECT_EQ(object->cast(record), nullptr);
        EXPECT_EQ(object->numRef(), count) << "a cast counts nothing";
    }
}

// Package and class each have two interface bases, and the second lies at an offset. The test
// works out the four addresses with static_cast, which the language defines, and holds the results
// of cast() against them.
TEST(FoundationCasts, SecondBasesAnswerTheirOwnSubobject)
{
    Log log;
    PackageState state(log);
    PackageIdentity package(state, log);
    ClassObjectOnly cls;
    // The conversion to the base comes first and the one to void* second. The first step applies
    // the base's offset; going straight to void* would give the start of the whole object
    // whichever base was meant.
    void* const packageStart = static_cast<fi::NamespaceIntf*>(&package);
    void* const classStart = static_cast<fi::TypeIntf*>(&cls);
    void* const packageSecond = static_cast<fi::PackageableElementIntf*>(&package);
    void* const classSecond = static_cast<fi::NamespaceIntf*>(&cls);
    // The table below tells start and second base apart by address. Were they equal, a cast that
    // mixed them up would pass, so the test stops here instead.
    ASSERT_NE(packageSecond, packageStart);
    ASSERT_NE(classSecond, classStart);

    struct Case {
        char const* record;
        ClassInfo info;
        void* forPackage;
        void* forClass;
    };
    // The roles are crossed: Namespace is the start of the package but the second base of the
    // class, and PackageableElement the other way round. The shared levels from NamedElement down
    // must answer the start for both objects, and Operation is listed by neither.
    Case const cases[] = {
        {"DomainRoot", fi::DomainRootIntf::classInfo(), packageStart, nullptr},
        {"Package", fi::PackageIntf::classInfo(), packageStart, nullptr},
        {"Class", fi::ClassIntf::classInfo(), nullptr, classStart},
        {"Type", fi::TypeIntf::classInfo(), nullptr, classStart},
        {"Namespace", fi::NamespaceIntf::classInfo(), packageStart, classSecond},
        {"PackageableElement", fi::PackageableElementIntf::classInfo(), packageSecond, classStart},
        {"NamedElement", fi::NamedElementIntf::classInfo(), packageStart, classStart},
        {"Element", fi::ElementIntf::classInfo(), packageStart, classStart},
        {"ClassObject", ClassObjectIntf::classInfo(), packageStart, classStart},
        {"Object", ObjectIntf::classInfo(), packageStart, classStart},
        {"ReferenceCounting", Q5X::ReferenceCountingIntf::classInfo(), packageStart, classStart},
        {"Operation", fi::OperationIntf::classInfo(), nullptr, nullptr},
    };
    // Every level's pair is reachable through the class itself; on these
    // objects they answer what the interfaces answer.
    EXPECT_EQ(cls.getReadDeviantI(Deviant(), static_cast<fi::TypeIntf const*>(nullptr)), nullptr);
    // The null pointer only carries a type, which selects the overload for that level. The class
    // has no state behind it, so it answers null for reading and writing alike.
    EXPECT_EQ(cls.getWriteDeviantI(Deviant(), static_cast<fi::ElementIntf const*>(nullptr)), nullptr);
    EXPECT_EQ(cls.getReadDeviantI(Deviant(), static_cast<fi::NamespaceIntf const*>(nullptr)), nullptr);
    // The package does have a state, so the same kind of call answers that state object, seen as
    // the level the pointer type names.
    EXPECT_EQ(package.getReadDeviantI(Deviant(), static_cast<fi::PackageableElementIntf const*>(nullptr)),
              asLevel<fi::PackageableElementIntf>(&state));
    EXPECT_FALSE(cls.deviant_isValid(Deviant()));
    // No handle is ever made for cls, so its count is still 0 after the calls above.
    EXPECT_EQ(cls.numRef(), 0);

    for (Case const& c : cases) {
        SCOPED_TRACE(c.record);
        // Through either table: both reach the same cast.
        EXPECT_EQ(package.as<fi::NamespaceIntf>()->cast(c.info), c.forPackage);
        EXPECT_EQ(static_cast<fi::PackageableElementIntf*>(&package)->cast(c.info), c.forPackage);
        EXPECT_EQ(cls.cast(c.info), c.forClass);
        // Called through the second base, the answer must still refer to the whole object: for
        // Type it is classStart, although the pointer used here is classSecond.
        EXPECT_EQ(static_cast<fi::NamespaceIntf*>(&cls)->cast(c.info), c.forClass);
    }
}

TEST(FoundationCasts, HandleConversionsFollowTheCasts)
{
    Model const model = standin::createModel(false);
    Deviant const d = model.getDeviant();
    Log log;
    PackageState state(log);
    // Declared before the handles, so it outlives them: root, second and element give up their
    // counts before this stack object is destroyed.
    PackageIdentity package(state, log);
    fd::DomainRoot const root(&package, d);

    // The package's start and its PackageableElement base differ in address, so the conversion has
    // to ask the object's cast for the new pointer. The deviant goes along unchanged.
    fd::PackageableElement const second(root);
    EXPECT_EQ(second.get(), static_cast<fi::PackageableElementIntf*>(&package));
    EXPECT_EQ(second.getDeviant(), d);
    fd::Element const element(second);
    // The way back: from the second base the conversion to Element lands at the object's start
    // again. The two pointers are compared as bare addresses.
    EXPECT_EQ(static_cast<void*>(element.get()), static_cast<void*>(package.as<fi::ElementIntf>()));
    EXPECT_EQ(fd::Package(element).get(), static_cast<fi::PackageIntf*>(&package));
    EXPECT_EQ(fd::Comment(element).get(), nullptr) << "an object without the interface gives an empty handle";
    // Converting an empty handle gives an empty handle, so the conversion must not call cast() on
    // the null object.
    EXPECT_EQ(fd::Comment(fd::Element()).get(), nullptr);

    fd::ValueType const valueType = fd::ValueType::create(model);
    EXPECT_EQ(static_cast<void*>(fd::Type(valueType).get()), static_cast<void*>(valueType.get()));
    EXPECT_EQ(static_cast<void*>(fd::NamedElement(valueType).get()), static_cast<void*>(valueType.get()));
    EXPECT_EQ(fd::ValueType(fd::Type(valueType)).get(), valueType.get());
    // The three are root, second and element. The handles made inside the checks were temporaries
    // and gave their counts back at the end of their statements.
    EXPECT_EQ(package.numRef(), 3) << "each handle holds one count";
}

TEST(FoundationCasts, TheVisitorFindsTheMostSpecificListedInterface)
{
    using Q5X::CooperativeVisitor::internal::LightVector;
    Model const model = standin::createModel(false);
    fd::Parameter const parameter = fd::Parameter::create(model);
    LightVector<LightVector<unsigned>> table;
    // Enters a number for a class in the table, indexed first by domain tag and then by class tag.
    // Each level is grown to tag + 1 before it is used, since index 5, for example, needs a size
    // of 6.
    auto enter = [&](ClassInfo const& record, unsigned entry) {
        table.growTo(record.domainTag + 1);
        table[record.domainTag].growTo(record.classTag + 1);
        table[record.domainTag][record.classTag] = entry;
    };
    // With nothing entered, the table is shorter than any tag. The lookup must cope with that and
    // answers entry 0 with a null pointer, the pair that stands for no match.
    EXPECT_EQ(parameter->getVisitMethod(table), (std::pair<unsigned, void const*>{0, nullptr}));
    // Only a distant base is listed, and the parameter still finds it. The pointer in the answer
    // is the address to hand to the visit method.
    enter(fi::ElementIntf::classInfo(), 7);
    EXPECT_EQ(parameter->getVisitMethod(table), (std::pair<unsigned, void const*>{7, parameter.get()}));
    // TypedElement is nearer to Parameter than Element is, so 9 wins although the 7 is still in
    // the table.
    enter(fi::TypedElementIntf::classInfo(), 9);
    EXPECT_EQ(parameter->getVisitMethod(table).first, 9u);
}

} // namespace foundation_casts_test
