#!/usr/bin/env bash
# scripts/demo PROGRAM as on a machine without a display or a session bus, in
# a home folder of its own. A program with a demo device is registered under
# the plug-in name the README's table gives it, its window is shown on the
# device and saved as a screenshot, and the demo ends with nothing left
# running (it fails otherwise). Any other name gets the list of the programs;
# more than one word (scripts/demo KT-Sorvik PlugIn) gets the usage, and
# nothing is set up.
set -euo pipefail
source_dir=$1 build_dir=$2
shift 2
program=$1 words="$*"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS -u XDG_DATA_HOME -u LONWORKS_ROOT \
    HOME="$scratch/home" LNS_BUILD_DIR="$build_dir" LNS_DEMO_BUILT=1 LNS_DEMO_SECONDS=1 \
    "$source_dir/scripts/demo" "$@" >"$scratch/out" 2>&1 || status=$?
cat "$scratch/out"
fail() {
    echo "test_demo $words: $*" >&2
    exit 1
}

if [ $# -gt 1 ]; then
    [ "$status" -eq 2 ] || fail "exit status $status, not 2"
    [ "$(cat "$scratch/out")" = "usage: scripts/demo [PROGRAM]" ] || fail "not the usage alone"
    [ ! -e "$scratch/home/.local/share/lonworks-demo" ] || fail "an installation root was set up"
    exit 0
fi

if [ ! -f "$source_dir/platform/demo/$program.json" ]; then
    [ "$status" -eq 2 ] || fail "exit status $status, not 2"
    programs=$(cd "$source_dir/platform/demo" && ls -- *.json | sed 's/\.json$//' | paste -sd' ')
    grep -qxF "demo: no such program: $program" "$scratch/out" || fail "no word of the unknown program"
    grep -qxF "demo: the programs are: $programs" "$scratch/out" || fail "the programs are not listed"
    exit 0
fi

[ "$status" -eq 0 ] || fail "exit status $status"
row=$(grep -F "| $program |" "$source_dir/README.md") || fail "no row in the README's table"
name=$(awk -F'|' '{ gsub(/^ +| +$/, "", $4); print $4 }' <<<"$row")
grep -qF "| \`scripts/demo $program\` |" <<<"$row" || fail "the README gives another demo command: $row"
grep -qxF "demo: $program registered as '$name'" "$scratch/out" || fail "not registered as '$name'"
shot="$scratch/home/.local/share/lonworks-demo/${program,,}-window.png"
[ "$(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no screenshot $shot"
[ "$(tail -n 1 "$scratch/out")" = "demo: done; the plug-in has ended" ] || fail "the demo did not end as it should"
