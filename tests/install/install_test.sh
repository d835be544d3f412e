#!/usr/bin/env bash
# Installs the built game into a scratch prefix, checks what the desktop reads, moves the tree, and starts the game the
# way the menu entry does, from another folder, on a display. Then it hides the assets: one line names the folder.
# Usage: install_test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
id=com.halvex.trellway

fail() {
  echo "install_test: $1" >&2
  exit 1
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
prefix=$scratch/moved
mv "$scratch/installed" "$prefix"

for file in bin/trellway bin/trellway-server share/trellway/art/sprites.tsv share/trellway/seed/levels \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
  share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
  [[ -e $prefix/$file ]] || fail "$file was not installed"
done
[[ -e $prefix/bin/trellway-drive ]] && fail "the driver was installed"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null

home=$scratch/home
mkdir -p "$home/elsewhere"
cd "$home/elsewhere"
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home SDL_AUDIODRIVER=dummy PATH=$prefix/bin:$PATH
read -r -a command < <(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop")

trellway-server --export "$home/export" >/dev/null || fail "the installed server cannot export its tables"
[[ -n $(ls "$home/export") ]] || fail "the installed server exported nothing"

# A few seconds of the lobby, with the local server that the game starts by default.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  bash -c '"$@" 2>"$0" & game=$!; sleep 4; kill -0 $game || exit 9; kill -TERM $game; wait $game' \
  "$scratch/log" "${command[@]}" || fail "the installed game failed (status $?): $(cat "$scratch/log")"
grep -qi 'failure\|error' "$scratch/log" && fail "the installed game logged: $(cat "$scratch/log")"
[[ -e $XDG_DATA_HOME/trellway/preferences.json ]] || fail "the installed game saved nothing"

mv "$prefix/share/trellway" "$scratch/hidden"
for program in trellway trellway-server; do
  status=0
  "$program" >"$scratch/out" 2>"$scratch/error" || status=$?
  message=$(cat "$scratch/error")
  ((status == 1)) || fail "$program without its assets ended with status $status"
  [[ $message == "$program: cannot read the game's files in $prefix/share/trellway: No such file or directory" ]] ||
    fail "$program without its assets said: $message"
done
echo "install_test: the installed game starts from its menu entry"
