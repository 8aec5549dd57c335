/*
 * Checks which class infos the package binds to its value class names. The binding log is filtered
 * by the package's prefix and compared, pair by pair, with a table of expected metaclasses; two
 * names then go through the lookup as well. Nothing here triggers the binding, so the log has to
 * be filled before the test body runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PackageTestObjects.h"
#include "Q5X/standin/VisitorRegistry.h"

namespace visitor_bindings_test {

using Q5X::CooperativeVisitor::internal::ClassInfo;
namespace vlc = Veltrane::metamodel::vlcomponent::NSInterface;

constexpr char const* kPrefix = "Veltrane.metamodel.vlcomponent.";

struct Bound {
    char const* metaclass;
    ClassInfo const& (*classInfo)();
};

// The order of the rows is part of the check: row i answers for log entries 2i and 2i + 1, so
// Clock, row 14, stands for entries 28 and 29.
Bound const kOrder[] = {
    {"Model", &vlc::ModelIntf::classInfo},
    {"Parameter", &vlc::ParameterIntf::classInfo},
    {"DataStore", &vlc::DataStoreIntf::classInfo},
    {"DataPort", &vlc::DataPortIntf::classInfo},
    {"FunctionPort", &vlc::FunctionPortIntf::classInfo},
    {"InterRateData", &vlc::InterRateDataIntf::classInfo},
    {"Runnable", &vlc::RunnableIntf::classInfo},
    {"VLDataAttribute", &vlc::VLDataAttributeIntf::classInfo},
    {"Factory", &vlc::FactoryIntf::classInfo},
    {"SampleTime", &vlc::SampleTimeIntf::classInfo},
    {"Application", &vlc::ApplicationIntf::classInfo},
    {"Namespace", &vlc::NamespaceIntf::classInfo},
    {"Task", &vlc::TaskIntf::classInfo},
    {"Operation", &vlc::OperationIntf::classInfo},
    {"Clock", &vlc::ClockIntf::classInfo},
};

TEST(VisitorBindings, BindsBothValueClassNamesOfEachInterfaceOnceInOrder)
{
    std::vector<std::pair<std::string, ClassInfo>> ours;
    for (auto const& binding : standin::bindingLog())
        if (binding.first.rfind(kPrefix, 0) == 0)
            ours.push_back(binding);
    // Fifteen rows with two names each make 30; stopping here on another count keeps the indexing
    // below inside the vector.
    ASSERT_EQ(ours.size(), 30u);
    for (std::size_t i = 0; i < std::size(kOrder); ++i) {
        std::string const x = kOrder[i].metaclass;
        SCOPED_TRACE(x);
        ClassInfo const info = kOrder[i].classInfo();
        // The parentheses join a literal with a string first; without them two char pointers would
        // be added, which does not compile.
        EXPECT_EQ(ours[2 * i].first, kPrefix + ("Immutable" + x));
        EXPECT_EQ(ours[2 * i].second, info);
        EXPECT_EQ(ours[2 * i + 1].first, kPrefix + x);
        EXPECT_EQ(ours[2 * i + 1].second, info);
    }
    ClassInfo const* immutableClock = standin::lookupBinding("Veltrane.metamodel.vlcomponent.ImmutableClock");
    ClassInfo const* clock = standin::lookupBinding("Veltrane.metamodel.vlcomponent.Clock");
    ASSERT_TRUE(immutableClock && clock);
    EXPECT_EQ(*immutableClock, vlc::ClockIntf::classInfo());
    EXPECT_EQ(*clock, vlc::ClockIntf::classInfo());
}

} // namespace visitor_bindings_test
