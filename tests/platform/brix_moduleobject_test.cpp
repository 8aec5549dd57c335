/*
 * Checks the cleanup list and its entries. The list owns the entries added to it and, when
 * destroyed, calls release() on them from front to back, whereupon an entry deletes itself; the
 * objects that entries point to are left alone. A log shared by the entries records releases and
 * destructions so that their order can be compared.
 */
#include "BRIX/ModuleObject.h"

#include "BRIX/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Counted {
    static int destroyed;
    ~Counted() { ++destroyed; }
};
int Counted::destroyed = 0;

// Logs its release and its destruction, in that order.
class LoggingEntry : public BRIX::ModuleObject {
public:
    LoggingEntry(std::vector<std::string>& log, std::string name, bool throwOnRelease = false)
        : fLog(log), fName(std::move(name)), fThrow(throwOnRelease)
    {
    }
    ~LoggingEntry() override { fLog.push_back("~" + fName); }
    // The throw comes before the base release, which is what deletes the entry, so a throwing
    // entry survives. Nothing may touch the members after that base call.
    void release() override
    {
        fLog.push_back("release " + fName);
        if (fThrow)
            throw std::runtime_error("faulty entry");
        ModuleObject::release();
    }

private:
    std::vector<std::string>& fLog;
    std::string fName;
    bool fThrow;
};

} // namespace

// A registered null pointer still makes an entry, while adding a null entry is ignored: 1 + 1 + 1
// + 0 gives size 3, and index 3 is out of range.
TEST(BrixModuleObject, ListAppendsAndAnswersTheHeldPointers)
{
    Counted object;
    int number = 0;
    BRIX::ModuleObjectDeleter list;
    EXPECT_EQ(list.size(), 0u);
    list.registerForCleanup_toBeUsedOnlyByQ5XCoopVisitor(static_cast<Counted*>(nullptr));
    list.registerForCleanup_toBeUsedOnlyByQ5XCoopVisitor(&object);
    list.add(new BRIX::ModuleObjectImpl<int*>(&number));
    list.add(nullptr);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.heldPointer(0), nullptr);
    EXPECT_EQ(list.heldPointer(1), &object);
    EXPECT_EQ(list.heldPointer(2), &number);
    EXPECT_THROW(list.heldPointer(3), BRIX::Exception);

    BRIX::ModuleObjectImpl<Counted*> const entry(&object);
    EXPECT_EQ(entry.get(), &object);
}

TEST(BrixModuleObject, DestructionReleasesEntriesFrontToBackAndNeverTheirObjects)
{
    Counted::destroyed = 0;
    // Both objects come from one array allocation that the test frees itself; an entry that
    // deleted its pointer would show in the count.
    auto* held = new Counted[2];
    std::vector<std::string> log;
    {
        BRIX::ModuleObjectDeleter list;
        list.add(new LoggingEntry(log, "a"));
        list.registerForCleanup_toBeUsedOnlyByQ5XCoopVisitor(&held[0]);
        list.add(new LoggingEntry(log, "b"));
        list.registerForCleanup_toBeUsedOnlyByQ5XCoopVisitor(&held[1]);
        list.add(new LoggingEntry(log, "c"));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"release a", "~a", "release b", "~b", "release c", "~c"}));
    EXPECT_EQ(Counted::destroyed, 0);
    delete[] held;
}

TEST(BrixModuleObject, AFaultyEntryDoesNotStopTheOthers)
{
    std::vector<std::string> log;
    LoggingEntry* faulty = new LoggingEntry(log, "faulty", true);
    {
        BRIX::ModuleObjectDeleter list;
        list.add(faulty);
        list.add(new LoggingEntry(log, "next"));
    }
    // There is no ~faulty, since that entry never got to delete itself. The comparison has to
    // precede the delete below, which adds that line to the log.
    EXPECT_EQ(log, (std::vector<std::string>{"release faulty", "release next", "~next"}));
    delete faulty;
}
