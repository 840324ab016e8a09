#!/usr/bin/env bash
# Builds the editor and starts it. On a first start (no settings file next to
# the executable yet) it is set up on the build's copy of the sample game data,
# build/sample/gamedata, where the build adds only files that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target quillmoor sample_gamedata
settings=build/src/program/Quimo.ini
if [ ! -e "$settings" ]; then
    printf '[Patch]\r\nGamedataPatch=%s\r\n' "$(pwd)/build/sample/gamedata" > "$settings"
fi
exec build/src/program/quillmoor
