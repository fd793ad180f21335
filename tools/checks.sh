#!/usr/bin/env bash
# The checks ./test adds to the suite, sourced after tools/deps.sh: the fuzz harnesses of fuzz/
# (clang's libFuzzer, built in build-fuzz/) and the whole suite under AddressSanitizer and
# UBSan (GCC, built in build-asan/). tools/fuzz runs one harness for as long as asked.
TEMPEST_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Configures (once) and builds every harness in build-fuzz/. Only the engine modules the
# parsers stand on are compiled there, so this is a small part of a whole build.
tempest_fuzz_build() {
  local dir="$TEMPEST_ROOT/build-fuzz"
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$TEMPEST_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DTEMPEST_FUZZ=ON -DTEMPEST_WERROR=OFF >/dev/null || return 1
  fi
  cmake --build "$dir" --target fuzz
}

# The harnesses, by name (fuzz/<name>_fuzz.cpp).
tempest_fuzz_targets() {
  local f
  for f in "$TEMPEST_ROOT"/fuzz/*_fuzz.cpp; do
    f="${f##*/}"
    echo "${f%_fuzz.cpp}"
  done
}

# Runs harness $1 for $2 seconds (more libFuzzer options may follow); non-zero on a crash, a
# hang (10 s on one input), a leak or a sanitizer report. The seeds in fuzz/corpus/<name> are
# read, never written; what the run finds goes to build-fuzz/corpus/<name>, and the input that
# broke a harness to build-fuzz/crashes/<name>-*, to join the seeds once it is mended.
tempest_fuzz_run() {
  local name=$1 seconds=$2
  shift 2
  local bin="$TEMPEST_ROOT/build-fuzz/fuzz_$name"
  if [ ! -x "$bin" ]; then
    echo "error: no fuzz harness \"$name\" (harnesses: $(tempest_fuzz_targets | tr '\n' ' '))" >&2
    return 1
  fi
  local work="$TEMPEST_ROOT/build-fuzz/corpus/$name" crashes="$TEMPEST_ROOT/build-fuzz/crashes"
  mkdir -p "$work" "$crashes"
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/$name-" "$@" "$work" "$TEMPEST_ROOT/fuzz/corpus/$name"
}

# Every harness for $1 seconds, as many at once as there are cores; one line each, and the
# end of the log of any that failed.
tempest_fuzz_all() {
  local seconds=$1 logs="$TEMPEST_ROOT/build-fuzz/logs" failed=0 name
  mkdir -p "$logs"
  local -a names
  mapfile -t names < <(tempest_fuzz_targets)
  for name in "${names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    (
      if tempest_fuzz_run "$name" "$seconds" >"$logs/$name.log" 2>&1; then echo 0; else echo $?; fi >"$logs/$name.rc"
    ) &
  done
  wait
  for name in "${names[@]}"; do
    if [ "$(cat "$logs/$name.rc")" = 0 ]; then
      echo "fuzz $name: $(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$name.log") inputs in $seconds s, no crash"
    else
      echo "fuzz $name: FAILED (log: $logs/$name.log)"
      tail -n 40 "$logs/$name.log"
      failed=1
    fi
  done
  return $failed
}

# True when the whole suite should also run under the sanitizers: always in CI, elsewhere when
# the machine has the cores to build it a second time without doubling the wait.
tempest_sanitizers_wanted() {
  [ -n "${CI:-}" ] || [ "$(nproc)" -ge 8 ]
}

# The fuzz harnesses' clang build costs two minutes of a two-core machine: it runs in CI and
# where there are 4 cores or more.
tempest_fuzz_wanted() {
  [ -n "${CI:-}" ] || [ "$(nproc)" -ge 4 ]
}

# Configures (once) and builds the program and the tests in build-asan/ (Debug, ASan, UBSan).
tempest_sanitized_build() {
  local dir="$TEMPEST_ROOT/build-asan"
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$TEMPEST_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTEMPEST_SANITIZE=ON >/dev/null || return 1
  fi
  cmake --build "$dir" --target tempest tempest_tests
}

# Runs the suite of build-asan/; any sanitizer report fails its test. Leaks inside third-party
# libraries are suppressed by name (tools/lsan.supp). Mesa unloads its GL driver before the
# leak check at exit, which leaves the driver's memory nameless ("<unknown module>") and so
# beyond any suppression: the driver is preloaded, so it stays mapped and its memory reachable.
tempest_sanitized_suite() {
  local preload="" f
  for f in /usr/lib/*/dri/swrast_dri.so; do [ -e "$f" ] && preload="$f"; done
  (
    cd "$TEMPEST_ROOT/build-asan" &&
      LD_PRELOAD="$preload" \
      ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0" \
      UBSAN_OPTIONS="print_stacktrace=1" \
      LSAN_OPTIONS="suppressions=$TEMPEST_ROOT/tools/lsan.supp" \
      ctest --output-on-failure -j "$(nproc)" -E 'ASanitizerBuildReachesTheSameHashes'
  )
}
