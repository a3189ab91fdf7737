# Sourced by the scripts: what they share.

lumipane_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export HOME=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
# Made once per machine and reused by every clone and CI: the Wine
# prefixes, the Debian 13 root, the run lock.
lumipane_cache=${XDG_CACHE_HOME:-$HOME/.cache}/lumipane
# The Debian 13 root of the Wine 10 lanes (scripts/debian13.sh makes it).
debian13_root=${LUMIPANE_DEBIAN13_ROOT:-$lumipane_cache/debian13-root}

# Wine's own programs, as Debian installs them (on this machine, and inside
# the Debian 13 root for Wine 10).
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# The test lanes: a build (the shipped i686, or x86_64) under a Wine
# (Debian 12's Wine 8, or Debian 13's Wine 10 in its root), in Wine's
# virtual desktop; the "-wm" lanes run in Wine's default mode instead, each
# window an X window of a window manager's. A lane's name is its CTest
# label; cmake/wine-tests.cmake says which suites each runs, and why there.
lumipane_lanes=(i686-wine8 i686-wine10 x86_64-wine8 i686-wine8-wm i686-wine10-wm)
# A desktop lane runs in two parts side by side, LANE.part1 and LANE.part2,
# each in a Wine session of its own (cmake/wine-tests.cmake labels the
# second part's entries part2): the parts' waits overlap.
lane_parts() { [ "$(lane_mode "$1")" = desktop ] && echo "$1.part1 $1.part2" || echo "$1"; }
# Every lane, or its parts, as the test run starts them.
lane_runs() { local lane; for lane in "${lumipane_lanes[@]}"; do lane_parts "$lane"; done; }
lane_arch() { echo "${1%%-wine*}"; }
lane_wine() { local wine=${1##*-wine}; wine=${wine%%.*}; echo "${wine%%-*}"; }
lane_mode() { [[ $1 == *-wm ]] && echo wm || echo desktop; }
is_lane() {
  local lane
  for lane in "${lumipane_lanes[@]}"; do [ "$lane" = "$1" ] && return 0; done
  return 1
}

# The archive of the machine's own Debian 12 entry in apt's sources.
bookworm_archive() {
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | awk '$2 == "bookworm" {print $1; exit}'
}

# Runs MAKER with a fresh folder beside DEST as its argument, and moves that
# folder into place only when MAKER succeeds, so that an interrupted run
# never leaves a half-made one to be reused.
#   make_in_place DEST MAKER [ARGUMENT...]
make_in_place() {
  local dest=$1 building
  mkdir -p "$(dirname "$dest")"
  rm -rf "$dest".building.*
  building=$(mktemp -d "$dest.building.XXXXXX")
  if "${@:2}" "$building"; then
    mv -T "$building" "$dest"
  else
    rm -rf "$building"
    return 1
  fi
}

# One run at a time on a machine: the runs share the Wine prefixes and the
# Debian 13 root, and a second one would stop the first's wineservers and
# delete what it is still making. The lock is a folder holding its owner's
# process number; a lock whose owner is gone is taken over. Scripts started
# by the owner find LUMIPANE_RUN_LOCK set and take nothing.
take_run_lock() {  # what this run is, for the message
  [ -n "${LUMIPANE_RUN_LOCK:-}" ] && return 0
  local lock=$lumipane_cache/run.lock holder
  mkdir -p "$lumipane_cache"
  if ! mkdir "$lock" 2>/dev/null; then
    holder=$(cat "$lock/pid" 2>/dev/null || true)
    # A lock without its number is being taken, unless it is old.
    if { [ -z "$holder" ] && (($(date +%s) - $(stat -c %Y "$lock") < 60)); } ||
      { [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null; }; then
      echo "$1: refused: another run (process ${holder:-being started}, $(cat "$lock/what" 2>/dev/null || echo unknown)) is using the Wine prefixes; $lock is its lock"
      return 1
    fi
    rm -rf "$lock"
    mkdir "$lock" || { echo "$1: refused: another run took $lock just now"; return 1; }
  fi
  echo $$ >"$lock/pid"
  echo "$1" >"$lock/what"
  export LUMIPANE_RUN_LOCK=$lock
  on_exit release_run_lock
}

release_run_lock() { rm -rf "$LUMIPANE_RUN_LOCK"; }

# What a script must undo however it ends (on its own, on an error, or on a
# signal), undone in the reverse order of asking.
lumipane_exit_actions=()
on_exit() {
  lumipane_exit_actions+=("$1")
  trap run_exit_actions EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
run_exit_actions() {
  local i
  for ((i = ${#lumipane_exit_actions[@]} - 1; i >= 0; i--)); do ${lumipane_exit_actions[i]}; done
  lumipane_exit_actions=()
}

# Whether this machine runs 32-bit x86 programs: natively, or through an
# emulator registered in binfmt_misc.
runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

# Background jobs, each the leader of a session and process group of its
# own, so that one signal reaches all they started.
jobs_started=()
# Started by start_job LOG COMMAND..., ended by end_jobs, which the script
# asks for with on_exit end_jobs.
start_job() {  # log, command...
  setsid "${@:2}" >"$1" 2>&1 </dev/null &
  jobs_started+=("$!")
}
end_jobs() {
  local job sessions tenths
  ((${#jobs_started[@]})) || return 0
  sessions=$(IFS=,; echo "${jobs_started[*]}")
  # Each may have ended already: nothing here fails the script that ends.
  for job in "${jobs_started[@]}"; do kill -TERM -- "-$job" 2>/dev/null || true; done
  for tenths in $(seq 300); do
    pgrep -s "$sessions" >/dev/null || break
    sleep 0.1
  done
  pkill -KILL -s "$sessions" 2>/dev/null || true
  wait 2>/dev/null || true
  jobs_started=()
  end_strays
}
# A wineserver makes a session of its own. One that its lane could not end
# (a lane killed outright) is ended here with its programs: under Wine 8
# through its prefix; in the Debian 13 root every process there is this
# run's, since it holds the run lock.
end_strays() {
  local prefix proc root
  for prefix in "$lumipane_cache"/prefix-*; do
    [ -d "$prefix" ] && { WINEPREFIX=$prefix "$wineserver" -k >/dev/null 2>&1 || true; }
  done
  root=$(realpath -m "$debian13_root")
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && { kill -KILL "${proc#/proc/}" 2>/dev/null || true; }
  done
  return 0
}
