#!/usr/bin/env bash
# The real game on a display: minimising the window pauses it, restoring it resumes it, and Escape is the back key:
# it closes the popup on top, and in the lobby with nothing to promote it leaves the game.
# Usage: pause_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
source "$(dirname "$0")/common.sh"

# With no daily spin, the settings popup is the only one in the lobby.
layout=$(printf 'settle\nui\ntap ButtonOption\nsettle\nui\n' |
  "$bin/trellway-drive" "${options[@]}" --server off --data-dir "$data" --pref "$no_daily_spin")

session_start() { grep -oP '"SessionStartDateTime": "\K[^"]*' "$saved"; }

# A game that runs draws 50 frames a second; a paused one only looks now and then whether it is back.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
ticks_in_a_second() {
  local before
  before=$(cpu_ticks)
  sleep 1
  echo $(($(cpu_ticks) - before))
}
is_idle() { (($(ticks_in_a_second) < 5)); }
# On a loaded machine a running game may get little of a core now and then, so it has a few tries to show it runs.
is_running() {
  for _ in {1..10}; do
    (($(ticks_in_a_second) >= 5)) && return 0
  done
  return 1
}

start_game
await switch_music_off  # Which also shows that the settings popup is open.
started=$(session_start)
is_running || fail "the game was idle before it was minimised"

# What a window manager does to a window that it minimises: it unmaps it, and maps it again to restore it.
xdotool windowunmap --sync "$window"
await is_idle
xdotool windowmap --sync "$window"
xdotool windowfocus --sync "$window"
is_running || fail "the game stayed idle after it was restored"

xdotool key Escape
sleep 1
kill -0 "$game" 2>/dev/null || fail "Escape over the settings popup left the game"
xdotool key Escape
has_ended || fail "Escape in the lobby did not leave the game"
wait "$game" || fail "leaving by Escape ended it with status $?"
game=

[[ $(session_start) != "$started" ]] || fail "restoring the window did not resume the session"
grep -q SessionEndDateTime "$saved" || fail "leaving did not save the preferences"
