#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then
# builds the file readers and their tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs those; last, fuzzes every file reader
# for a short fixed time (tools/run-fuzz.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/install-deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Every tool is installed above: a check whose tool is missing fails the run.
export QORA_REQUIRE_TOOLS=1

cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build" -j "$jobs"
ctest --test-dir "$here/build" -j "$jobs" --output-on-failure

# The value check's value-by-value path, which hosts of the other byte order
# take and these never would: the drawing-file tests once more with it forced.
cmake -S "$here" -B "$here/build-portable" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQORA_READERS_ONLY=ON -DQORA_PORTABLE_VALUE_CHECK=ON
cmake --build "$here/build-portable" -j "$jobs" --target test_data
ctest --test-dir "$here/build-portable/tests/data" -j "$jobs" --output-on-failure

# clang's UndefinedBehaviorSanitizer: it also reports arithmetic on a null
# pointer, which gcc's does not.
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++-14 -DQORA_SANITIZE=ON -DQORA_READERS_ONLY=ON
cmake --build "$here/build-asan" -j "$jobs" --target reader_tests
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir "$here/build-asan" -j "$jobs" -L readers --output-on-failure

bash "$here/tools/run-fuzz.sh" 20
