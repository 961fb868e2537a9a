#!/usr/bin/env bash
# bench/sorvik-peak-memory measures the plug-in it started, however many other
# processes called KT-Sorvik run beside it (another user's, another session's),
# and ends none of them. Stand-ins named KT-Sorvik keep starting while it runs,
# so the newest KT-Sorvik on the machine is almost always one of them.
set -euo pipefail
source_dir=$1 build_dir=$2
scratch=$(mktemp -d)
decoys=""
cleanup() {
    local status=$?
    if [ -n "$decoys" ]; then
        kill "$decoys" 2>/dev/null || true
        wait "$decoys" 2>/dev/null || true
    fi
    rm -rf "$scratch"
    exit "$status"
}
trap cleanup EXIT
ln -s "$(command -v sleep)" "$scratch/KT-Sorvik"
(
    while :; do
        "$scratch/KT-Sorvik" 1 &
        sleep 0.02
    done
) &
decoys=$!
sleep 0.3
report=$("$source_dir/bench/sorvik-peak-memory" "$build_dir")
echo "$report"
mb=$(sed -n 's/.*bound: \([0-9]*\) MB.*/\1/p' <<<"$report")
# A stand-in (sleep) holds a megabyte or two; the plug-in with its window, tens.
if [ -z "$mb" ] || [ "$mb" -lt 10 ]; then
    echo "the peak memory is not the plug-in's: $report" >&2
    exit 1
fi
# The stand-ins were left alone: the loop still runs.
kill -0 "$decoys"
