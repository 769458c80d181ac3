#!/usr/bin/env bash
# Builds and runs every test: the house style (formatting and clang-tidy), the debug build, then the
# address+undefined sanitizer build, the protections of the release programs, the monkey in the
# sanitizer build, the fuzzers, and the web page in Chromium, WebKit and Firefox. Ends with the
# closing line of each stage; exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
summary=()
status=0

stage() {  # stage NAME PRESET
  local name=$1 preset=$2 log
  log=$(mktemp)
  echo "== $name: configure and build"
  if ! cmake --preset "$preset" >/dev/null || ! cmake --build --preset "$preset" -j "$jobs"; then
    summary+=("$name: build failed")
    status=1
    return
  fi
  echo "== $name: tests"
  ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]}
  local closing failed again=""
  closing=$(grep -E 'tests passed|tests failed' "$log" | tail -1)
  # The names in ctest's closing list of failures ("	 198 - desktop.WindowTest.X (Failed)").
  failed=$(sed -n '/^The following tests FAILED:/,/^[^[:space:]]/p' "$log" | sed -nE 's/^[[:space:]]+[0-9]+ - (.+) \([^)]*\)$/\1/p')
  # The suite must pass at the first try. A test that failed is run once more on its own, only to
  # say whether it fails alone too: the stage fails either way, and the summary names each one.
  if [[ $rc -ne 0 && -n "$closing" && -n "$failed" ]]; then
    echo "== $name: the failed tests once more, on their own"
    ctest --preset "$preset" --rerun-failed 2>&1 | tee "$log"
    local test outcome named=()
    while IFS= read -r test; do
      outcome=$(grep -E "Test +#[0-9]+: $(printf '%s' "$test" | sed 's/[][\.*^$/]/\\&/g') \.+" "$log" | tail -1 |
                sed -nE 's/.*\.+ *(\*+)?([A-Za-z]+( [A-Za-z]+)*) +[0-9.]+ sec$/\2/p')
      case $outcome in
        Passed) named+=("$test (passed on its own)") ;;
        "") named+=("$test (not run again)") ;;
        *) named+=("$test (${outcome,,} again on its own)") ;;
      esac
    done <<<"$failed"
    local joined
    joined=$(printf '%s, ' "${named[@]}")
    again="; failed at the first try: ${joined%, }"
  fi
  summary+=("$name: ${closing:-no tests ran}$again")
  [[ $rc -eq 0 && -n "$closing" ]] || status=1
  rm -f "$log"
}

# run_closing NAME PATTERN COMMAND...: runs a tool that ends with a closing line of its own,
# shows its output, and puts that line (the last matching PATTERN) into the summary.
run_closing() {
  local name=$1 pattern=$2 log rc closing
  shift 2
  log=$(mktemp)
  "$@" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  closing=$(grep -E "$pattern" "$log" | tail -1)
  summary+=("${closing:-$name: ended without its closing line (exit $rc)}")
  [[ $rc -eq 0 ]] || status=1
  rm -f "$log"
}

# The release programs, read back for the protections of cmake/hardening.cmake. Only the two
# programs are built: the tests run in the other stages.
hardening_stage() {
  local release=build/release/src/frontends
  echo "== hardening: the release programs"
  if ! cmake --preset release >/dev/null || ! cmake --build --preset release -j "$jobs" --target vantrel vantrel-headless >/dev/null; then
    summary+=("hardening: build failed")
    status=1
    return
  fi
  run_closing hardening '^hardening: ' scripts/check-hardening.sh --objects build/release \
    "$release/desktop/vantrel" "$release/headless/vantrel-headless"
}

# The house style: every source formatted as .clang-format says and no clang-tidy finding
# (scripts/lint.sh, which reads the compile commands of the native, fuzz and web builds).
lint_stage() {
  echo "== lint: formatting and clang-tidy"
  if ! scripts/install-deps.sh lint web; then
    summary+=("lint: clang-format, clang-tidy or Emscripten could not be installed")
    status=1
    return
  fi
  run_closing lint '^lint: ' env LINT_JOBS="$jobs" scripts/lint.sh
}

# The monkey: a seeded stream of random events on the real scenes, in the sanitizer build, with
# the game's invariants checked after each. MONKEY_SEED and MONKEY_EVENTS change the run.
monkey_stage() {
  local monkey=build/asan/tools/monkey/vantrel-monkey
  if [[ " ${summary[*]} " == *"sanitizers: build failed"* || ! -x $monkey ]]; then
    summary+=("monkey: not run, the sanitizer build failed")
    status=1
    return
  fi
  echo "== monkey: ${MONKEY_EVENTS:-100000} events under the sanitizers"
  run_closing monkey '^monkey: seed' "$monkey" --events "${MONKEY_EVENTS:-100000}" --seed "${MONKEY_SEED:-1}"
}

# The fuzzers, built with clang, each for FUZZ_SECONDS (a minute) from its seed corpus.
fuzz_stage() {
  echo "== fuzz: the parsers and the text fitting, ${FUZZ_SECONDS:-60} s each"
  if ! scripts/install-deps.sh fuzz; then
    summary+=("fuzz: clang could not be installed")
    status=1
    return
  fi
  run_closing fuzz '^fuzz: ' fuzz/run.sh "${FUZZ_SECONDS:-60}"
}

# The web page: built with Emscripten, then played end to end in Debian's Chromium through
# playwright-core, and its main paths in WebKitGTK and Firefox ESR too (tests/web/engines/; npm ci
# brings the clients when they are missing; VANTREL_ENGINES picks engines). The test files run
# one at a time: they wait on the game's own clock. A test an engine cannot run is skipped with
# its reason, and counted.
web_stage() {
  local log rc passed failed skipped
  echo "== web: the page in Chromium, WebKit and Firefox"
  if ! scripts/install-deps.sh web browser; then
    summary+=("web: Emscripten or the browsers could not be installed")
    status=1
    return
  fi
  if ! make --no-print-directory web; then
    summary+=("web: build failed")
    status=1
    return
  fi
  local module missing=""
  for module in playwright-core puppeteer-core axe-core; do
    [[ -d tests/web/node_modules/$module ]] || missing=yes
  done
  if [[ -n $missing ]] && ! (cd tests/web && npm ci --no-audit --no-fund); then
    summary+=("web: npm ci failed")
    status=1
    return
  fi
  log=$(mktemp)
  (cd tests/web && node --test --test-concurrency=1) 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  passed=$(grep -E '^# pass [0-9]+$' "$log" | tail -1 | grep -oE '[0-9]+')
  failed=$(grep -E '^# fail [0-9]+$' "$log" | tail -1 | grep -oE '[0-9]+')
  skipped=$(grep -E '^# skipped [0-9]+$' "$log" | tail -1 | grep -oE '[0-9]+')
  if [[ -n $passed && -n $failed ]]; then
    summary+=("web: $passed passed, $failed failed, ${skipped:-0} skipped")
  else
    summary+=("web: ended without its closing line (exit $rc)")
  fi
  [[ $rc -eq 0 && -n $passed && $passed -gt 0 ]] || status=1
  rm -f "$log"
}

# The presets build the desktop program: its tests need SDL2, the font and Xvfb; the number
# parser is tested under a locale with a decimal comma.
scripts/install-deps.sh build desktop locale || exit 1
lint_stage
stage "debug" debug
stage "sanitizers" asan
hardening_stage
monkey_stage
fuzz_stage
web_stage

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
