#!/usr/bin/env bash
# One long randomized history against the oracle: builds the default tree
# and runs the given number of steps (10^7 unless told) from the given seed.
# A divergence prints the seed and the shortest history that shows it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/configure.sh" >/dev/null
cmake --build "$root/build" -j"${QZ_JOBS:-6}" --target stress_tests
QZ_STRESS_STEPS="${1:-10000000}" QZ_STRESS_SEED="${2:-20261227}" \
    "$root/build/tests/stress_tests" --gtest_filter=History.LongRun
