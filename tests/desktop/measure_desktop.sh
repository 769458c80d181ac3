#!/usr/bin/env bash
# Measures the desktop program on a virtual display of its own, side by side with sdl-baseline (the
# least an SDL2 window costs): launch to the first frame; wakeups and processor time of the still
# home screen (music off, then on) and of the end of game at 1080 x 1920; resident memory after
# start and after REPLAYS games replayed by a script; the time from the last frame to the exit
# (also for quits in the first second); the frames of a card's turn at 540 x 960 and 1080 x 1920.
#   tests/desktop/measure_desktop.sh [PROGRAM] [RUNS] [REPLAYS]
# PROGRAM defaults to the release build (make release builds it, sdl-baseline beside it); RUNS
# (default 20) launches are timed; REPLAYS defaults to 1500. Needs Xvfb (scripts/install-deps.sh
# desktop). Audio goes to SDL's dummy device, whose thread wakes once a buffer as a sound card's
# would. Wakeups are the context switches of all the process's threads, processor time fields 14
# and 15 of /proc/PID/stat, both over SAMPLE_SECONDS (default 10; the processor time counts in
# clock ticks of 10 ms, so 10 s tells shares of 0.1% apart, 60 s of 0.017%). SECTIONS lists the
# parts to run (default "launch still quit memory turn"); TURNS (default 5) turns are timed at each
# size, for each SDL render driver of TURN_RENDERERS (default: the game's own choice). The turn
# needs xdotool (scripts/install-deps.sh desktop).
set -euo pipefail
cd "$(dirname "$0")/../.."
program=${1:-build/release/src/frontends/desktop/vantrel}
runs=${2:-20}
replays=${3:-1500}
window=${SAMPLE_SECONDS:-10}
turns=${TURNS:-5}
sections=" ${SECTIONS:-launch still quit memory turn} "
section() { [[ $sections == *" $1 "* ]]; }
baseline=$(dirname "$program")/sdl-baseline
[[ -x $program ]] || { echo "no program at $program: run make release first" >&2; exit 2; }
[[ -x $baseline ]] || { echo "no sdl-baseline beside $program: run make release first" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is missing: scripts/install-deps.sh desktop" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid="" game_pid="" server_pid=""
cleanup() {
  for pid in $game_pid $server_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, on the first free one of :90 to :99.
display=""
for n in $(seq 90 99); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
  # -noreset: a server that resets when its last client leaves refuses one that connects meanwhile.
  Xvfb ":$n" -noreset -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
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

run_game() {  # SETTINGS-FILE ARGS...: the game in the background; its pid in game_pid
  local settings=$1
  shift
  (exec env DISPLAY="$display" SDL_AUDIODRIVER=dummy "$program" --seed 1 --lang en --settings "$settings" \
    --version-url "$version_url" --probe-url "$probe_url" "$@" >"$work/out" 2>&1) &
  game_pid=$!
}
run_baseline() {
  (exec env DISPLAY="$display" "$baseline" "$@" >"$work/out" 2>&1) &
  game_pid=$!
}
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
main_switches() { awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }' /proc/"$1"/status; }
ticks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }
# LABEL SETTLE: wakeups a second (all threads, and the main thread), processor share over the window.
sample() {
  sleep "$2"
  local s0 m0 t0 s1 m1 t1
  s0=$(switches "$game_pid") m0=$(main_switches "$game_pid") t0=$(ticks "$game_pid")
  sleep "$window"
  s1=$(switches "$game_pid") m1=$(main_switches "$game_pid") t1=$(ticks "$game_pid")
  awk -v l="$1" -v s=$((s1 - s0)) -v m=$((m1 - m0)) -v t=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v th="$(ls /proc/"$game_pid"/task | wc -l)" -v w="$window" \
    'BEGIN { printf "%-44s %6.1f wakeups/s (main thread %5.1f, %d threads), %5.3f%% of a core\n", l, s / w, m / w, th, t * 100 / (hz * w) }'
}
# PID: SIGTERM, then SIGKILL if it is still there 3 s later. SDL2 can miss a SIGTERM that comes
# just as it goes to sleep (its handler sets a flag that it looked at before its poll); a program
# asleep waiting for events then never wakes. Says so, and returns non-zero, when that happened.
end_process() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 300); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.01; done
  echo "  (pid $1 still ran 3 s after SIGTERM: killed)" >&2
  kill -KILL "$1" 2>/dev/null || true
  return 1
}
stop() { end_process "$game_pid" || true; wait "$game_pid" 2>/dev/null || true; game_pid=""; }
rss() { awk '/VmRSS/ { r = $2 } /VmHWM/ { h = $2 } END { printf "%.1f MB (peak %.1f MB)", r / 1024, h / 1024 }' /proc/"$game_pid"/status; }

