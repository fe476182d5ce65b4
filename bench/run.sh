#!/bin/sh
# Runs the screen benchmarks of an optimised build and keeps their lines in
# bench/results/, one file per day and machine, each line with the date, the
# machine and its load, so that a run can be set beside the last one.
#   bench/run.sh [build/release] [keys start setup bigtext]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/release}
[ $# -gt 0 ] && shift
modes=${*:-keys start setup bigtext}
out="$here/results/$(date +%Y-%m-%d)-$(uname -n).txt"
machine="$(nproc) cores, $(awk -F': ' '/model name/{print $2; exit}' /proc/cpuinfo)"
for mode in $modes; do
    line=$(QT_QPA_PLATFORM=offscreen "$build/bin/bench_screens" "$mode" 2>/dev/null)
    echo "$(date -u +%Y-%m-%dT%H:%M:%SZ) [$machine; load $(cut -d' ' -f1 /proc/loadavg)] $line" | tee -a "$out"
done
