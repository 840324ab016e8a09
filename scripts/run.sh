#!/usr/bin/env bash
# Builds the editor and starts it. On a first start it is set up on the
# bundled sample game data.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target quillmoor
exec build/src/program/quillmoor
