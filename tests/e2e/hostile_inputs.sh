#!/usr/bin/env bash
# The real program handed files no one should hand it: a store of random bytes with NUL bytes, a
# folder named like the store, a loop of symbolic links, a link to a store elsewhere, 200 MB
# without a line break, five million empty lines, and a settings file of absurd values. Each
# time it must start, say what it cannot use (its message boxes are counted and answered), open
# its window on the screen, take typing and close when asked, and leave the files as they were.
# Usage: hostile_inputs.sh path/to/pindrel. Exits 77 (skipped) when a tool is missing.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"

# Starts the program in folder $1, answers its message boxes, and checks its window: on the
# screen, responsive to typing and to a close. Sets result: how many messages it showed and the
# milliseconds until the window was shown.
run_program() {
  local prog=$1 app window="" started
  local -A boxes=()
  started=$(date +%s%N)
  "$prog/pindrel" >"$prog.log" 2>&1 </dev/null &
  app=$!
  keep "$app"
  for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || fail "$prog: the program ended: $(cat "$prog.log")"
    # A message box is titled with the program's name alone.
    local box
    box=$(xdotool search --onlyvisible --name '^Pindrel 1\.03$' 2>/dev/null | head -n1 || true)
    if [ -n "$box" ]; then
      boxes[$box]=1
      xdotool windowactivate --sync "$box" 2>/dev/null || true
      xdotool key Return
      for _ in $(seq 30); do
        xdotool search --onlyvisible --name '^Pindrel 1\.03$' 2>/dev/null | grep -qx "$box" || break
        sleep 0.1
      done
      continue
    fi
    window=$(xdotool search --onlyvisible --name '^Pindrel 1\.03 ' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$prog: no window appeared"
  local shown_ms=$((($(date +%s%N) - started) / 1000000))

  # On the screen with its frame (the title bar the window manager adds). The frame is known
  # only once the window is framed, and the program fits it a moment after it is shown.
  local fits=0 X Y WIDTH HEIGHT left right top bottom
  for _ in $(seq 30); do
    read -r X Y WIDTH HEIGHT < <(xwininfo -id "$window" | awk '
      /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
      /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')
    read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',' \
      | awk '/=/ { print $3, $4, $5, $6 }')
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    if [ $((X - left)) -ge 0 ] && [ $((Y - top)) -ge 0 ] \
      && [ $((X + WIDTH + right)) -le 1280 ] && [ $((Y + HEIGHT + bottom)) -le 1024 ]; then
      fits=1
      break
    fi
    sleep 0.1
  done
  [ "$fits" = 1 ] || fail "$prog: the window's frame is not on the screen:" \
    "${WIDTH}x${HEIGHT}+${X}+${Y}, frame $left $right $top $bottom"
  [ "$WIDTH" -ge 300 ] && [ "$HEIGHT" -ge 200 ] || fail "$prog: the window is ${WIDTH}x${HEIGHT}"

  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool mousemove --window "$window" 60 85 click 1 type --delay 30 "ab"
  wmctrl -i -c "$window"
  for _ in $(seq 100); do
    kill -0 "$app" 2>/dev/null || break
    # What could not be kept at close is told too.
    box=$(xdotool search --onlyvisible --name '^Pindrel 1\.03$' 2>/dev/null | head -n1 || true)
    if [ -n "$box" ]; then
      boxes[$box]=1
      xdotool windowactivate --sync "$box" 2>/dev/null || true
      xdotool key Return
    fi
    sleep 0.1
  done
  kill -0 "$app" 2>/dev/null && fail "$prog: the program did not close within 10 s"
  result="${#boxes[@]} $shown_ms"
}

# A fresh program folder for case $1, in notes mode.
new_case() {
  local prog="$work/$1"
  mkdir "$prog"
  cp "$binary" "$prog/pindrel"
  printf '[Misc]\ntask_mode=0\n' > "$prog/pdl.ini"
  echo "$prog"
}

check_case() {  # name, messages expected (at least), what run_program set
  local name=$1 expected=$2 messages shown_ms
  read -r messages shown_ms <<< "$3"
  [ "$messages" -ge "$expected" ] || fail "$name: $messages messages, expected $expected"
  echo "$name: started in $shown_ms ms, $messages message(s), files intact"
}

prog=$(new_case nul)
head -c 1048576 /dev/urandom > "$prog/notes.pdln"
printf '\0' | dd of="$prog/notes.pdln" bs=1 seek=100 conv=notrunc status=none
cp "$prog/notes.pdln" "$work/nul.before"
run_program "$prog"
cmp -s "$prog/notes.pdln" "$work/nul.before" || fail "nul: the store was written"
check_case "random bytes with NULs" 1 "$result"

prog=$(new_case folder)
mkdir "$prog/notes.pdln"
run_program "$prog"
[ -d "$prog/notes.pdln" ] && [ -z "$(ls -A "$prog/notes.pdln")" ] || fail "folder: it was changed"
check_case "a folder named like the store" 1 "$result"

prog=$(new_case loop)
ln -s loop.pdln "$prog/notes.pdln"
ln -s notes.pdln "$prog/loop.pdln"
run_program "$prog"
[ -L "$prog/notes.pdln" ] && [ -L "$prog/loop.pdln" ] || fail "loop: a link was replaced"
check_case "a loop of symbolic links" 1 "$result"

prog=$(new_case link)
mkdir "$work/elsewhere"
printf '~^~^~^~alpha\r\nA\r\n' > "$work/elsewhere/real.pdln"
ln -s "$work/elsewhere/real.pdln" "$prog/notes.pdln"
run_program "$prog"
[ -L "$prog/notes.pdln" ] || fail "link: the link was replaced"
printf '~^~^~^~alpha\r\nA\r\n' | cmp -s - "$work/elsewhere/real.pdln" || fail "link: the store changed"
check_case "a link to a store elsewhere" 0 "$result"

prog=$(new_case long-line)
head -c 209715200 /dev/zero | tr '\0' 'x' > "$prog/notes.pdln"
run_program "$prog"
[ "$(stat -c %s "$prog/notes.pdln")" -eq 209715200 ] || fail "long-line: the store changed"
[ -z "$(tr -d 'x' < "$prog/notes.pdln" | head -c 1)" ] || fail "long-line: the store changed"
check_case "200 MB without a line break" 0 "$result"
rm -f "$prog/notes.pdln" "$prog"/Backup/*

prog=$(new_case empty-lines)
awk 'BEGIN { for (n = 0; n < 5000000; n++) printf "\r\n" }' > "$prog/notes.pdln"
cp "$prog/notes.pdln" "$work/empty.before"
run_program "$prog"
cmp -s "$prog/notes.pdln" "$work/empty.before" || fail "empty-lines: the store changed"
check_case "five million empty lines" 0 "$result"

prog=$(new_case settings)
printf '[Position]\nleft=-99999999\ntop=abc\nwidtht=-5\nheight=0x7fffffff\nHLinesW=-1\nKeysW=1e9\n[Editor]\nSize=100000\n[Search]\nSize=-100000\n[Misc]\ntask_mode=0\nCodePage=99999\n' \
  > "$prog/pdl.ini"
printf '~^~^~^~alpha\r\nA\r\n' > "$prog/notes.pdln"
run_program "$prog"
printf '~^~^~^~alpha\r\nA\r\n' | cmp -s - "$prog/notes.pdln" || fail "settings: the store changed"
check_case "absurd settings" 0 "$result"

# A window remembered as large as the screen, below its top edge.
prog=$(new_case as-large-as-the-screen)
printf '[Position]\nleft=0\ntop=40\nwidtht=1280\nheight=1024\n[Misc]\ntask_mode=0\n' > "$prog/pdl.ini"
printf '~^~^~^~alpha\r\nA\r\n' > "$prog/notes.pdln"
run_program "$prog"
check_case "a window remembered as large as the screen" 0 "$result"

# Files that never end or never answer: a link to /dev/zero and a pipe as the store, a pipe as
# the settings. Each is told and left as it was.
prog=$(new_case zero)
ln -s /dev/zero "$prog/notes.pdln"
run_program "$prog"
[ "$(readlink "$prog/notes.pdln")" = /dev/zero ] || fail "zero: the link was replaced"
check_case "a link to /dev/zero as the store" 1 "$result"

prog=$(new_case pipe)
mkfifo "$prog/notes.pdln"
run_program "$prog"
[ -p "$prog/notes.pdln" ] || fail "pipe: the pipe was replaced"
check_case "a pipe as the store" 1 "$result"

prog=$(new_case pipe-settings)
rm "$prog/pdl.ini"
mkfifo "$prog/pdl.ini"
printf '~^~^~^~alpha\r\nA\r\n' > "$prog/notes.pdln"
run_program "$prog"
[ -p "$prog/pdl.ini" ] || fail "pipe-settings: the pipe was replaced"
printf '~^~^~^~alpha\r\nA\r\n' | cmp -s - "$prog/notes.pdln" || fail "pipe-settings: the store changed"
check_case "a pipe as the settings" 1 "$result"

# 2 GB with a NUL byte after the first record: read to the NUL, backed up with its holes.
prog=$(new_case sparse)
printf '~^~^~^~alpha\r\nA\r\n\0after' > "$prog/notes.pdln"
truncate -s 2G "$prog/notes.pdln"
if [ "$(stat -c %b "$prog/notes.pdln")" -lt 2048 ]; then
  run_program "$prog"
  [ "$(stat -c %s "$prog/notes.pdln")" -eq 2147483648 ] || fail "sparse: the store changed"
  for copy in "$prog"/Backup/*; do
    [ "$(stat -c %b "$copy")" -lt 16384 ] || fail "sparse: $copy takes $(du -h "$copy")"
  done
  check_case "2 GB with an early NUL byte" 1 "$result"
else
  echo "2 GB with an early NUL byte: skipped, no holes in this file system"
fi
rm -f "$prog/notes.pdln" "$prog"/Backup/*

# --convert on what is no store: ends at once, told, nothing written.
for target in /dev/zero pipe; do
  [ "$target" = pipe ] && { mkfifo "$work/convert.pipe"; target="$work/convert.pipe"; }
  status=0
  timeout 10 "$binary" --convert 1251 UTF-8 "$target" >/dev/null 2>"$work/convert.err" || status=$?
  [ "$status" -ne 124 ] || fail "--convert $target hung"
  [ "$status" -ne 0 ] || fail "--convert $target succeeded"
  grep -q "not a regular file" "$work/convert.err" || fail "--convert $target: $(cat "$work/convert.err")"
  echo "--convert $target: refused at once"
done

echo "hostile inputs: ok"
