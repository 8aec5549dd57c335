#!/usr/bin/env bash
# Installs what is missing, builds the demonstration program and runs it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/configure.sh"
cmake --build "$root/build" --target qz_demo -j"$(nproc)"
"$root/build/examples/qz_demo"
