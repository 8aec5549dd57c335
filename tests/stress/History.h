#pragma once
// Runs histories on the package and on the oracle side by side and checks,
// after every step, every live deviant against the oracle. A divergence is
// cut down to the shortest history that still shows it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Step.h"

namespace stress {

struct Outcome {
    std::string failure;  // empty when every step agreed
    std::size_t steps = 0; // steps run, the failing one included
    std::map<Op, std::size_t> counts; // steps run, per operation
    std::size_t byName = 0;           // creates through the factory
    std::size_t refused = 0;          // writes a read-only deviant refused
    bool ok() const { return failure.empty(); }
};

// A fresh world; steps that do not apply to it as it then is are skipped.
Outcome replay(std::vector<Step> const& steps);

// count generated steps from seed; history keeps the steps taken since the
// last DestroyModel step (each starts the world afresh), which replay on
// their own.
Outcome run(std::uint64_t seed, std::size_t count, std::vector<Step>& history);

// The shortest failing prefix of a failing history, then single steps
// dropped while the failure stays.
std::vector<Step> shrink(std::vector<Step> history);

// How many steps of each operation a run took.
std::string summary(Outcome const& out);

// The seed, the failure and the steps, as lines to paste into a test.
std::string report(std::uint64_t seed, std::vector<Step> const& steps, std::string const& failure);

} // namespace stress
