#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Needs root when something is missing; otherwise it does nothing.
set -euo pipefail

packages=(cmake ninja-build g++ libboost-dev libgtest-dev libgmock-dev libbenchmark-dev pkg-config)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
(( ${#missing[@]} == 0 )) && exit 0

if [[ $(id -u) -ne 0 ]]; then
    echo "missing Debian packages: ${missing[*]} (run as root, or install them with apt-get)" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
