#!/usr/bin/env bash
# Ends the game with SIGKILL at each fsync, fdatasync and rename in turn while it buys a bundle and while it opens the
# gift boxes of a bonus level, starts it twice more on the folder that was left, and checks that every purchase and
# reward is there once or not at all: the balances after the restarts must be ones that the run without a kill passed
# through, and the same after both restarts.
# Usage: kill_test.sh BIN_FOLDER [--jobs N]   (N kills at a time, 4 unless given)
set -uo pipefail

bin=$(realpath "$1")
jobs=4
[[ ${2:-} == --jobs ]] && jobs=$3
scratch=$(mktemp -d)
trap '[[ -n ${KEEP:-} ]] || rm -rf "$scratch"' EXIT

fail() {
  echo "kill_test: $1" >&2
  exit 1
}
command -v strace >/dev/null || fail "strace is not installed"

# What a purchase or a reward changes: coins, boosters and the count of payments.
balances() {
  local coins boosters pays
  coins=$(grep -o '"coins":[0-9-]*' <<<"$1" | tail -1)
  boosters=$(grep -o '"boosters":\[[0-9,-]*\]' <<<"$1" | tail -1)
  pays=$(grep -o '"value":[0-9-]*\|"value":null' <<<"$1" | tail -1)
  echo "$coins $boosters $pays"
}

# Prints the balances at each "state" of the commands, each followed by the payment count.
checkpoints() {
  local folder=$1 options=$2 commands=$3 output line last
  output=$(printf '%b' "$commands" | "$bin/trellway-drive" --data-dir "$folder" $options 2>/dev/null)
  while IFS= read -r line; do
    [[ $line == *'"scene":'* ]] && last=$line
    [[ $line == *'"value":'* ]] && balances "$last"$'\n'"$line"
  done <<<"$output"
}

# The balances after a start on the folder, once the store has handed over what it kept. A purchase that the store
# still keeps then was paid for and never handed over.
restarted() {
  local output
  output=$(printf 'settle\nstate\npref P_Count\n' | "$bin/trellway-drive" --data-dir "$1" --seed 5 2>>"$1.log")
  if [[ $output != *'"errors":0'* ]]; then
    echo "a start that counted failures"
  elif [[ -e $1/store_standin.json ]] && ! grep -qF '"unfinished":[]' "$1/store_standin.json"; then
    echo "a purchase that the store kept and never handed over"
  else
    balances "$output"
  fi
}

# One kill: at the nth call of that kind in any thread. Prints "done" when the run ended before it.
kill_once() {
  local scenario=$1 call=$2 n=$3 folder="$scratch/$1-$2-$3" first second commands
  commands=$(<"$scratch/$scenario.commands")
  cp -a "$scratch/$scenario-start" "$folder"
  printf '%b' "$commands" |
    strace -f -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$n" \
      "$bin/trellway-drive" --data-dir "$folder" --seed 5 >/dev/null 2>"$folder.log"
  local status=$?
  if ((status != 137)); then
    echo done >"$folder.result"
    return
  fi
  first=$(restarted "$folder")
  second=$(restarted "$folder")
  if ! grep -qxF "$first" "$scratch/$scenario.valid"; then
    echo "$scenario, killed at $call $n: $first is not a state of the run without a kill" >"$folder.result"
  elif [[ $first != "$second" ]]; then
    echo "$scenario, killed at $call $n: $first, then $second after one more start" >"$folder.result"
  else
    echo ok >"$folder.result"
  fi
  rm -rf "$folder"
}

# The save that the options prepare is written once, beforehand, so that every run and restart starts from it.
scenario() {
  local name=$1 options=$2 commands=$3
  echo "$commands" >"$scratch/$name.commands"
  printf 'settle\n' | "$bin/trellway-drive" --data-dir "$scratch/$name-start" $options >/dev/null 2>&1 ||
    fail "$name: the game does not start"
  cp -a "$scratch/$name-start" "$scratch/$name-base"
  checkpoints "$scratch/$name-base" "--seed 5" "$commands" >"$scratch/$name.valid"
  (($(wc -l <"$scratch/$name.valid") > 2)) || fail "$name: the run without a kill did not get through"
  local kills=0
  for call in fsync fdatasync rename; do
    local n=1 finished=0
    while ((!finished)); do
      for ((i = 0; i < jobs; i++)); do kill_once "$name" "$call" $((n + i)) 2>/dev/null & done
      wait
      for ((i = 0; i < jobs; i++)); do
        local result
        result=$(<"$scratch/$name-$call-$((n + i)).result")
        case $result in
          done) finished=1 ;;
          ok) kills=$((kills + 1)) ;;
          *) fail "$result" ;;
        esac
      done
      n=$((n + jobs))
    done
  done
  echo "kill_test: $name: nothing lost or granted twice in $kills kills"
}

opening=$'settle\nstate\npref P_Count\n'
scenario bundle "--seed 5" \
  "${opening}play 1\nbot\nstate\npref P_Count\ntap ButtonBuyBundle\nsettle\ntap SheetConfirm\nsettle\nstate\npref P_Count\n"
boxes="--seed 5 --pref CCC=10 --pref LocalGid=10"
scenario boxes "$boxes" \
  "${opening}play 10\nbot\nstate\npref P_Count\ntap 0\nwait 3\nstate\npref P_Count\ntap 1\nwait 3\nstate\npref P_Count\ntap 2\nwait 3\nstate\npref P_Count\n"
scenario open-all "$boxes" \
  "${opening}play 10\nbot\nstate\npref P_Count\ntap 0\nwait 3\nstate\npref P_Count\ntap ButtonOpenAll\nwait 3\nstate\npref P_Count\n"
