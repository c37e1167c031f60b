#!/usr/bin/env bash
# Configures (once) and builds into build/; extra arguments go to the build tool.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$kok/build/build.ninja" ]; then
    cmake -S "$kok" -B "$kok/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$kok/build" "$@"
