#!/usr/bin/env bash
# A check whose tool is missing is dropped only where the tools are not
# required; where they are (the CI run), the run fails and says which.
#   tools_required.sh ezdxf DXF_TEST_PROGRAM
#   tools_required.sh xcb SOURCE_DIR
#   tools_required.sh window-tools PRINTED_PAGE_TEST ARGS...
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

case "$1" in
ezdxf)
  # An ezdxf that cannot be imported stands for a missing python3-ezdxf.
  mkdir "$work/hide"
  echo 'raise ImportError("hidden for the test")' >"$work/hide/ezdxf.py"
  filter=--gtest_filter=DxfFileTest.IndependentReaderReadsEntitiesAndLayers
  PYTHONPATH="$work/hide" QORA_REQUIRE_TOOLS=1 "$2" "$filter" >"$work/out" 2>&1
  status=$?
  cat "$work/out"
  [ "$status" -ne 0 ] || fail "the read-back test passed without ezdxf where it is required"
  grep -q "python3-ezdxf is missing" "$work/out" || fail "the failure does not name python3-ezdxf"
  ;;
xcb)
  # A project that asks for libxcb as the program's libraries do, with a
  # pkg-config that knows no packages.
  mkdir "$work/probe" "$work/nopc"
  cat >"$work/probe/CMakeLists.txt" <<CML
cmake_minimum_required(VERSION 3.25)
project(probe CXX)
include("$2/cmake/QoraLibrary.cmake")
add_library(probe STATIC probe.cpp)
add_library(probe2 STATIC probe.cpp)
qora_use_xcb(probe PRIVATE)
qora_use_xcb(probe2 PUBLIC)
CML
  echo 'int probe() { return 0; }' >"$work/probe/probe.cpp"
  export PKG_CONFIG_LIBDIR="$work/nopc" PKG_CONFIG_PATH="$work/nopc"
  cmake -S "$work/probe" -B "$work/plain" >"$work/plain.log" 2>&1
  status=$?
  cat "$work/plain.log"
  [ "$status" -eq 0 ] || fail "configuring without libxcb failed where it is not required"
  [ "$(grep -c 'libxcb not found' "$work/plain.log")" -eq 1 ] ||
    fail "configuring without libxcb does not say so once"
  cmake -S "$work/probe" -B "$work/required" -DQORA_REQUIRE_TOOLS=ON >"$work/required.log" 2>&1
  status=$?
  cat "$work/required.log"
  [ "$status" -ne 0 ] || fail "configuring without libxcb succeeded where it is required"
  grep -q 'libxcb not found' "$work/required.log" || fail "the failure does not name libxcb"
  ;;
window-tools)
  # The printed-page check with one of the tools it drives the program with
  # left out of PATH: skipped where the tools are not required, failed with
  # the tool's name where they are.
  test=$2
  shift 2
  # What the check looks for before it starts, and what it looks with.
  needed=(Xvfb openbox xprop xwininfo xdotool pdftotext locale grep)
  for tool in xdotool Xvfb openbox; do
    rm -rf "$work/bin"
    mkdir "$work/bin"
    for n in "${needed[@]}"; do
      [ "$n" = "$tool" ] && continue
      p=$(command -v "$n") || fail "$n is needed to try the check without $tool"
      ln -s "$p" "$work/bin/$n"
    done
    PATH="$work/bin" QORA_REQUIRE_TOOLS=1 "$BASH" "$test" "$@" >"$work/out" 2>&1
    status=$?
    cat "$work/out"
    [ "$status" -ne 0 ] && [ "$status" -ne 77 ] ||
      fail "the printed-page check did not fail without $tool where it is required"
    grep -q "$tool .*is missing" "$work/out" || fail "the failure does not name $tool"
    [ "$(grep -c 'is missing' "$work/out")" -eq 1 ] || fail "the failure names more than $tool"
    env -u QORA_REQUIRE_TOOLS PATH="$work/bin" "$BASH" "$test" "$@" >"$work/out" 2>&1
    status=$?
    cat "$work/out"
    [ "$status" -eq 77 ] || fail "without $tool the printed-page check was not skipped (status $status)"
  done
  ;;
*)
  fail "unknown check $1"
  ;;
esac
echo ok
