#!/usr/bin/env bash
# The paste benchmark: the program against a bare QLineEdit window, each pasted into
# with xclip and xdotool under a private X server and openbox, one fresh process a row.
#   bench/paste/run.sh [build folder] [sizes in MiB ...]     (default: 1 16 64)
# Prints a Markdown table; a step that outlasts its limit shows as "> limit".
# PROGRAMS="dentaku" (or "QLineEdit") runs one side only, KINDS="zeros" (or "digits",
# "printable") one text only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build/release}" && pwd)
shift $(($# > 0 ? 1 : 0))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 16 64)
probe=$build/bench/paste/paste_probe
limit=900  # seconds any one step may take

. "$here/../../tests/e2e/x_session.sh" "$build/tests/e2e/form_table.txt" "$build/bench/paste/artifacts"
start_x_session
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

# The texts: random digits, random printable ASCII, or zeros; tr maps every byte value
# onto the alphabet (repeated past 256 characters, so the bias is below one in 25).
write_text() {  # <kind> <MiB> <file>
  local alphabet
  case $1 in
    digits) alphabet=$(printf '0123456789%.0s' {1..26}) ;;
    printable) alphabet=$(printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'{,,}) ;;
    zeros) alphabet=0 ;;
  esac
  head -c $(($2 << 20)) /dev/urandom | LC_ALL=C tr '\000-\377' "$alphabet" >"$3"
}
megabytes() { awk -v key="$2:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
# Median and maximum of the numbers on standard input.
median_max() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f / %.1f", v[int((NR + 1) / 2)], v[NR] }'; }
limited() { timeout "$limit" "$@" || echo "> $limit s"; }
seconds() { awk -v ms="$1" 'BEGIN { if (ms ~ /^[0-9.]+$/) printf "%.2f", ms / 1000; else print ms }'; }

# The slowest answer to editing keys: moves, a selection, typing and Backspace at the
# text's end and at its start (which leave it as it was); at most a minute.
editing_keys() {
  local key slowest=0 ms start=$SECONDS
  for key in End Left shift+Left shift+Right 5 BackSpace Home 5 BackSpace End; do
    [ $((SECONDS - start)) -lt 60 ] || { echo "> $slowest"; return; }
    ms=$(limited "$probe" settle "$main" -- xdotool key --clearmodifiers "$key")
    [[ $ms =~ ^[0-9]+$ ]] || { echo "$ms"; return; }
    [ "$ms" -le "$slowest" ] || slowest=$ms
  done
  echo "$slowest"
}

# One row: paste, watch the window while the text sits there, press "+", clear.
measure() {  # <name> <executable> <box caption> <kind> <MiB>
  local name=$1 kind=$4 size=$5
  title=$3
  start_program "$2"
  "$probe" settle "$main" -- true >/dev/null
  local before floor paste latency keys answer peak after
  click Edit1
  floor=$(editing_keys)  # on "0": what starting xdotool and the round trips cost
  before=$(megabytes "$app" VmRSS)
  xclip -selection clipboard <"$work/$kind-$size" 2>/dev/null
  click Edit1 && xdotool key --clearmodifiers ctrl+a
  echo 5 >"/proc/$app/clear_refs"  # the peak counts from here
  paste=$(limited "$probe" settle "$main" -- xdotool key --clearmodifiers ctrl+v)
  latency=$(limited "$probe" ping "$main" 20 100 60 | median_max)
  keys=$(editing_keys)
  local result=false  # the calculator shows the result 0 for zeros; everything else, a box
  [ "$kind" != zeros ] || [ "$name" != dentaku ] || result=true
  if $result; then
    answer=$(limited "$probe" settle "$main" -- xdotool mousemove --window "$main" ${at[+]} click 1)
  else
    answer=$(limited "$probe" appears "$title" -- xdotool mousemove --window "$main" ${at[+]} click 1)
  fi
  peak=$(megabytes "$app" VmHWM)
  if $result; then
    expect_entry 0 "$size MiB of zeros +"
  else
    dismiss_box Return "$name $kind $size MiB"
  fi
  click クリア
  limited "$probe" settle "$main" -- true >/dev/null
  after=$(megabytes "$app" VmRSS)
  kill "$app" && wait "$app" 2>/dev/null || true
  printf '| %s | %s | %s MiB | %s | %s | %s | %s | %s | %s | %s |\n' "$name" "$kind" "$size" \
    "$(seconds "$paste")" "$latency" "$keys / $floor" "$(seconds "$answer")" "$peak" "$before" "$after"
}

echo "| program | text | size | paste s | latency ms (median / max) | editing keys ms (max; held / on \"0\") | \"+\" to box (zeros: to result) s | peak MiB | before MiB | after クリア MiB |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for size in "${sizes[@]}"; do
  for kind in digits printable; do write_text "$kind" "$size" "$work/$kind-$size"; done
  [ "$size" != 64 ] || write_text zeros 64 "$work/zeros-64"
  for kind in ${KINDS:-digits printable zeros}; do
    [ -e "$work/$kind-$size" ] || continue
    for program in ${PROGRAMS:-dentaku QLineEdit}; do
      case $program in
        dentaku) measure dentaku "$build/app/dentaku" dentaku "$kind" "$size" ;;
        QLineEdit) measure QLineEdit "$build/bench/startup/bare_window" bare "$kind" "$size" ;;
      esac
    done
  done
  rm -f "$work"/*-"$size"
done
