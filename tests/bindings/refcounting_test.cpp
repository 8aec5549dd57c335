/*
 * Checks the defaults that a counted object gets from its base, and the process-wide section depth
 * behind Cleanup. The first tests use the bare base: counting calls have no effect, and casts and
 * visitor lookups answer for its own class record alone. The next two watch a global retract
 * count, which moves when an object dies with its registered flag set. The section tests share a
 * fixture that brings the depth back down, since depth and log outlive a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Q5X/Cleanup.h"
#include "Q5X/ReferenceCountingIntf.h"
#include "Q5X/standin/CallLog.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"

namespace refcounting_test {

using Q5X::ReferenceCountingIntf;
using Q5X::CooperativeVisitor::internal::ClassInfo;
using Q5X::CooperativeVisitor::internal::VisitTable;

struct Registerable : ReferenceCountingIntf {};

TEST(ReferenceCountingIntf, DefaultsCountNothing)
{
    // The object lives on the stack, so a decRef that deleted at zero would be fatal here; with
    // the defaults the count stays 0 even after two incRef and one decRef.
    ReferenceCountingIntf object;
    EXPECT_FALSE(object.isRegistered());
    object.incRef();
    object.incRef();
    object.decRef();
    EXPECT_EQ(object.numRef(), 0);
    EXPECT_EQ(object.getListOfReferences(), nullptr);
}

TEST(ReferenceCountingIntf, CastsAndVisitsOnlyItsOwnRecord)
{
    struct Unrelated {};
    ReferenceCountingIntf object;
    EXPECT_EQ(object.cast(ReferenceCountingIntf::classInfo()), &object);
    EXPECT_EQ(object.cast(Q5X::makeQ5XClassInfo<Unrelated>()), nullptr);
    EXPECT_EQ(object.cast(ClassInfo{100000, 1}), nullptr);

    // The table is indexed by domain tag, then by class tag. Lookup has to cope with a table too
    // short for either tag, as the empty one is here.
    VisitTable table;
    using Visit = std::pair<unsigned, void const*>;
    EXPECT_EQ(object.getVisitMethod(table), Visit(0, nullptr));
    ClassInfo const own = ReferenceCountingIntf::classInfo();
    // Tags serve as indices, so a row must hold tag + 1 entries before the tag can be written.
    table.growTo(own.domainTag + 1);
    table[own.domainTag].growTo(own.classTag + 1);
    EXPECT_EQ(object.getVisitMethod(table), Visit(0, nullptr)); // entry 0: no method
    table[own.domainTag][own.classTag] = 6;
    EXPECT_EQ(object.getVisitMethod(table), Visit(6, &object));
}

TEST(ReferenceCountingIntf, DestructorRetractsOnlyRegisteredObjects)
{
    // The count is global and may already be above zero, so the checks compare against its value
    // on entry.
    int const before = Q5X::DeviantRegistry::retractCount();
    { Registerable plain; }
    EXPECT_EQ(Q5X::DeviantRegistry::retractCount(), before);

    std::unique_ptr<ReferenceCountingIntf> registered = std::make_unique<Registerable>();
    registered->setRegistered(true);
    // A copy is a new object: it starts unregistered.
    Registerable copy(static_cast<Registerable const&>(*registered));
    EXPECT_FALSE(copy.isRegistered());
    // The copy is still alive here, so the single step up comes from the original, destroyed
    // through its base pointer.
    registered.reset();
    EXPECT_EQ(Q5X::DeviantRegistry::retractCount(), before + 1);
}

TEST(ReferenceCountingIntf, UnregisteredDestructionLeavesRetractCount)
{
    int const before = Q5X::DeviantRegistry::retractCount();
    {
        Registerable cleared;
        // What counts is the flag at destruction, not whether it was ever set.
        cleared.setRegistered(true);
        cleared.setRegistered(false);
        Registerable copy(cleared);
    }
    EXPECT_EQ(Q5X::DeviantRegistry::retractCount(), before);
}

// Restores the section depth and the call log switch, both process-wide.
class MetaRegistrySection : public ::testing::Test {
protected:
    void SetUp() override { baseDepth = Q5X::Cleanup::metaRegistrySectionDepth(); }
    void TearDown() override
    {
        // The log goes off first, so that the closing calls below leave no entries in it.
        standin::callLogEnabled() = false;
        while (Q5X::Cleanup::metaRegistrySectionDepth() > baseDepth)
            Q5X::Cleanup::endMetaRegistrySection();
    }
    int baseDepth = 0;
};

TEST_F(MetaRegistrySection, ToleratesSectionLeftOpenAndUnmatchedEnds)
{
    // A failed start-up leaves the section open; the retry opens it again.
    Q5X::Cleanup::beginMetaRegistrySection();
    // Sections nest by counting: from base depth b the two begins give b + 2, and one end leaves b
    // + 1.
    Q5X::Cleanup::beginMetaRegistrySection();
    Q5X::Cleanup::endMetaRegistrySection();
    EXPECT_EQ(Q5X::Cleanup::metaRegistrySectionDepth(), baseDepth + 1);
    Q5X::Cleanup::endMetaRegistrySection();
    EXPECT_EQ(Q5X::Cleanup::metaRegistrySectionDepth(), baseDepth);

    // Closing down to 0 lets the extra end below meet the floor, where the depth must stay 0 and
    // not become -1.
    while (Q5X::Cleanup::metaRegistrySectionDepth() > 0)
        Q5X::Cleanup::endMetaRegistrySection();
    Q5X::Cleanup::endMetaRegistrySection();
    EXPECT_EQ(Q5X::Cleanup::metaRegistrySectionDepth(), 0);
    // TearDown can close sections but not reopen them, so the test restores the ones it closed
    // itself.
    for (int i = 0; i < baseDepth; ++i)
        Q5X::Cleanup::beginMetaRegistrySection();
}

TEST_F(MetaRegistrySection, LogsCallsOnlyWhileTheLogIsOn)
{
    // The log is shared by the process; entries from earlier code would spoil both comparisons.
    standin::log().clear();
    Q5X::Cleanup::beginMetaRegistrySection();
    Q5X::Cleanup::endMetaRegistrySection();
    EXPECT_TRUE(standin::log().empty());

    standin::callLogEnabled() = true;
    Q5X::Cleanup::beginMetaRegistrySection();
    Q5X::Cleanup::endMetaRegistrySection();
    EXPECT_EQ(standin::log(), (std::vector<std::string>{"Cleanup::beginMetaRegistrySection",
                                                         "Cleanup::endMetaRegistrySection"}));
}

} // namespace refcounting_test
