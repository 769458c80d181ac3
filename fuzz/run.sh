#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one from its seed corpus for a bounded
# time, all at once. Ends with one closing line; exits non-zero when a target crashed or did not
# build. The inputs a run finds are kept in build/fuzz/work/TARGET, crashes in build/fuzz/crashes.
#   fuzz/run.sh [SECONDS]     seconds per target (default: FUZZ_SECONDS, else 60)
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-60}}
build=build/fuzz
targets=(number_parse settings_parse script_parse text_fit stored_rules)

if ! cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null ||
   ! cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1; then
  tail -20 "$build/build.log" 2>/dev/null
  echo "fuzz: the targets did not build"
  exit 1
fi

for t in "${targets[@]}"; do
  mkdir -p "$build/work/$t" "$build/crashes/$t"
  # New inputs go to the first folder (the work folder); the seed corpus in the repository is
  # only read. A single input running over ten seconds counts as a hang.
  ( "$build/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$t/" "$build/work/$t" "fuzz/corpus/$t" >"$build/$t.log" 2>&1
    echo $? >"$build/$t.rc" ) &
done
wait

status=0
total_runs=0
for t in "${targets[@]}"; do
  rc=$(cat "$build/$t.rc")
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/$t.log" | grep -o '[0-9]*$' | tail -1)
  corpus=$(find "$build/work/$t" -type f | wc -l)
  total_runs=$((total_runs + ${runs:-0}))
  if [[ $rc -eq 0 ]]; then
    echo "fuzz $t: ${runs:-0} runs, $corpus inputs in its work corpus, no crash"
  else
    status=1
    grep -E '^(==[0-9]+==ERROR|SUMMARY|[a-z ]+parse: |text fit: )' "$build/$t.log" | head -5
    echo "fuzz $t: FAILED (exit $rc); log $build/$t.log, input in $build/crashes/$t/"
  fi
done
if [[ $status -eq 0 ]]; then
  echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $total_runs runs, no crash"
else
  echo "fuzz: ${#targets[@]} targets, ${seconds} s each, a target failed"
fi
exit $status