printf 'AudioSource_app=1\n' >"$work/music_off"
printf 'AudioSource_app=0\n' >"$work/music_on"
# The end of game of a three-player game; REPLAYS more games after it, each begun by "replay".
turn='tap button_flip_card\nwait 1\ntap button_left_card\nwait 5\n'
printf "tap NextScene_Play\nslide OnValueChanged 3\ntap NextScene_word\nwait 2\n$turn$turn${turn}wait 4\n" >"$work/end"
{ cat "$work/end"; for _ in $(seq "$replays"); do printf "tap replay\nwait 2\n$turn$turn${turn}wait 4\n"; done; echo 'visible replay'; } >"$work/replays"

if section launch; then
echo "== launch to first frame ($runs launches each, interleaved)"
game_times=() base_times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  shown=$(env DISPLAY="$display" SDL_AUDIODRIVER=dummy "$program" --seed 1 --lang en --settings "$work/music_off" \
    --version-url "$version_url" --probe-url "$probe_url" --timing --screenshot "$work/shot.png" 2>/dev/null | awk '$1 == "first-frame" { print $2 }')
  game_times+=($(( (shown - start) / 1000 )))
  start=$(date +%s%N)
  env DISPLAY="$display" "$baseline" --timing >"$work/base" 2>&1 &
  pid=$!
  for _ in $(seq 200); do grep -q first-frame "$work/base" && break; sleep 0.01; done
  end_process "$pid" || true
  wait "$pid" 2>/dev/null || true
  shown=$(awk '$1 == "first-frame" { print $2 }' "$work/base")
  base_times+=($(( (shown - start) / 1000 )))
done
summary() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "median %.1f ms, best %.1f ms, worst %.1f ms", v[int((NR + 1) / 2)] / 1000, v[1] / 1000, v[NR] / 1000 }'; }
echo "vantrel:      $(summary "${game_times[@]}")"
echo "sdl-baseline: $(summary "${base_times[@]}")"
fi

if section still; then
echo "== still and animated screens ($window s each)"
run_game "$work/music_off"; sample "home, music off, 540x960" 3; echo "  resident memory after start: $(rss)"; stop
run_game "$work/music_on"; sample "home, music on, 540x960" 3; stop
run_baseline; sample "sdl-baseline waiting for events, 540x960" 2; stop
run_game "$work/music_off" --script "$work/end" --size 1080x1920; sample "end of game, music off, 1080x1920" 8; stop
run_baseline --redraw --size 1080x1920; sample "sdl-baseline redrawn at 60 Hz, 1080x1920" 2; stop
fi

if section quit; then
echo "== quitting: last frame to exit (SIGTERM, which SDL makes a quit), $runs runs each"
# The last-frame line of $work/out against the time the process was reaped, in quit_us (not in a
# command substitution: only this shell can wait for its child).
# Not end_process: polling would add its own delay to the figure. A quit that SDL missed is
# noticed by a watchdog, started with the program (so that starting it is not in the figure),
# that kills it 3 s after the quit (the figure is then 3 s).
start_watchdog() {  # SECONDS until the quit
  (sleep "$(awk -v s="$1" 'BEGIN { print s + 3 }')"
   kill -KILL "$game_pid" 2>/dev/null && echo "  (a quit was missed: killed after 3 s)" >&2) &
  watchdog=$!
}
quit_time() {
  kill -TERM "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  local ended
  # The shell's own clock, in microseconds: starting `date` would add its own launch to the figure.
  ended=${EPOCHREALTIME/./}000
  kill "$watchdog" 2>/dev/null || true
  wait "$watchdog" 2>/dev/null || true
  quit_us=$(awk -v e="$ended" '$1 == "last-frame" { print int((e - $2) / 1000) }' "$work/out")
  [[ -n $quit_us ]] || quit_us=3000000  # no last frame: the quit was missed and the program killed
}
# Then quits in the first second, 0.45 to 0.72 s after the launch: music off, the audio device
# closes then (half a second after it opened, nothing sounding), and a quit must not wait for that.
for what in music_off music_on baseline early_music_off; do
  times=()
  for i in $(seq "$runs"); do
    if [[ $what == baseline ]]; then run_baseline --timing; else run_game "$work/${what#early_}" --timing; fi
    delay=1.5
    [[ $what == early_* ]] && delay=0.$((45 + i % 10 * 3))
    start_watchdog "$delay"
    sleep "$delay"
    quit_time
    times+=("$quit_us")
  done
  game_pid=""
  echo "$what: $(summary "${times[@]}")"
