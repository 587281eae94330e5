#!/usr/bin/env bash
# The program's printed page under a user locale whose decimal mark is the
# comma (de_DE.UTF-8): the moment values on the page keep the '.'. The real
# program is started on a generated data set and driven as a user drives
# it, with the mouse and the keyboard (xdotool), on an X server of the
# test's own under openbox: the open dialog, the drawing window's popup,
# the moment diagram with values, the print dialog and its save dialog.
# The PDF it writes is read back with pdftotext; "Close" over the socket
# ends the program.
#   printed_page_under_locale.sh UNDER_WINDOW_MANAGER PROGRAM QORA_GEN QORA_SEND
# A missing tool skips the check (exit 77), and fails it where every tool
# is required (QORA_REQUIRE_TOOLS=1).
set -uo pipefail

if [ "${1:-}" != --on-display ]; then
  missing=()
  for tool in Xvfb:xvfb openbox:openbox xprop:x11-utils xwininfo:x11-utils xdotool:xdotool \
    pdftotext:poppler-utils; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=("${tool%%:*} (package ${tool#*:})")
  done
  locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' ||
    missing+=("the locale de_DE.UTF-8 (package locales, localedef -i de_DE -f UTF-8 de_DE.UTF-8)")
  if ((${#missing[@]})); then
    for m in "${missing[@]}"; do
      if [ "${QORA_REQUIRE_TOOLS:-}" = 1 ]; then
        echo "FAIL: $m is missing, and this run requires it (QORA_REQUIRE_TOOLS)" >&2
      else
        echo "SKIPPED: $m is missing: the printed page is not checked" >&2
      fi
    done
    [ "${QORA_REQUIRE_TOOLS:-}" = 1 ] && exit 1
    exit 77
  fi
  wm=$1
  shift
  exec bash "$wm" bash "$0" --on-display "$@"
fi

# On the X server of under_window_manager.sh from here on.
shift
program=$1 gen=$2 send=$3
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$pid" ]; then
    echo "windows shown:" >&2
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      echo "  $(xdotool getwindowname "$w" 2>/dev/null)" >&2
    done
  fi
  echo "the program said:" >&2
  cat "$work/program.log" >&2 2>/dev/null
  exit 1
}

# Waits until the program shows a window whose name matches the pattern
# (other than the window EXCEPT) and prints its id.
#   window PATTERN [EXCEPT]
window() {
  local deadline=$((SECONDS + 60)) id
  while ((SECONDS < deadline)); do
    for id in $(xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null); do
      [ "$id" != "${2:-}" ] && echo "$id" && return 0
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits until the program shows a menu (a window that the window manager
# does not frame) and prints its id.
menu() {
  local deadline=$((SECONDS + 60)) id
  while ((SECONDS < deadline)); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id" && return 0
    done
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Waits until the window is no longer shown.
gone() {
  local deadline=$((SECONDS + 60))
  while ((SECONDS < deadline)); do
    xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  return 1
}

# Makes the window the active one and types the keys into it.
keys() {
  local w=$1
  shift
  xdotool windowactivate --sync "$w" >/dev/null 2>&1 || return 1
  xdotool key "$@"
}

# A frame numbered from 101 with gaps, of odd size, with a long title; the
# program takes the data set from its settings as the package's input
# program leaves them.
mkdir -p "$work/data" "$work/app" "$work/config" "$work/run"
chmod 700 "$work/run"
"$gen" plt "$work/data/FRAME101.PLT" --numbering gaps --bays-x 3 --bays-y 1 --storeys 2 \
  --title "東京都中央区八丁堀三丁目事務所棟" >/dev/null || fail "qora-gen failed"
printf '[Calcurate Condition]\nDrawingType=3DResult\n\n[Data File]\n3DDataFileName=%s\n' \
  "$work/data\\FRAME101" >"$work/config/QoraWinVer5.0.ini"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" QORA_APP_FOLDER="$work/app"
unset QORA_TEST_NONINTERACTIVE
# No print server, so no printer: the page goes to a PDF file even on a
# machine that has one set up.
export CUPS_SERVER="$work/run/no-print-server"
LC_ALL=de_DE.UTF-8 "$program" >"$work/program.log" 2>&1 &
pid=$!

# The open dialog comes up on the drawing file of the settings: Return opens it.
open=$(window '^開く$') || fail "the open dialog did not appear"
keys "$open" Return
gone "$open" || fail "the open dialog did not close"
main=$(window '解析結果') || fail "the main window is not shown"
# Once the program answers, the data set is open and its first drawing
# window shown (an unknown command is accepted and ignored).
"$send" Ping >/dev/null 2>&1 || fail "the program does not answer on its socket"

# A right click on the drawing window (top left of the main window) opens
# its popup of drawing kinds; "モーメント図" is the 11th item for a
# static-analysis result.
xdotool windowactivate --sync "$main" >/dev/null 2>&1
xdotool mousemove --window "$main" 200 300 click 3
popup=$(menu) || fail "the drawing window's popup did not open"
xdotool key --repeat 11 Down
xdotool key Return
gone "$popup" || fail "the popup did not close"

# The dialog opens with the focus on "する" of "数値の出力": Space chooses
# it and Return confirms. The scale dialog follows; Return keeps the scale.
values=$(window '^モーメント図$') || fail "the moment diagram's dialog did not open"
keys "$values" space Return
scale=$(window 'モーメントのスケール変更') || fail "the scale dialog did not open"
keys "$scale" Return
gone "$scale" || fail "the scale dialog did not close"
gone "$values" || fail "the moment diagram's dialog did not close"

# File > 印刷: the print dialog has no default button; backwards from its
# first button come キャンセル and then Ｏ Ｋ. Without a printer the page goes
# to a PDF file: the save dialog opens on the data folder with the data
# set's name, and Return saves it there.
keys "$main" alt+f
menu >/dev/null || fail "the File menu did not open"
xdotool key p
print=$(window '^印刷$') || fail "the print dialog did not open"
keys "$print" shift+Tab shift+Tab space
save=$(window '^印刷$' "$print") || fail "the save dialog did not open"
keys "$save" Return
pdf="$work/data/FRAME101.pdf"
gone "$save" || fail "the save dialog did not close"
gone "$print" || fail "the print dialog did not close"
[ -s "$pdf" ] || fail "no page printed to $pdf"

# "Close" saves and ends the program.
"$send" Close || fail "Close was not taken"
for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on Close"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

# Every value on the page is written with the '.', none with a comma (a
# label along a member comes apart into pieces in pdftotext's text, so any
# piece of digits and marks that holds a comma counts).
text=$(pdftotext "$pdf" -) || fail "pdftotext cannot read $pdf"
commas=$(grep -E '^[-0-9., ]*,[-0-9., ]*$' <<<"$text")
decimals=$(grep -cxE -- '-?[0-9]+\.[0-9]+' <<<"$text")
[ -z "$commas" ] || fail "numbers with a decimal comma on the page: $(echo $commas)"
[ "$decimals" -ge 10 ] ||
  fail "only $decimals numbers with a decimal point on the page:"$'\n'"$text"
echo "ok: $decimals values with a decimal point on the printed page"
