#!/usr/bin/env bash
# Crash consistency of saving: kills (SIGKILL) a process that saves a store over and over, at N
# random moments (default 300), and checks after each kill that the store is byte for byte the
# old or the new version. Then checks that the start-up clean-up removes every new version the
# kills left behind, and that a full disk (a small tmpfs when this machine lets us mount one,
# else a file size limit) leaves the old store intact and reports the failure.
# Usage: scripts/crash-test.sh [N]. Builds the writer it kills into build/ first.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-300}
bash scripts/install-deps.sh
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pindrel_store_writer >/dev/null
writer=$(realpath build/tests/pindrel_store_writer)

work=$(mktemp -d)
mounted=""
cleanup() {
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Two versions of a store of about 3 MB each, so that kills land in every part of a save.
make_version() {
  awk -v tag="$1" 'BEGIN {
    for (r = 0; r < 10000; r++) {
      printf "~^~^~^~%s record %d\r\n", tag, r
      for (l = 0; l < 5; l++) printf "line %d of record %d, version %s, some text to fill it\r\n", l, r, tag
    }
  }' > "$2"
}
make_version old "$work/old"
make_version new "$work/new"
store="$work/notes.pdln"
cp "$work/old" "$store"

# The start-up clean-up runs after every 50 kills, so that the leftovers never fill the disk.
clean_up() {
  local left removed remaining
  left=$(find "$work" -maxdepth 1 -name '.notes.pdln.pdl-new-*' | wc -l)
  left_total=$((left_total + left))
  sleep 1  # the clean-up removes only what is older than its start
  removed=$("$writer" clean "$store")
  remaining=$(find "$work" -maxdepth 1 -name '.notes.pdln.pdl-new-*' | wc -l)
  [ "$remaining" -eq 0 ] || fail "the clean-up left $remaining new versions"
  [ "$removed" -eq "$left" ] || fail "the clean-up removed $removed of $left"
  removed_total=$((removed_total + removed))
}

survived=0 left_total=0 removed_total=0
for ((i = 1; i <= kills; i++)); do
  "$writer" loop "$store" "$work/new" "$work/old" &
  pid=$!
  # Between 0 and 150 ms: before the first save ends, within one, between two.
  sleep "0.$(printf '%03d' $((RANDOM % 150)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if cmp -s "$store" "$work/old" || cmp -s "$store" "$work/new"; then
    survived=$((survived + 1))
  else
    fail "after kill $i the store is neither version ($(stat -c %s "$store") bytes)"
  fi
  [ $((i % 50)) -eq 0 ] && clean_up
done
clean_up
echo "kills survived: $survived of $kills; new versions left behind: $left_total," \
  "all removed by the start-up clean-up ($removed_total)"

# A full disk: the save fails, says so, and the old store stays as it was.
disk="$work/disk"
mkdir "$disk"
if mount -t tmpfs -o size=5m tmpfs "$disk" 2>/dev/null; then
  mounted="$disk"
  cp "$work/old" "$disk/notes.pdln"  # 3.3 MB of 5: no room for a second copy
  how="a full 5 MB tmpfs"
  if "$writer" save "$disk/notes.pdln" "$work/new" 2> "$work/full.err"; then
    fail "a save onto $how reported success"
  fi
  cmp -s "$disk/notes.pdln" "$work/old" || fail "the store changed on $how"
  [ -z "$(find "$disk" -name '.notes.pdln.pdl-new-*')" ] || fail "a new version was left on $how"
else
  cp "$work/old" "$disk/notes.pdln"
  how="a file size limit of 1 MB"
  if (ulimit -f 1024; "$writer" save "$disk/notes.pdln" "$work/new") 2> "$work/full.err"; then
    fail "a save under $how reported success"
  fi
  cmp -s "$disk/notes.pdln" "$work/old" || fail "the store changed under $how"
fi
echo "full disk ($how): old store intact; reported: $(cat "$work/full.err")"
