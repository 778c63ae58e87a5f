#!/usr/bin/env bash
# Configure and build into build/ (or $LIMBASTO_BUILD). Shared by ./play and ./test.
#   LIMBASTO_BUILD_TYPE  the CMake build type of a new build folder (Release: -O2,
#                        no debug information; RelWithDebInfo to debug)
#   LIMBASTO_TARGETS     the targets to build, separated by spaces (all)
#   LIMBASTO_JOBS        parallel jobs (2)
#   LIMBASTO_CCACHE=0    build without the compiler cache
# Arguments go to CMake when it configures a new build folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${LIMBASTO_BUILD:-$top/build}
launcher=()
# Paths relative to the checkout, so a second checkout of the tree shares the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# Precompiled headers: ccache takes them when it may ignore their time stamps
# and the macros they record.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
# The build's own times (the resources' file dates) are the commit's, so two
# builds of one commit give the same programs and the same package.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && commit_time=$(git -C "$top" log -1 --format=%ct 2>/dev/null); then
  export SOURCE_DATE_EPOCH=$commit_time
fi
if [ "${LIMBASTO_CCACHE:-1}" != 0 ] && command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${LIMBASTO_BUILD_TYPE:-Release}" "${launcher[@]}" "$@"
fi
targets=()
for t in ${LIMBASTO_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" -j "${LIMBASTO_JOBS:-2}" "${targets[@]}"
