#!/usr/bin/env bash
# The level editor on a display: its close button ends it at once while nothing is edited, and over unsaved edits
# asks first, ending only on a yes.
# Usage: editor_close_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail
source "$(dirname "$0")/common.sh"

editor=(--editor "${options[@]}" --data-dir "$data")
layout=$(printf 'settle\nui\ntap TabSlot\nui\ntap J\nclick 332 472\nclose\nsettle\nui\n' | "$bin/trellway-drive" "${editor[@]}")

# The window becomes 800 by 450, half the design size.
start_editor() {
  SDL_AUDIODRIVER=dummy "$bin/trellway" "${editor[@]}" &
  game=$!
  window=$(xdotool search --sync --onlyvisible --name '^Trellway level editor$')
  xdotool windowsize --sync "$window" 800 450
  sleep 2  # Until every level is loaded.
}
point_at() {
  xdotool mousemove --window "$window" $(($1 / 2)) $((450 - $2 / 2))
}
close_window() { "$(dirname "$0")/close_window.py" "$window"; }

start_editor
close_window
has_ended || fail "the close button did not end an editor with nothing edited"
wait "$game" || fail "closing ended it with status $?"

start_editor
click TabSlot
sleep 0.5
click J
sleep 0.5
point_at 332 472
xdotool click 1
sleep 0.5
close_window
sleep 1
kill -0 "$game" 2>/dev/null || fail "the close button dropped unsaved edits without a question"
click ButtonOK
has_ended || fail "a yes did not end the editor"
wait "$game" || fail "the yes ended it with status $?"
game=
