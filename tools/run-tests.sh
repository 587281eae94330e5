#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then
# builds both programs, the tools and the file readers' tests again with
# clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs those
# tests there; last, fuzzes every file reader for a short fixed time
# (tools/run-fuzz.sh). Every build treats warnings as errors.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/install-deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Every tool is installed above: a check whose tool is missing fails the run.
export QORA_REQUIRE_TOOLS=1
export QORA_WERROR=ON
# Each test is bounded, so that a hang is named instead of running into the
# job's limit; a selection that finds no test fails instead of passing.
tests=(--timeout 300 --no-tests=error --output-on-failure -j "$jobs")

cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQORA_WERROR=ON
cmake --build "$here/build" -j "$jobs"
ctest --test-dir "$here/build" "${tests[@]}"

# The value check's value-by-value path, which hosts of the other byte order
# take and these never would: the drawing-file tests once more with it forced.
cmake -S "$here" -B "$here/build-portable" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQORA_READERS_ONLY=ON -DQORA_PORTABLE_VALUE_CHECK=ON -DQORA_WERROR=ON
cmake --build "$here/build-portable" -j "$jobs" --target test_data
ctest --test-dir "$here/build-portable/tests/data" "${tests[@]}"

# clang 14 compiles both programs and every tool, shell and views included,
# without a warning, and the file readers' tests, which run under its
# UndefinedBehaviorSanitizer: it also reports arithmetic on a null pointer,
# which gcc's does not. (The other tests are compiled warning-free by gcc
# above; compiling them again here would cost minutes of the run.) Leaks are
# not looked for, not even when the tests are listed at build time.
export ASAN_OPTIONS=detect_leaks=0
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++-14 -DQORA_SANITIZE=ON -DQORA_READERS_ONLY=OFF -DQORA_WERROR=ON
cmake --build "$here/build-asan" -j "$jobs" --target Qora3dPlot QoraMPlot qora-render qora-gen \
  qora-dump qora-send reader_tests
ctest --test-dir "$here/build-asan" -L readers "${tests[@]}"

bash "$here/tools/run-fuzz.sh" 20
