#!/usr/bin/env bash
# The real game on a display, played with the mouse from the lobby to a win that is saved.
# Usage: play_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
source "$(dirname "$0")/common.sh"

# A headless run fetches the tables of ./seed into the player's cache: no tutorial, and a first level of one row,
# red red green red, which its one move wins.
mkdir "$data/assets"
ln -s "$(realpath "$bin/../assets")"/* "$data/assets"
rm "$data/assets/seed"
cp -r "$(dirname "$0")/seed" "$data/assets"
echo "{\"assetDir\": \"$data/assets\"}" >"$data/seeded.json"
"$bin/trellway-drive" "${options[@]}" --settings "$data/seeded.json" --data-dir "$data" --pref "$no_daily_spin" \
  <<<settle >/dev/null

# With no server, like the game below: a promotion's banner would move the level balls.
layout=$(printf 'settle\nui\ntap 1\nsettle\nui\nplay 1\nwhere 6 4\nwhere 5 4\n' |
  "$bin/trellway-drive" "${options[@]}" --server off --data-dir "$data")

has_won() { grep -qs '"LocalGid": 2' "$saved"; }

read -r -d '' redX redY greenX greenY < <(grep -oP '"point":\[\K[^]]*' <<<"$layout" | awk -F, '{ printf "%d %d\n", $1, $2 }') || true

swap() {
  point_at "$redX" "$redY"
  xdotool mousedown 1 sleep 0.3
  point_at "$greenX" "$greenY"
  xdotool sleep 0.3 mouseup 1
}

# Each step does nothing on any screen but its own, so a slow machine only needs more rounds.
play() {
  click 1
  sleep 0.7
  click ButtonPlay
  sleep 0.7
  swap
  has_won
}

has_won && fail "the level was won before it was played"
start_game
await play
quit_game

state=$(printf 'settle\nstate\n' | "$bin/trellway-drive" "${options[@]}" --server off --data-dir "$data")
[[ $state == *'"level":2'* ]] || fail "the win did not outlive the run: $state"