done
fi

if section memory; then
echo "== resident memory over $replays replays (540x960)"
# --debug: the games are counted by the log lines of their turns.
run_game "$work/music_off" --script "$work/replays" --debug
while kill -0 "$game_pid" 2>/dev/null && ! grep -q '^visible' "$work/out" 2>/dev/null; do sleep 1; done
sleep 1
games=$(grep -c '^log number_player' "$work/out" || true)
echo "after $replays replays ($((games / 3)) games reached their end): $(rss)"
stop
fi

# The card's turn as a player sees it: a script deals the first card and play goes on in real
# time; once the card has lain still for a second and a half, a click (xdotool, through the X
# server) turns it. --timing prints each frame of play as it is presented and how long drawing it
# took. The gaps between the frames of the turn (those presented within 0.5 s of the first after
# the click) against a display's 16.7 ms; sdl-baseline redraws its window whole 60 times a second
# at the same size. TURN_RENDERERS lists SDL render drivers to force (default: the game's choice).
turn_gaps() {  # FILE AFTER_NS: frames, gaps over 16.7 ms, over 20 ms, worst gap, mean gap, worst drawing
  awk -v after="$2" '$1 == "frame" && $2 > after { if (!t0) t0 = $2; if ($2 - t0 > 500000000 + 2000000) exit;
      n++; if (n > 1) { g = ($2 - last) / 1e6; sum += g; if (g > 16.7) over++; if (g > 20) late++; if (g > worst) worst = g }
      if ($3 / 1000 > draw) draw = $3 / 1000; last = $2 }
    END { printf "%d %d %d %.1f %.1f %.1f\n", n, over, late, worst, (n > 1 ? sum / (n - 1) : 0), draw }' "$1"
}
turn_report() {  # LABEL, then lines of turn_gaps
  awk -v l="$1" '{ n += $1; g += $1 - 1; over += $2; late += $3; if ($4 > worst) worst = $4; mean += $5; if ($6 > draw) draw = $6; runs++ }
    END { printf "%-34s %d runs: %.1f frames a turn, of %d gaps %d over 16.7 ms and %d over 20 ms, worst %.1f ms, mean %.1f ms (%.1f frames a second); worst drawing %.1f ms\n",
                 l, runs, n / runs, g, over, late, worst, mean / runs, 1000 * runs / mean, draw }'
}
if section turn; then
  command -v xdotool >/dev/null || { echo "the turn needs xdotool: scripts/install-deps.sh desktop" >&2; exit 2; }
  echo "== the card's turn, $turns turns each (frame gaps)"
  printf 'tap NextScene_Play\nwait 1\nslide OnValueChanged 3\ntap NextScene_word\nwait 2\n' >"$work/turn"
  for size in 540x960 1080x1920; do
    width=${size%x*}
    for renderer in ${TURN_RENDERERS:-default}; do
      lines=()
      for _ in $(seq "$turns"); do
        forced=()
        [[ $renderer == default ]] || forced=(SDL_RENDER_DRIVER="$renderer")
        (exec env DISPLAY="$display" SDL_AUDIODRIVER=dummy "${forced[@]}" "$program" --seed 1 --lang en \
          --settings "$work/music_off" --version-url "$version_url" --probe-url "$probe_url" --script "$work/turn" \
          --timing --size "$size" >"$work/out" 2>&1) &
        game_pid=$!
        for _ in $(seq 500); do grep -q '^frame' "$work/out" 2>/dev/null && break; sleep 0.02; done
        sleep 1.5
        clicked=$(date +%s%N)
        # The flip control covers the card, whose middle is at (540, 920) of the 1080 x 1920 layout.
        DISPLAY=$display xdotool search --name '^Vantrel$' mousemove --window %1 $((width / 2)) $((920 * width / 1080)) click 1
        sleep 1.5
        stop
        lines+=("$(turn_gaps "$work/out" "$clicked")")
      done
      printf '%s\n' "${lines[@]}" | turn_report "vantrel $size ($renderer)"
    done
    for baseline_renderer in software accelerated; do
      lines=()
      for _ in $(seq "$turns"); do
        extra=()
        [[ $baseline_renderer == software ]] || extra=(--accelerated)
        run_baseline --redraw --timing --size "$size" "${extra[@]}"
        sleep 1.5
        stop
        lines+=("$(turn_gaps "$work/out" 0)")
      done
      printf '%s\n' "${lines[@]}" | turn_report "sdl-baseline --redraw $size ($baseline_renderer)"
    done
  done
fi
