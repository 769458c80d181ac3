#!/usr/bin/env bash
# Measures the desktop program on a virtual display of its own: the time from launch to the first
# drawn frame, the processor time of the idle home screen, and the resident memory.
#   tests/desktop/measure_desktop.sh [PROGRAM] [RUNS]
# PROGRAM defaults to the release build (make release builds it); RUNS (default 20) launches are
# timed. Needs Xvfb (scripts/install-deps.sh desktop). Audio goes to SDL's dummy device, which
# mixes as a sound card would.
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/release/src/frontends/desktop/vantrel}
runs=${2:-20}
[[ -x $program ]] || { echo "no program at $program: run make release first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: scripts/install-deps.sh desktop" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid="" game_pid="" server_pid=""
cleanup() {
  for pid in $game_pid $server_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, on the first free one of :90 to :99.
display=""
for n in $(seq 90 99); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
  Xvfb ":$n" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$n ]] || ! kill -0 "$xvfb_pid" 2>/dev/null && break; sleep 0.05; done
  # Ours only when the display's lock names our server (another may have won the race).
  if [[ -e /tmp/.X11-unix/X$n ]] && [[ $(tr -d ' ' </tmp/.X$n-lock 2>/dev/null) == "$xvfb_pid" ]]; then
    display=":$n"
    break
  fi
  kill "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[[ -n $display ]] || { echo "no virtual display could be started" >&2; exit 1; }

# The version check answers from this machine when python3 is there (the home screen then shows
# no overlay); otherwise it fails at once and the overlay shows, which is idle all the same.
version_url=http://127.0.0.1:1/version probe_url=http://127.0.0.1:1/probe
if command -v python3 >/dev/null; then
  mkdir "$work/www" && printf '1.1' >"$work/www/version" && printf 'ok' >"$work/www/probe"
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  (cd "$work/www" && exec python3 -m http.server --bind 127.0.0.1 "$port" >/dev/null 2>&1) &
  server_pid=$!
  for _ in $(seq 100); do python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/probe')" 2>/dev/null && break; sleep 0.05; done
  version_url=http://127.0.0.1:$port/version probe_url=http://127.0.0.1:$port/probe
fi
run() {
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$program" --seed 1 --lang en --settings "$work/settings" \
    --version-url "$version_url" --probe-url "$probe_url" "$@"
}

# Launch to first frame: --timing prints the wall clock when the first frame is presented.
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  shown=$(run --timing --screenshot "$work/shot.png" 2>/dev/null | awk '$1 == "first-frame" { print $2 }')
  times+=($(( (shown - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( runs / 2 ))]} worst=${sorted[$(( runs - 1 ))]} best=${sorted[0]}
awk -v n="$runs" -v m="$median" -v b="$best" -v w="$worst" \
  'BEGIN { printf "launch to first frame (%d runs): median %.1f ms, best %.1f ms, worst %.1f ms\n", n, m / 1000, b / 1000, w / 1000 }'

# The idle home screen: processor time over 10 s once it has settled, and the memory.
# exec, so that $! is the game itself.
(exec env DISPLAY="$display" SDL_AUDIODRIVER=dummy "$program" --seed 1 --lang en --settings "$work/settings" \
  --version-url "$version_url" --probe-url "$probe_url" >/dev/null 2>&1) &
game_pid=$!
sleep 3
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t="$((after - before))" -v hz="$hz" 'BEGIN { printf "idle home screen: %.2f%% of one core over 10 s\n", t * 100 / (hz * 10) }'
awk '/VmRSS|VmHWM/ { printf "%s %.1f MB\n", ($1 == "VmRSS:" ? "resident memory:" : "peak resident memory:"), $2 / 1024 }' \
  "/proc/$game_pid/status"
