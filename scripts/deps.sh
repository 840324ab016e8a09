#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing;
# further packages can be named as arguments.
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libglu1-mesa-dev libdevil-dev libxml2-dev
          libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev xvfb xauth libgl1-mesa-dri openbox "$@")
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
