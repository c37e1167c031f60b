#!/usr/bin/env bash
# Configures (once) and builds into build/; extra arguments go to the build tool.
set -euo pipefail
kok=$(cd "$(dirname "$0")/.." && pwd)
# The compiler cache is kept outside the clone (ccache's own folder on this machine), and paths
# inside the clone are hashed relative to it: a fresh clone in another folder, as CI makes one,
# finds what an earlier build compiled. The precompiled headers need the sloppiness below.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$kok}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Qt's test library defines the test's own folders as absolute paths on every test program's
# command line; nothing here reads them (no QFINDTESTDATA), so they are left out of the hash.
export CCACHE_IGNOREOPTIONS="${CCACHE_IGNOREOPTIONS:--DQT_TESTCASE_BUILDDIR=* -DQT_TESTCASE_SOURCEDIR=*}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
# A warning fails the build; a build/ configured before that option existed is configured again.
if [ ! -f "$kok/build/build.ninja" ] ||
    ! grep -qx 'ONM_UYARI_HATA:BOOL=ON' "$kok/build/CMakeCache.txt" 2>/dev/null; then
    cmake -S "$kok" -B "$kok/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DONM_UYARI_HATA=ON >/dev/null
fi
cmake --build "$kok/build" "$@"
