# Sourced by an end-to-end script after session.sh (or x_session.sh): two Syncthing instances of
# the test's own, sides "a" and "b", sharing one folder ($sync_folder, "notes") between two local
# directories, for what the program meets when its store is synced between two machines. Exits 77
# (skipped) when Syncthing, curl or jq is missing. Everything is waited for with a bound of 60 s,
# and a wait that runs out fails with what both sides report and their logs' tails.
#
#   sync_start DIR_A DIR_B   starts both (the directories may hold files already) and waits
#                            until they are connected and in sync
#   sync_wait_idle [S]       waits (up to S seconds, 60 by default) until both sides are
#                            connected, idle, need nothing and have heard each other's latest
#   sync_rescan SIDE [PATH]  scans SIDE's directory (or PATH in it) now; returns once scanned
#   sync_pause_link          pauses the link (b refuses a); returns once both are disconnected
#   sync_resume_link         resumes it; returns once both are connected again
#   sync_pause SIDE          pauses the folder on SIDE alone (the connection stays up; the
#                            folder cannot be scanned then)
#   sync_resume SIDE         resumes it; it scans itself again first
#   sync_api SIDE METHOD PATH [JSON]   any other REST call; prints the answer
#   sync_short_id SIDE       the device's short id, the one in a conflict copy's name
#   sync_tie_winner          the side whose version survives a conflict of equal times
#   sync_conflict_copies SIDE   the conflict copies in SIDE's directory
# Set after sync_start: sync_dir[SIDE], sync_id[SIDE] (device id), sync_gui[SIDE] and
# sync_listen[SIDE] (ports), sync_key[SIDE] (API key), sync_home[SIDE] (config, database, log).
#
# A change is best followed by sync_rescan on its side before sync_wait_idle: the watcher sees it
# only a second or more later, and until then the two sides look in sync. A conflict is forced
# by sync_pause_link, changing the file on both sides, sync_rescan on both (each has then
# indexed its own version) and sync_resume_link; sync_wait_idle returns once the conflict copy
# is on both sides. The newer modification time wins (sync_tie_winner for equal ones): set
# them apart with touch -d so that the outcome does not hang on the second a write fell in.
# The losing side's file is renamed, keeping its modification time, to
# NAME.sync-conflict-YYYYMMDD-HHMMSS-ID.EXT, the time being when the conflict was met (local
# time) and ID the winning side's short id, and is then synced to the other side as a new file.
# syncthing_conflict.sh shows each of these.
#
# How Syncthing 1.19 is set up here: everything on 127.0.0.1; the GUI/REST API and the sync
# protocol listen on port 0, so each picks a free port itself (no race with other tests for a
# port picked beforehand), read back from the log and the REST API, and each side is then given
# the other's address as tcp://127.0.0.1:PORT. Discovery (global and local), relays, NAT
# traversal, usage and crash reporting, upgrades and the browser are off, the process is not
# lowered in priority (on a busy machine it would starve), and it is one process (no monitor
# that restarts it), so cleanup's TERM ends it (in about 2 s). A start takes 2 to 3 s: Syncthing
# measures its hashing first.
# The folder has the watcher on with a 1 s delay, and a full rescan only hourly. The scanner
# sees a change by size and modification time: a rewrite of the same size within the same
# modification time goes unseen.
# The directories hold Syncthing's marker folder .stfolder, and while a file is pulled its
# temporary copy .syncthing.NAME.tmp sits beside it.
command -v syncthing >/dev/null || { echo "skipped: syncthing is not installed"; exit 77; }
for tool in curl jq; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

sync_folder=notes
declare -A sync_dir sync_id sync_key sync_gui sync_listen sync_home sync_pid
sync_command=()
sync_other() { if [ "$1" = a ]; then echo b; else echo a; fi; }
sync_short_id() { echo "${sync_id[$1]:0:7}"; }

