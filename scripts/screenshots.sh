#!/bin/sh
# Takes the README's screenshots with the desktop program under a virtual display, into
# docs/screenshots/ (or the folder given): each one a scripted stretch of play and --screenshot.
# Needs a debug build (cmake --preset debug && cmake --build build/debug) and Xvfb.
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/docs/screenshots}
build=${VANTREL_BUILD:-$top/build/debug}
game=$build/src/frontends/desktop/vantrel
driver=$build/src/frontends/headless/vantrel-headless
[ -x "$game" ] && [ -x "$driver" ] || { echo "screenshots: build first: cmake --build build/debug" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "screenshots: needs Xvfb (scripts/install-deps.sh desktop)" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)

# A display of our own, and a local server for the version file and the probe, so that the home
# screen shows no overlay. Both end with the script.
display=:$((70 + $$ % 20))
# -noreset: a server that resets when its last client leaves refuses one that connects meanwhile.
Xvfb "$display" -noreset -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
printf '1.1\n' >"$work/version"
port=$((18000 + $$ % 1000))
python3 -m http.server --bind 127.0.0.1 --directory "$work" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill $xvfb $server 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
address=http://127.0.0.1:$port/version

# shot NAME LANG SEED FIRST_SCENE SCRIPT [PROBE], each with settings of its own; PROBE: the
# connectivity probe's address (the local server by default)
shot() {
  printf '%b' "$5" >"$work/$1.txt"
  DISPLAY=$display SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME=$work/config-$1 \
    "$game" --lang "$2" --seed "$3" --scene "$4" --size 540x960 --version 1.1 \
    --version-url "$address" --probe-url "${6:-$address}" --script "$work/$1.txt" --screenshot "$out/$1.png" >/dev/null 2>"$work/$1.log" || { cat "$work/$1.log" >&2; exit 1; }
  echo "$out/$1.png"
}

# The first seed with which a game of three players gives player 1 the Vantrel's card (yes) or a
# word (no).
seed_where_first_is_vantrel() {
  for seed in $(seq 1 200); do
    if printf 'slide OnValueChanged 3\ntap NextScene_word\n' |
      "$driver" --seed "$seed" --scene Play - | grep -qx 'log Random_vantrel1'; then
      found=yes
    else
      found=no
    fi
    if [ "$found" = "$1" ]; then
      echo "$seed"
      return
    fi
  done
  echo 1
}

start='slide OnValueChanged 3\ntap NextScene_word\nwait 2\n'
card='tap button_flip_card\nwait 0.8\n'
pass='tap button_left_card\nwait 4.6\n'
vantrel=$(seed_where_first_is_vantrel yes)
word=$(seed_where_first_is_vantrel no)
shot home en "$word" Main 'wait 1.5\n'
shot players en 4 Play 'wait 1\nslide OnValueChanged 7\ntap VantrelsPlus\nwait 0.5\n'
shot card-turning en 4 Play "${start}tap button_flip_card\nwait 0.17\n"
shot card-word-german de "$word" Play "${start}${card}"
shot card-vantrel en "$vantrel" Play "${start}${card}"
shot card-own-word-arabic en "$word" Words "wait 1\ntype \"مرحبا\"\ntap AddWord\ntap UseOwnWords\ntap NextScene_Play\nwait 1\n${start}${card}"
shot pass-device-french fr 4 Play "${start}${card}tap button_left_card\nwait 1.5\n"
shot end-of-game-russian ru 4 Play "${start}${card}${pass}${card}${pass}${card}${pass}wait 1\n"
shot how-to-play-chinese zh 4 Information 'wait 6.5\n'
end="${start}${card}${pass}${card}${pass}${card}${pass}wait 1\n"
shot language-catalan en 4 Language 'wait 1\ntap Lang_ca\nwait 1\n'
shot own-words-german de 4 Words 'wait 1\ntype "Leuchtturm"\ntap AddWord\ntype "Zitronenbaum"\ntap AddWord\ntype "Fahrrad"\ntap AddWord\ntype "fahrrad"\ntap AddWord\ntap UseOwnWords\ntype "Stra"\nwait 1\n'
shot reveal-question-turkish tr 4 Play "${end}tap Reveal\nwait 1\n"
shot reveal-spanish es 4 Play "${end}tap Timer\nwait 0.6\ntap Reveal\nwait 0.6\ntap RevealConfirm\nwait 2.5\n"
shot timer-up-italian it 4 Play "${end}tap TimerMinus\ntap TimerMinus\ntap TimerMinus\ntap TimerMinus\ntap TimerMinus\ntap Timer\nwait 31\n"
# A probe that nothing answers: the no-connection overlay with its two answers.
shot no-connection-german de 4 Main 'wait 1.5\n' "http://127.0.0.1:9/"
# A hosted round: names typed in German, the vote of a game dealt by name in Chinese, the last
# guess in French, the scores in Spanish.
names='wait 1\ntype "Anna"\ntap AddName\ntype "Bartholomäus"\ntap AddName\ntype "Chen"\ntap AddName\ntype "Dilara"\ntap AddName\ntype "anna"\ntap AddName\ntap UseNames\nwait 1\n'
shot players-names-german de 4 Players "$names"
named="wait 1\ntype \"安娜\"\ntap AddName\ntype \"小明\"\ntap AddName\ntype \"Dilara\"\ntap AddName\ntype \"王芳\"\ntap AddName\ntap UseNames\ntap NextScene_Play\nwait 1\ntap NextScene_word\nwait 2\n${card}${pass}${card}${pass}${card}${pass}${card}${pass}wait 1\n"
shot vote-chinese zh 4 Players "${named}tap Vote\nwait 0.6\ntap VoteFor_2\ntap VoteConfirm\nwait 0.6\n"
shot last-guess-french fr "$vantrel" Play "${end}tap Vote\nwait 0.6\ntap VoteFor_1\ntap VoteConfirm\nwait 0.6\n"
shot scores-spanish es "$vantrel" Play "${end}tap Vote\nwait 0.6\ntap VoteFor_1\ntap VoteConfirm\nwait 0.6\ntap guess_option_2\nwait 0.6\ntap VoteClose\ntap Scores\nwait 1\n"
