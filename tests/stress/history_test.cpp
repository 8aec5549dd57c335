// Randomized histories over every class the schema lists, each checked
// step by step against the oracle. The CI seeds run a fixed number of
// steps each (fewer and more seeds under the sanitizers, the same total); QZ_STRESS_STEPS and QZ_STRESS_SEED make a longer run of one
// seed (scripts/stress.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "History.h"

namespace stress {
namespace {

#ifndef QZ_STRESS_SEEDS
#define QZ_STRESS_SEEDS 10
#define QZ_STRESS_STEPS_PER_SEED 20000
#endif
static_assert(QZ_STRESS_SEEDS * QZ_STRESS_STEPS_PER_SEED >= 200000, "CI runs at least 200,000 steps");

void expectHistoryHolds(std::uint64_t seed, std::size_t steps)
{
    std::vector<Step> history;
    Outcome const out = run(seed, steps, history);
    if (out.ok()) {
        std::cout << "seed " << seed << ": " << summary(out) << "\n";
        return;
    }
    std::vector<Step> const shortest = shrink(history);
    std::string const failure = replay(shortest).failure;
    ADD_FAILURE() << report(seed, shortest, failure.empty() ? out.failure : failure);
}

class Seeds : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Seeds, EveryStepAgreesWithTheOracle) { expectHistoryHolds(GetParam(), QZ_STRESS_STEPS_PER_SEED); }

INSTANTIATE_TEST_SUITE_P(History, Seeds, ::testing::Range<std::uint64_t>(1, QZ_STRESS_SEEDS + 1));

// A fixed history in the form a report prints: two function ports that
// contain each other, destroyed in a child inside a transaction (each
// once), then undone there.
TEST(History, ACycleOfFunctionPortsDestroyedInAChildAndUndone)
{
    constexpr int kFunctionPort = 6, kFunctionPorts = 7;
    std::vector<Step> const steps = {
        {Op::DestroyModel, -1, -1, -1, -1, 0, true},
        {Op::Create, 0, kFunctionPort},
        {Op::Create, 0, kFunctionPort},
        {Op::Add, 0, 0, kFunctionPorts, 1},
        {Op::Add, 0, 1, kFunctionPorts, 0},
        {Op::NewDeviant, 0, -1, -1, -1, 0, true},
        {Op::Open, 1},
        {Op::Destroy, 1, 0},
        {Op::Commit, 1},
        {Op::Undo, 1},
    };
    Outcome const out = replay(steps);
    EXPECT_TRUE(out.ok()) << out.failure;
    EXPECT_EQ(out.steps, steps.size()) << "every step applies";
}

// A fixed history over the factory, the checksum list, value types and a
// read-only child: a model made by its dotted name under a given id, with
// a duplicate number; in a child's transaction a value type, a parameter
// naming it and a namespace containing it, all by name; then the child,
// read-only, refuses a remove, a create and an undo, and takes the undo
// once writable again.
TEST(History, FactoryChecksumValueTypesAndAReadOnlyChild)
{
    constexpr int kParameter = 9, kModel = 10, kNamespace = 11, kValueType = 13;
    constexpr int kChecksum = 13, kParameterType = 1, kNamespaceTypes = 0;
    std::vector<Step> const steps = {
        {Op::DestroyModel, -1, -1, -1, -1, 0, true},
        {Op::Create, 0, kModel, -1, -1, 0, false, -1, Via::DottedNameAndId},
        {Op::Add, 0, 0, kChecksum, 1},
        {Op::Add, 0, 0, kChecksum, 1},
        {Op::InsertAt, 0, 0, kChecksum, 0, 1},
        {Op::NewDeviant, 0, -1, -1, -1, 0, true},
        {Op::Open, 1},
        {Op::Create, 1, kValueType},
        {Op::Create, 1, kParameter, -1, -1, 0, false, -1, Via::Name},
        {Op::SetReference, 1, 2, kParameterType, 1},
        {Op::Create, 1, kNamespace, -1, -1, 0, false, -1, Via::NameAndText},
        {Op::Add, 1, 3, kNamespaceTypes, 1},
        {Op::Commit, 1},
        {Op::ReadOnly, 1, -1, -1, -1, 0, true},
        {Op::Remove, 1, 0, kChecksum, 1},
        {Op::Create, 1, kParameter, -1, -1, 0, false, -1, Via::DottedName},
        {Op::Undo, 1},
        {Op::ReadOnly, 1, -1, -1, -1, 0, false},
        {Op::Undo, 1},
    };
    Outcome const out = replay(steps);
    EXPECT_TRUE(out.ok()) << out.failure;
    EXPECT_EQ(out.steps, steps.size()) << "every step applies";
    EXPECT_EQ(out.refused, 3u);
}

// A child destroys its own copy of an object whose container, read through
// the root, no longer holds it. The container is copied into the child only
// where a list part of its union takes the write anyway: an operation's
// model is not (a root change to it stays visible in the child), a global
// namespace's application is (its packaged elements list the namespace
// too), so the child no longer sees the root's next change to it.
TEST(History, ADestroyInAChildWhoseContainerLetGoInTheRoot)
{
    constexpr int kDataStore = 4, kOperation = 8, kModel = 10, kNamespace = 11, kApplication = 12, kParameter = 9;
    constexpr int kInitialize = 11, kGlobalDataStore = 3, kBody = 0;
    constexpr int kModels = 0, kGlobalNamespace = 1, kNamespaceParameters = 1;
    std::vector<std::vector<Step>> const histories = {
        {
            {Op::DestroyModel, -1, -1, -1, -1, 0, false},
            {Op::Create, 0, kModel},
            {Op::Create, 0, kOperation},
            {Op::Create, 0, kDataStore},
            {Op::SetReference, 0, 0, kInitialize, 1},
            {Op::NewDeviant, 0, -1, -1, -1, 0, false},
            {Op::SetAttribute, 1, 1, kBody, -1, 1},
            {Op::Destroy, 0, 1},
            {Op::Destroy, 1, 1},
            {Op::Add, 0, 0, kGlobalDataStore, 2},
        },
        {
            {Op::DestroyModel, -1, -1, -1, -1, 0, false},
            {Op::Create, 0, kApplication},
            {Op::Create, 0, kNamespace},
            {Op::Create, 0, kModel},
            {Op::SetReference, 0, 0, kGlobalNamespace, 1},
            {Op::NewDeviant, 0, -1, -1, -1, 0, false},
            {Op::Create, 1, kParameter},
            {Op::Add, 1, 1, kNamespaceParameters, 3},
            {Op::Destroy, 0, 1},
            {Op::Destroy, 1, 1},
            {Op::Add, 0, 0, kModels, 2},
        },
    };
    for (std::vector<Step> const& steps : histories) {
        Outcome const out = replay(steps);
        EXPECT_TRUE(out.ok()) << out.failure;
        EXPECT_EQ(out.steps, steps.size()) << "every step applies";
    }
}

// The long run: only when asked for through the environment.
TEST(History, LongRun)
{
    char const* steps = std::getenv("QZ_STRESS_STEPS");
    if (!steps)
        GTEST_SKIP() << "set QZ_STRESS_STEPS (and QZ_STRESS_SEED) for a long run";
    char const* seed = std::getenv("QZ_STRESS_SEED");
    expectHistoryHolds(seed ? std::stoull(seed) : 20261227, std::stoull(steps));
}

} // namespace
} // namespace stress
