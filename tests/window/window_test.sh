#!/usr/bin/env bash
# The real game on a display: clicks reach it through a resized, letterboxed window, and SIGTERM ends it cleanly.
# Usage: window_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail

source "$(dirname "$0")/common.sh"

layout=$(printf 'settle\nui\ntap ButtonOption\nsettle\nui\n' | "$bin/trellway-drive" "${options[@]}" --server off --pref "$no_daily_spin")

refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/trellway" "${options[@]}" --server off --data-dir "$data/unused" 2>&1) &&
  fail "it started with no display"
[[ $refusal == *"no display"* ]] || fail "with no display it said: $refusal"

start_game
await switch_music_off

grep -q SessionEndDateTime "$saved" && fail "the session ended too early"
quit_game
grep -q SessionEndDateTime "$saved" || fail "quitting did not save the preferences"
