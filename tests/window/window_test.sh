#!/usr/bin/env bash
# The real game on a display: clicks reach it through a resized, letterboxed window, and SIGTERM ends it cleanly.
# Usage: window_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail

bin=$1
data=$(mktemp -d)
saved=$data/preferences.json
options=(--server off --lang en --seed 1 --now 2026-06-15T12:00:00Z)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

# Repeats a command until it succeeds, for as long as the game runs. CTest's time limit bounds it.
await() {
  until "$@"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before: $*"
    sleep 0.2
  done
}

# The driver says where the widgets are, so that this test survives a new layout.
layout=$(printf 'settle\nui\ntap ButtonOption\nsettle\nui\n' | "$bin/trellway-drive" "${options[@]}")

# The window is 800 by 640: half size, with a bar of 220 on either side.
click() {
  local rect
  rect=$(grep -oP "\"name\":\"$1\".*?\"rect\":\[\K[^]]*" <<<"$layout") || fail "there is no widget $1"
  read -r x y < <(awk -F, '{ printf "%d %d\n", 220 + ($1 + $3 / 2) / 2, 640 - ($2 + $4 / 2) / 2; exit }' <<<"$rect")
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

music_is_off() { grep -qs '"SoundBGM": 0' "$saved"; }

switch_music_off() {
  click ButtonOption
  sleep 1
  click ToggleMusic
  for _ in {1..25}; do
    music_is_off && return
    sleep 0.2
  done
  return 1
}

refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/trellway" "${options[@]}" --data-dir "$data/unused" 2>&1) &&
  fail "it started with no display"
[[ $refusal == *"no display"* ]] || fail "with no display it said: $refusal"

SDL_AUDIODRIVER=dummy "$bin/trellway" "${options[@]}" --data-dir "$data" &
game=$!
await test -e "$saved"
window=$(xdotool search --sync --onlyvisible --name '^Trellway$')
xdotool windowsize --sync "$window" 800 640
await switch_music_off

grep -q SessionEndDateTime "$saved" && fail "the session ended too early"
kill -TERM "$game"
wait "$game" || fail "SIGTERM ended it with status $?"
game=
grep -q SessionEndDateTime "$saved" || fail "quitting did not save the preferences"
