#!/usr/bin/env bash
# Builds the reflective fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs it from the committed
# corpus, in a scratch copy, for a fixed number of runs. Without clang-14 and
# its libFuzzer (Debian: clang-14 libclang-rt-14-dev), it installs them when
# run as root and otherwise skips with a message.
# Usage: scripts/fuzz.sh [runs] [extra libFuzzer flags...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
runs=${1:-20000}
shift || true

packages=(clang-14 libclang-rt-14-dev)
have_fuzzer() {
    command -v clang++-14 >/dev/null 2>&1 &&
        compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null
}
if ! have_fuzzer && [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null 2>&1; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update && apt-get install -y --no-install-recommends "${packages[@]}" || true
fi
if ! have_fuzzer; then
    echo "fuzzer skipped: clang++-14 with libFuzzer not found (Debian packages: ${packages[*]})"
    exit 0
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQZ_FUZZ=ON -DQZ_BUILD_TESTS=OFF -DQZ_BUILD_BENCH=OFF -DQZ_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" --target reflective_fuzzer -j"$(nproc)"

# New inputs go to the scratch copy; the committed corpus stays as it is.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/fuzz/corpus/* "$work"/
cd "$work"
# Leaks are checked once, at exit, over all inputs together: the models a
# run makes stay with the runtime's model list, so a per-input check would
# only slow the run down.
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/reflective_fuzzer" -runs="$runs" -max_len=128 -entropic=0 -detect_leaks=0 \
    -print_final_stats=1 "$@" "$work"
