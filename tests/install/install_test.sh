#!/usr/bin/env bash
# Installs the built game into a scratch prefix, checks what the desktop reads, moves the tree, and starts the game the
# way the menu entry does, from another folder, on a display. Then it hides the assets, and empties them: one line names
# the folder. With a Debian package, it does the same with the tree that dpkg installs, its programs in games/.
# Usage: install_test.sh BUILD_FOLDER [PACKAGE]
set -euo pipefail

build=$(realpath "$1")
package=${2:+$(realpath "$2")}
scratch=$(mktemp -d)
page=
trap '[[ ! -e $scratch/page ]] || mv "$scratch/page" "$page"; rm -rf "$scratch"' EXIT
id=com.halvex.trellway

fail() {
  echo "install_test: $1" >&2
  exit 1
}

# Starts both programs of the tree at PREFIX with their asset folder in the given STATE: each says the REASON in one line.
expect_one_line() {
  for program in trellway trellway-server; do
    status=0
    "$program" >"$scratch/out" 2>"$scratch/error" || status=$?
    message=$(cat "$scratch/error")
    ((status == 1)) || fail "$program with its assets $2 ended with status $status"
    [[ $message == "$program: cannot read the game's files in $1/share/trellway: $3" ]] ||
      fail "$program with its assets $2 said: $message"
  done
}

# Checks the tree at PREFIX, whose programs are in PREFIX/PROGRAMS, and starts it in a home of its own.
check_tree() (
  prefix=$1
  programs=$2
  for file in "$programs/trellway" "$programs/trellway-server" share/trellway/art/sprites.tsv share/trellway/seed/levels \
    share/trellway/art/icon.png share/trellway/fonts/main.ttf share/trellway/fonts/fallback.ttc \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/22x22/apps/$id.png \
    share/icons/hicolor/24x24/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
    share/man/man6/trellway.6.gz share/man/man6/trellway-server.6.gz \
    share/doc/trellway/copyright share/doc/trellway/changelog.gz; do
    [[ -e $prefix/$file ]] || fail "$file was not installed"
  done
  [[ -e $prefix/$programs/trellway-drive ]] && fail "the driver was installed"
  desktop-file-validate "$prefix/share/applications/$id.desktop"
  appstreamcli validate --no-net --no-color "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null

  home=$(mktemp -d "$scratch/home.XXXXXX")
  mkdir -p "$home/elsewhere"
  cd "$home/elsewhere"
  export HOME=$home XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home SDL_AUDIODRIVER=dummy
  export PATH=$prefix/$programs:$PATH
  read -r -a command < <(sed -n 's/^Exec=//p' "$prefix/share/applications/$id.desktop" | head -1)

  for program in trellway trellway-server; do
    "$program" --version | grep -qE "^$program [0-9.]+ \(build [0-9]+, [0-9a-f]+\)$" ||
      fail "$program --version said: $("$program" --version 2>&1)"
  done
  trellway-server --export "$home/export" >/dev/null || fail "the installed server cannot export its tables"
  [[ -n $(ls "$home/export") ]] || fail "the installed server exported nothing"

  # What an earlier version downloaded beside the save moves to the cache folder.
  mkdir -p "$XDG_DATA_HOME/trellway/Bundles"
  echo picture >"$XDG_DATA_HOME/trellway/kept.png"
  echo bundle >"$XDG_DATA_HOME/trellway/Bundles/kept"

  # A few seconds of the lobby, with the local server that the game starts by default, and the window's own icon.
  xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    bash -c '"$@" 2>"$0" & game=$!; sleep 4; kill -0 $game || exit 9
      xprop -id "$(xdotool search --name "^Trellway$" | head -1)" _NET_WM_ICON >"$0.icon" || exit 8
      kill -TERM $game; wait $game' \
    "$scratch/log" "${command[@]}" || fail "the installed game failed (status $?): $(cat "$scratch/log")"
  grep -qi 'failure\|error' "$scratch/log" && fail "the installed game logged: $(cat "$scratch/log")"
  grep -q 'Icon (64 x 64)' "$scratch/log.icon" || fail "the window has no icon: $(head -c 200 "$scratch/log.icon")"
  [[ -e $XDG_DATA_HOME/trellway/preferences.json ]] || fail "the installed game saved nothing"
  [[ -e $XDG_CACHE_HOME/trellway/TableVersion.txt ]] || fail "the installed game cached no tables"
  [[ $(cat "$XDG_CACHE_HOME/trellway/kept.png" "$XDG_CACHE_HOME/trellway/Bundles/kept") == $'picture\nbundle' ]] ||
    fail "the old caches did not reach the cache folder"
  for file in kept.png Bundles TableVersion.txt; do
    [[ -e $XDG_DATA_HOME/trellway/$file ]] && fail "the data folder still holds $file"
  done

  mv "$prefix/share/trellway" "$scratch/hidden"
  expect_one_line "$prefix" missing "No such file or directory"
  mkdir "$prefix/share/trellway"
  expect_one_line "$prefix" empty "it holds no buildversion.txt, which the build writes"
  rmdir "$prefix/share/trellway"
  mv "$scratch/hidden" "$prefix/share/trellway"
)

# An install that lacks a part of the build says what and writes nothing.
page=$build/manual/trellway.6.gz
mv "$page" "$scratch/page"
status=0
cmake --install "$build" --prefix "$scratch/partial" >/dev/null 2>"$scratch/error" || status=$?
mv "$scratch/page" "$page"
((status != 0)) || fail "an install without a manual page went ahead"
grep -q "lacks:" "$scratch/error" || fail "an install without a manual page said: $(cat "$scratch/error")"
[[ -e $scratch/partial ]] && fail "an install without a manual page wrote $(find "$scratch/partial" | head -3)"

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
mv "$scratch/installed" "$scratch/moved"
check_tree "$scratch/moved" bin
echo "install_test: the installed game starts from its menu entry"

if [[ -n $package ]]; then
  # Installed by dpkg into a root of its own, whose database lacks the packages that the game depends on.
  mkdir -p "$scratch/root/var/lib/dpkg/info" "$scratch/root/var/lib/dpkg/updates"
  touch "$scratch/root/var/lib/dpkg/status"
  dpkg --root="$scratch/root" --force-not-root --force-depends --log=/dev/null --install "$package" \
    >"$scratch/dpkg" 2>&1 || fail "dpkg cannot install the package: $(cat "$scratch/dpkg")"
  # The typefaces come from the packages that the game depends on, which are installed here.
  mkdir -p "$scratch/root/usr/share"
  ln -s /usr/share/fonts "$scratch/root/usr/share/fonts"
  find "$scratch/root" -type l -lname '/*' ! -path "$scratch/root/usr/share/fonts" | grep . &&
    fail "the package links outside itself"
  [[ -e $scratch/root/usr/bin ]] && fail "the package has programs outside /usr/games"
  check_tree "$scratch/root/usr" games
  echo "install_test: the packaged game starts from its menu entry"
fi
