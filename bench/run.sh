#!/usr/bin/env bash
# Builds qz_bench in a Release tree without sanitizers and runs it, printing
# the median of repetitions. Figures never fail this script; a failed build or
# a crash does. Usage: bench/run.sh [--brief] [extra benchmark flags...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"

brief=0
if [[ "${1:-}" == "--brief" ]]; then
    brief=1
    shift
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQZ_SANITIZE=OFF -DQZ_BUILD_TESTS=OFF -DQZ_BUILD_EXAMPLES=OFF -DQZ_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target qz_bench -j"$(nproc)"

if (( brief )); then
    runs=(--benchmark_repetitions=3 --benchmark_min_time=0.02)
else
    runs=(--benchmark_repetitions=5)
fi
"$build/bench/qz_bench" "${runs[@]}" --benchmark_report_aggregates_only=true "$@"
