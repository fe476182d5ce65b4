# Main (before) and this branch (after) typing the opening of the first
# English lesson in a running test, interleaved run by run, at ~17 and ~10
# keys/s, each under peerbench's own Xvfb 1366x768 and D-Bus session bus.
# usage: sh run.sh BEFORE_BIN AFTER_BIN OUTDIR   (each BIN beside its ../share)
B="/usr/bin/python3 /work/shared/tools/peerbench/peerbench.py"
K=$(cd "$(dirname "$0")" && pwd)/keys.txt
BEFORE=$1; AFTER=$2; OUT=$3; mkdir -p $OUT; cd $OUT
D=${DRIVE:-/tmp/keys/drive}; H=${PBHOME:-/tmp/keys/homes/ours}
[ -d $D ] || $B gui --label layout --runs 1 --warmup 0 --settle 1 --idle 1 --home $H --out /dev/null -- $BEFORE --root $D >/dev/null
SETUP='xdotool key Return; sleep 1; xdotool type Ravi; xdotool key Tab; xdotool type Kumar; xdotool key Return; sleep 1.5; xdotool key Return; sleep 1.5'
run() { # label delay bin warmup runs
  $B gui --label $1 --runs $5 --warmup $4 --settle 2 --idle 2 --key-delay $2 --home $H --keys-setup "$SETUP" \
    --keys-text @$K --screenshot $OUT/shots --out keys.jsonl -- $3 --root $D >/dev/null
}
run before-100 100 $BEFORE 1 0; run after-100 100 $AFTER 1 0   # warm-up
for delay in 100 200; do
  for i in 1 2 3; do
    run before-$delay $delay $BEFORE 0 1
    run after-$delay $delay $AFTER 0 1
  done
done
$B summary keys.jsonl > summary.md
echo finished
