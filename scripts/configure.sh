#!/usr/bin/env bash
# Configures the default build tree (build/) with warnings as errors.
# Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/ensure-packages.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DQZ_WERROR=ON "$@"
