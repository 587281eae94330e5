#!/usr/bin/env bash
# Builds the libFuzzer harnesses of the file readers with clang 14 under
# AddressSanitizer and UndefinedBehaviorSanitizer (build-fuzz) and runs every
# harness at once on its seed corpus for SECONDS (default 20). Fails when a
# harness finds anything, when one has no seed corpus, and when a harness is
# built that the list below leaves out; the input that shows a finding is left in
# build-fuzz/findings/. New inputs a run finds go to build-fuzz/corpus/, so
# a longer run goes on from there.
# QORA_WERROR=ON in the environment builds with warnings as errors (CI).
#   tools/run-fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
shift || true
build="$here/build-fuzz"
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DQORA_FUZZ=ON -DQORA_WERROR="${QORA_WERROR:-OFF}" \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_all

# Every harness fuzz/CMakeLists.txt builds, each with its seed corpus in
# fuzz/corpus/NAME/. A harness left out of this list, or one without seeds,
# fails the run rather than going unfuzzed.
all=(plt ple input_work own_work load_work plm mcal settings entries)
listed() {
  local a
  for a in "${all[@]}"; do [[ $a == "$1" ]] && return 0; done
  return 1
}
problems=()
# The harnesses the build defines now (not what an older build left behind).
built=" $(ninja -C "$build" -t targets all |
  sed -n 's|^fuzz/fuzz_\([A-Za-z0-9_]*\): CXX_EXECUTABLE.*|\1|p' | tr '\n' ' ')"
for h in $built; do
  listed "$h" || problems+=("fuzz_$h is built but not in the list of tools/run-fuzz.sh")
done
harnesses=("$@")
if ((${#harnesses[@]} == 0)); then harnesses=("${all[@]}"); fi
for h in "${harnesses[@]}"; do
  if ! listed "$h"; then
    problems+=("$h: no such harness (harnesses: ${all[*]})")
    continue
  fi
  [[ $built == *" $h "* ]] || problems+=("fuzz_$h is not built by fuzz/CMakeLists.txt")
  if [[ ! -d $here/fuzz/corpus/$h ]] || [[ -z $(ls -A "$here/fuzz/corpus/$h") ]]; then
    problems+=("fuzz_$h has no seed corpus in fuzz/corpus/$h/ (qora-fuzz-seeds writes it)")
  fi
done
if ((${#problems[@]})); then
  printf 'run-fuzz: %s\n' "${problems[@]}" >&2
  exit 1
fi
mkdir -p "$build/findings" "$build/logs"
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1
pids=()
for h in "${harnesses[@]}"; do
  mkdir -p "$build/corpus/$h"
  # The drawing-file seeds hold files longer than the memory the unpackers
  # read through; libFuzzer cuts seeds to 1 MiB unless told otherwise.
  long=()
  case $h in plt | ple) long=(-max_len=8388608) ;; esac
  # Leaks are not looked for (detect_leaks=0 above); without -detect_leaks=0
  # libFuzzer would still run again every input whose run kept memory.
  "$build/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 -detect_leaks=0 "${long[@]}" \
    -artifact_prefix="$build/findings/$h-" "$build/corpus/$h" "$here/fuzz/corpus/$h" \
    >"$build/logs/$h.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!harnesses[@]}"; do
  h=${harnesses[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'Done [0-9]* runs' "$build/logs/$h.log" | grep -o '[0-9]*' || echo '?')
    echo "fuzz_$h: $runs executions in ${seconds}s, no finding"
  else
    failed=1
    echo "fuzz_$h: FINDING (log: build-fuzz/logs/$h.log)"
    grep -E 'ERROR|runtime error|SUMMARY|Test unit written' "$build/logs/$h.log" | head -20 || true
  fi
done
exit $failed
