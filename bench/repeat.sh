#!/usr/bin/env bash
# Runs vantrel-bench several times in a row and prints, per benchmark, the figure of each run (the
# ratio of the fastest batches) and their spread: the distance between the lowest and the highest
# in percent of their median. Ends non-zero when a run fails.
#   bench/repeat.sh [RUNS] [PROGRAM] [-- OPTIONS...]
# RUNS defaults to 5; PROGRAM to the build of `make bench`; OPTIONS go to every run (default
# --benchmark_repetitions=5, as `make bench`). Each run's whole output is kept in a directory that
# the script names at the end. Pin it to quiet processors, e.g. `taskset -c 12-14 bench/repeat.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
program=${2:-build/bench/bench/vantrel-bench}
shift $(($# < 2 ? $# : 2))
[[ ${1:-} == -- ]] && shift
options=("$@")
[[ ${#options[@]} -gt 0 ]] || options=(--benchmark_repetitions=5)
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number, not \"$runs\"" >&2; exit 2; }
[[ -x $program ]] || { echo "no benchmark program at $program: run make bench first" >&2; exit 2; }

out=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-bench-runs.XXXXXX")
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  echo "run $run of $runs ..." >&2
  if ! "$program" "${options[@]}" >"$out/run$run.txt" 2>"$out/run$run.err"; then
    echo "run $run failed; its output is in $out/run$run.txt and .err" >&2
    exit 1
  fi
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# The reporter's ratio table: "| name | figure | figure is | best time | baseline | baseline's best | ..."
for run in $(seq "$runs"); do
  awk -v run="$run" -F' [|] ' '
    /^[|] benchmark [|] figure [|]/ { table = 1; next }
    table && /^[|]---/ { next }
    table && !/^[|]/ { table = 0 }
    table { sub(/^[|] /, "", $1); print $1 "\t" run "\t" $2 "\t" $4 "\t" $6 "\t" $3 }' "$out/run$run.txt"
done | awk -F'\t' -v runs="$runs" '
  !($1 in seen) { seen[$1] = 1; order[++n] = $1 }
  { ratio[$1, $2] = $3; if ($2 == 1) { time[$1] = $4; base[$1] = $5; kind[$1] = $6 } }
  END {
    printf "| benchmark | time (run 1) | baseline (run 1) | ratio, %d runs | spread | figure is |\n|---|---|---|---|---|---|\n", runs
    worst = 0
    for (i = 1; i <= n; ++i) {
      name = order[i]; line = ""; m = 0
      for (r = 1; r <= runs; ++r) {
        v = ratio[name, r]
        line = line (r > 1 ? " / " : "") (v == "" ? "-" : v)
        if (v != "") values[++m] = v + 0
      }
      # The median and the spread of the values found.
      for (a = 1; a <= m; ++a) for (b = a + 1; b <= m; ++b) if (values[b] < values[a]) { t = values[a]; values[a] = values[b]; values[b] = t }
      median = m % 2 ? values[(m + 1) / 2] : (values[m / 2] + values[m / 2 + 1]) / 2
      spread = median > 0 ? (values[m] - values[1]) * 100 / median : 0
      if (spread > worst) { worst = spread; widest = name }
      printf "| `%s` | %s | %s | %s | %.1f%% | %s |\n", name, time[name], base[name], line, spread, kind[name]
    }
    printf "\nwidest spread: %.1f%% (%s)\n", worst, widest
  }'
echo "each run's output: $out"
