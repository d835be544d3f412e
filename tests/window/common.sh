# What the window tests share. Source it with the folder of the programs as the first argument.

bin=$1
data=$(mktemp -d)
saved=$data/preferences.json
options=(--lang en --seed 1 --now 2026-06-15T12:00:00Z)
no_daily_spin="LastDailyBonus=06/17/2026 00:00:00"  # Its popup would cover the first lobby.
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

has_ended() {
  for _ in {1..200}; do
    kill -0 "$game" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# The window becomes 800 by 640: half size, with a bar of 220 on either side.
start_game() {
  SDL_AUDIODRIVER=dummy "$bin/trellway" "${options[@]}" --server off --data-dir "$data" &
  game=$!
  await test -e "$saved"
  window=$(xdotool search --sync --onlyvisible --name '^Trellway$')
  xdotool windowsize --sync "$window" 800 640
}

# Moves the pointer to a point in design units.
point_at() {
  xdotool mousemove --window "$window" $((220 + $1 / 2)) $((640 - $2 / 2))
}

# $layout holds the driver's answers to `ui`, so that the tests survive a new layout.
click() {
  local rect x y
  rect=$(grep -oP "\"name\":\"$1\".*?\"rect\":\[\K[^]]*" <<<"$layout") || fail "there is no widget $1"
  read -r x y < <(awk -F, '{ printf "%d %d\n", $1 + $3 / 2, $2 + $4 / 2; exit }' <<<"$rect")
  point_at "$x" "$y"
  xdotool click 1
}

# Opens the settings popup and switches the music off in it; $layout must hold both buttons.
switch_music_off() {
  click ButtonOption
  sleep 1
  click ToggleMusic
  for _ in {1..25}; do
    grep -qs '"SoundBGM": 0' "$saved" && return
    sleep 0.2
  done
  return 1
}

quit_game() {
  kill -TERM "$game"
  wait "$game" || fail "SIGTERM ended it with status $?"
  game=
}