# The side whose version Syncthing keeps when both sides changed a file with the same
# modification time: the one whose device id is the smaller in base32's own order (A to Z, then
# 2 to 7, the order of the id's bytes), seen in 16 runs of 16 with fresh ids and checked by the
# harness's own test at every run. A newer modification time wins over it.
sync_tie_winner() {
  local a b
  a=$(tr 'A-Z2-7' 'A-Za-f' <<<"${sync_id[a]}")
  b=$(tr 'A-Z2-7' 'A-Za-f' <<<"${sync_id[b]}")
  if [[ "$a" < "$b" ]]; then echo a; else echo b; fi
}

# The conflict copies in SIDE's directory, their names one a line, sorted.
sync_conflict_copies() {
  (cd "${sync_dir[$1]}" && find . -name '*.sync-conflict-*' -printf '%P\n' | LC_ALL=C sort)
}

# Sets sync_command to Syncthing as side $1 runs it, its home its own: one process through
# exec, so that the number started in the background is Syncthing's own. Where setpriv is there,
# Syncthing is told to end with the script even when the script itself is killed (a test's
# time-out), which leaves no cleanup to run.
sync_command() {
  sync_command=(env HOME="${sync_home[$1]}" STNODEFAULTFOLDER=1 STNOUPGRADE=1 STNORESTART=1)
  command -v setpriv >/dev/null && sync_command+=(setpriv --pdeathsig TERM --)
  sync_command+=(syncthing)
}

# The REST call METHOD PATH (with its query) on SIDE, with the JSON body given; prints the answer
# and fails (status 22) on an HTTP error, the answer's text on the error stream.
sync_api() {
  local side=$1 method=$2 path=$3
  local args=(-sS --fail-with-body --max-time 30 -X "$method" -H "X-API-Key: ${sync_key[$side]}")
  [ $# -ge 4 ] && args+=(-H 'Content-Type: application/json' --data "$4")
  curl "${args[@]}" "http://127.0.0.1:${sync_gui[$side]}$path"
}

# Runs the command until it succeeds, for up to $1 seconds, and gives its last status. Each try
# may take a while on a busy machine (a REST call), so the bound is the clock's, not a count.
sync_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || { "$@"; return; }
    sleep 0.2
  done
}

