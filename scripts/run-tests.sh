#!/usr/bin/env bash
# Builds and runs every test: the debug build, then the address+undefined sanitizer build.
# Ends with the test runner's closing line for each stage; exits non-zero on any failure.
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
  local closing
  closing=$(grep -E 'tests passed|tests failed' "$log" | tail -1)
  summary+=("$name: ${closing:-no tests ran}")
  [[ $rc -eq 0 && -n "$closing" ]] || status=1
  rm -f "$log"
}

scripts/install-deps.sh build || exit 1
stage "debug" debug
stage "sanitizers" asan

echo
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
