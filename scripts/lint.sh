#!/usr/bin/env bash
# Keeps the house style: every C++ source and header under src/ tests/ tools/ fuzz/ bench/ is
# formatted as .clang-format says, and clang-tidy (.clang-tidy) finds nothing in any source.
#   scripts/lint.sh [--fix] [FILE...]
#     --fix   formats the files in place first (then checks as usual)
#     FILE    only these files (default: all of them)
# LINT_JOBS sets the parallel jobs (default: the processors). clang-tidy reads the compile
# databases of three configured builds under build/lint/ (native, fuzz targets, web page; nothing
# is compiled) and remembers the sources it found clean (scripts/lint_tidy.py). Ends with one
# closing line; exits 1 on a finding, 2 on a bad command line.
set -uo pipefail
fix=0
only=()  # absolute paths: the script works from the top of the repository
for arg in "$@"; do
  case $arg in
    --fix) fix=1 ;;
    -h | --help) sed -n '2,10s/^# \{0,1\}//p' "$0"; exit 0 ;;
    -*) echo "lint: unknown option $arg (see scripts/lint.sh --help)" >&2; exit 2 ;;
    *) only+=("$(realpath -m -- "$arg")") ;;
  esac
done
cd "$(dirname "$0")/.."
jobs=${LINT_JOBS:-$(nproc)}
build=build/lint

# The configuration is written for clang-format and clang-tidy 14: another version formats
# differently. Debian 12 installs them as clang-format-14 and clang-tidy-14.
tool() {
  command -v "$1-14" || command -v "$1" || { echo "lint: $1 is missing (scripts/install-deps.sh lint)"; exit 1; }
}
clang_format=$(tool clang-format) || { echo "$clang_format"; exit 1; }
clang_tidy=$(tool clang-tidy) || { echo "$clang_tidy"; exit 1; }

# Every C++ file of the five folders: those git knows and new ones it does not ignore.
list=$(mktemp -d)
trap 'rm -rf "$list"' EXIT
dirs=(src tests tools fuzz bench)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files --cached --others --exclude-standard -- "${dirs[@]}"
else
  find "${dirs[@]}" -name node_modules -prune -o -type f -print
fi | grep -E '\.(cpp|h)$' | sort -u | while read -r f; do [[ -f $f ]] && echo "$f"; done >"$list/all"
if [[ ${#only[@]} -gt 0 ]]; then
  for f in "${only[@]}"; do
    rel=$(realpath -m --relative-to="$PWD" -- "$f")
    grep -qxF -- "$rel" "$list/all" || { echo "lint: $rel is not a C++ file under ${dirs[*]}" >&2; exit 2; }
    echo "$rel"
  done >"$list/files"
else
  cp "$list/all" "$list/files"
fi
grep -E '\.cpp$' "$list/all" >"$list/sources"
grep -E '\.h$' "$list/all" >"$list/headers"
count=$(wc -l <"$list/files")

# Formatting. Each check names its file on its own line, so that parallel checks cannot mix their
# output.
"$clang_format" --dump-config >/dev/null || { echo "lint: formatting: .clang-format cannot be read"; exit 1; }
if [[ $fix -eq 1 ]]; then
  echo "== lint: formatting $count files in place"
  xargs -r -a "$list/files" -d '\n' -P "$jobs" -n 16 "$clang_format" -i || { echo "lint: clang-format failed"; exit 1; }
fi
echo "== lint: formatting of $count files"
xargs -r -a "$list/files" -d '\n' -P "$jobs" -n 16 sh -c \
  'for f; do "$0" --dry-run -Werror -- "$f" >/dev/null 2>&1 || echo "$f"; done' "$clang_format" |
  sort >"$list/unformatted"
unformatted=$(wc -l <"$list/unformatted")
if [[ $unformatted -gt 0 ]]; then
  sed 's/^/not formatted: /' "$list/unformatted"
  echo "($unformatted files; clang-format --dry-run FILE shows where, scripts/lint.sh --fix formats them)"
  format_line="$unformatted of $count files not formatted"
else
  format_line="$count files formatted"
fi

# clang-tidy, through the compile databases of three configured builds.
echo "== lint: clang-tidy"
configure() {  # configure NAME CMAKE-ARGUMENTS...: writes build/lint/NAME/compile_commands.json
  local name=$1
  shift
  if ! "$@" -B "$build/$name" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$build/$name.log" 2>&1; then
    tail -15 "$build/$name.log"
    echo "lint: the $name build could not be configured (log: $build/$name.log)"
    return 1
  fi
}
mkdir -p "$build"
tidy_line=""
if ! configure native cmake -S . -DCMAKE_BUILD_TYPE=Debug -DVANTREL_TESTS=ON -DVANTREL_DESKTOP=ON \
       -DVANTREL_BENCHMARKS=ON; then
  tidy_line="the native build could not be configured"
elif ! command -v clang++ >/dev/null || ! configure fuzz cmake -S fuzz -DCMAKE_CXX_COMPILER=clang++; then
  tidy_line="the fuzz targets could not be configured (clang++: scripts/install-deps.sh fuzz)"
elif ! command -v emcmake >/dev/null ||
     ! configure web env NODE_PATH=/usr/share/nodejs emcmake cmake -S . -DCMAKE_BUILD_TYPE=MinSizeRel; then
  tidy_line="the web build could not be configured (Emscripten: scripts/install-deps.sh web)"
else
  only_args=()
  [[ ${#only[@]} -gt 0 ]] && only_args=(--only $(grep -E '\.cpp$' "$list/files"))
  python3 scripts/lint_tidy.py --build "$build" --tidy "$clang_tidy" --jobs "$jobs" \
    --emscripten-flags "$(em++ --cflags)" --sources "$list/sources" --headers "$list/headers" \
    "${only_args[@]}" | tee "$list/tidy"
  tidy_status=${PIPESTATUS[0]}
  tidy_line=$(grep -E '^clang-tidy: ' "$list/tidy" | tail -1)
  [[ $tidy_status -eq 0 ]] || tidy_line=${tidy_line:-"it did not finish (exit $tidy_status)"}
  [[ $tidy_status -eq 0 && -n $tidy_line ]] && tidy_ok=1
fi

echo "lint: formatting: $format_line; clang-tidy: ${tidy_line#clang-tidy: }"
[[ $unformatted -eq 0 && ${tidy_ok:-0} -eq 1 ]]