# What the test sees of both sides when a wait runs out: the connection, the folder's state and
# sequence, what the side knows of the other's, and the log's tail.
sync_report() {
  local side answer
  for side in a b; do
    echo "== side $side (${sync_id[$side]})"
    answer=$(sync_api "$side" GET /rest/system/connections 2>&1)
    jq -c --arg id "${sync_id[$(sync_other "$side")]}" '.connections[$id]' <<<"$answer" \
      2>/dev/null || echo "$answer"
    answer=$(sync_api "$side" GET "/rest/db/status?folder=$sync_folder" 2>&1)
    jq -c '{state, sequence, needTotalItems, pullErrors, globalFiles, globalBytes}' \
      <<<"$answer" 2>/dev/null || echo "$answer"
    answer=$(sync_api "$side" GET \
      "/rest/db/completion?folder=$sync_folder&device=${sync_id[$(sync_other "$side")]}" 2>&1)
    jq -c '{other: {completion, needItems, sequence}}' <<<"$answer" 2>/dev/null || echo "$answer"
    tail -n 15 "${sync_home[$side]}/syncthing.log"
  done
}
sync_fail() { fail "$*
$(sync_report)"; }

sync_config() {
  local side=$1 other
  other=$(sync_other "$side")
  cat > "${sync_home[$side]}/config.xml" <<CONFIG
<configuration version="36">
    <device id="${sync_id[$side]}" name="$side"></device>
    <device id="${sync_id[$other]}" name="$other">
        <address>dynamic</address>
    </device>
    <gui enabled="true" tls="false">
        <address>127.0.0.1:0</address>
        <apikey>${sync_key[$side]}</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:0</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <reconnectionIntervalS>5</reconnectionIntervalS>
        <setLowPriority>false</setLowPriority>
    </options>
</configuration>
CONFIG
}

# The GUI's port, once the log says it listens; Syncthing having ended is reported at once.
sync_read_gui_port() {
  local port
  kill -0 "${sync_pid[$1]}" 2>/dev/null \
    || fail "Syncthing $1 ended: $(tail -n 20 "${sync_home[$1]}/syncthing.log")"
  port=$(sed -n 's/.*GUI and API listening on 127\.0\.0\.1:\([0-9][0-9]*\).*/\1/p' \
    "${sync_home[$1]}/syncthing.log" | head -n1)
  [ -n "$port" ] && sync_gui[$1]=$port
}
# The sync protocol's port, once the listener has one.
sync_read_listen_port() {
  local address
  address=$(sync_api "$1" GET /rest/system/status 2>/dev/null \
    | jq -r '[.connectionServiceStatus[].lanAddresses[]?] | first // empty') || return 1
  [[ "$address" =~ ^tcp://127\.0\.0\.1:([0-9]+)$ ]] && sync_listen[$1]=${BASH_REMATCH[1]}
}

# Whether SIDE holds a connection to the other side (yes, or no).
sync_connected() {
  [ "$(sync_api "$1" GET /rest/system/connections 2>/dev/null \
    | jq -r --arg id "${sync_id[$(sync_other "$1")]}" '.connections[$id].connected')" = "$2" ]
}
sync_both_connected() { sync_connected a true && sync_connected b true; }
sync_both_disconnected() { sync_connected a false && sync_connected b false; }

sync_start() {
  local side
  sync_dir[a]=$(realpath -m "$1")
  sync_dir[b]=$(realpath -m "$2")
  for side in a b; do
    sync_home[$side]="$work/syncthing-$side"
    mkdir -p "${sync_home[$side]}" "${sync_dir[$side]}"
    sync_command "$side"
    "${sync_command[@]}" generate --home="${sync_home[$side]}" --no-default-folder \
      >"${sync_home[$side]}/generate.log" 2>&1 </dev/null \
      || fail "syncthing generate: $(cat "${sync_home[$side]}/generate.log")"
    sync_id[$side]=$("${sync_command[@]}" serve --home="${sync_home[$side]}" --device-id \
      </dev/null 2>&1 | grep -Eo '^[A-Z2-7]{7}(-[A-Z2-7]{7}){7}$' | tail -n1)
    [ -n "${sync_id[$side]}" ] || fail "no device id for side $side"
    sync_key[$side]=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  done
  for side in a b; do
    sync_config "$side"
    sync_command "$side"
    "${sync_command[@]}" serve --home="${sync_home[$side]}" --no-browser --no-restart \
      --no-upgrade >"${sync_home[$side]}/syncthing.log" 2>&1 </dev/null &
    sync_pid[$side]=$!
    keep $!
  done
  for side in a b; do
    sync_until 60 sync_read_gui_port "$side" \
      || fail "Syncthing $side did not open its GUI: $(tail -n 20 "${sync_home[$side]}/syncthing.log")"
    sync_until 60 sync_read_listen_port "$side" \
      || fail "Syncthing $side does not listen: $(tail -n 20 "${sync_home[$side]}/syncthing.log")"
  done
  for side in a b; do
    sync_api "$side" PATCH "/rest/config/devices/${sync_id[$(sync_other "$side")]}" \
      "{\"addresses\": [\"tcp://127.0.0.1:${sync_listen[$(sync_other "$side")]}\"]}" >/dev/null \
      || sync_fail "side $side did not take the other's address"
  done
  # The folder from the defaults' template, which has every field: one left out of config.xml is
  # zero, not its default (no conflict copies with maxConflicts 0).
  for side in a b; do
    sync_api "$side" GET /rest/config/defaults/folder | jq -c \
      --arg id "$sync_folder" --arg path "${sync_dir[$side]}" \
      --arg a "${sync_id[a]}" --arg b "${sync_id[b]}" \
      '.id = $id | .label = $id | .path = $path | .devices = [{deviceID: $a}, {deviceID: $b}]
       | .rescanIntervalS = 3600 | .fsWatcherEnabled = true | .fsWatcherDelayS = 1' \
      >"${sync_home[$side]}/folder.json" || sync_fail "side $side gave no folder defaults"
    sync_api "$side" POST /rest/config/folders "$(cat "${sync_home[$side]}/folder.json")" \
      >/dev/null || sync_fail "side $side did not take the folder"
  done
  sync_until 60 sync_both_connected || sync_fail "the two sides did not connect"
  sync_wait_idle
}

# Whether SIDE is connected, its folder idle and needing nothing, and SIDE has heard the other's
# latest index (the other's sequence as SIDE knows it is the other's own). A change just scanned
# on one side is so never taken for in sync before the other has heard of it; the other's
# completion as SIDE reckons it is no help here: 1.19 gives 100 % for a connected device that
# has not yet pulled a change.
sync_side_idle() {
  local side=$1 other status known own
  other=$(sync_other "$side")
  sync_connected "$side" true || return 1
  status=$(sync_api "$side" GET "/rest/db/status?folder=$sync_folder" 2>/dev/null) || return 1
  [ "$(jq -r '"\(.state) \(.needTotalItems)"' <<<"$status")" = "idle 0" ] || return 1
  known=$(sync_api "$side" GET \
    "/rest/db/completion?folder=$sync_folder&device=${sync_id[$other]}" 2>/dev/null \
    | jq -r .sequence) || return 1
  own=$(sync_api "$other" GET "/rest/db/status?folder=$sync_folder" 2>/dev/null \
    | jq -r .sequence) || return 1
  [ "$known" = "$own" ]
}
# Both idle, having heard each other, with the same global state (files, deletions, bytes).
sync_in_sync() {
  local global_a global_b
  sync_side_idle a && sync_side_idle b || return 1
  global_a=$(sync_api a GET "/rest/db/status?folder=$sync_folder" 2>/dev/null \
    | jq -c '[.globalFiles, .globalDeleted, .globalBytes]') || return 1
  global_b=$(sync_api b GET "/rest/db/status?folder=$sync_folder" 2>/dev/null \
    | jq -c '[.globalFiles, .globalDeleted, .globalBytes]') || return 1
  [ "$global_a" = "$global_b" ]
}
sync_wait_idle() {
  sync_until "${1:-60}" sync_in_sync || sync_fail "the folder did not come in sync"
}

sync_rescan() {
  local query="folder=$sync_folder"
  [ -n "${2:-}" ] && query+="&sub=$(jq -rn --arg p "$2" '$p | @uri')"
  sync_api "$1" POST "/rest/db/scan?$query" >/dev/null || sync_fail "side $1 could not scan ${2:-}"
}

# The link is paused on side b alone: b refuses a, and a goes on dialling b every 5 s
# (reconnectionIntervalS, the least 1.19 takes). On its resume b dials a at once, or a gets
# through within 5 s. Paused on both sides, the first side resumed dials the other, which still
# refuses it, and that side's dialler then backs off: the two took up to 40 s to meet again.
sync_pause_link() {
  sync_api b PATCH "/rest/config/devices/${sync_id[a]}" '{"paused": true}' >/dev/null \
    || sync_fail "side b did not pause a"
  sync_until 60 sync_both_disconnected || sync_fail "the link stayed up"
}
sync_resume_link() {
  sync_api b PATCH "/rest/config/devices/${sync_id[a]}" '{"paused": false}' >/dev/null \
    || sync_fail "side b did not resume a"
  sync_until 60 sync_both_connected || sync_fail "the link did not come back"
}

# Whether SIDE's folder is paused: its completion is then refused ("folder is paused"; its status
# answers with an empty state and counts of zero).
sync_folder_paused() {
  local answer
  if answer=$(sync_api "$1" GET "/rest/db/completion?folder=$sync_folder" 2>/dev/null); then
    return 1
  fi
  [[ "$answer" == *"folder is paused"* ]]
}
sync_folder_running() {
  sync_api "$1" GET "/rest/db/completion?folder=$sync_folder" >/dev/null 2>&1
}
sync_pause() {
  sync_api "$1" PATCH "/rest/config/folders/$sync_folder" '{"paused": true}' >/dev/null \
    || sync_fail "side $1 did not pause the folder"
  sync_until 60 sync_folder_paused "$1" || sync_fail "side $1's folder is not paused"
}
sync_resume() {
  sync_api "$1" PATCH "/rest/config/folders/$sync_folder" '{"paused": false}' >/dev/null \
    || sync_fail "side $1 did not resume the folder"
  sync_until 60 sync_folder_running "$1" || sync_fail "side $1's folder stays paused"
}
