# Start to the first window and resident memory after start: the program
# before and after, TIPP10 and bench_floor (a bare Qt Widgets window of our
# size), interleaved run by run, each under peerbench's own Xvfb 1366x768 and
# D-Bus session bus. TIPP10's HOME is prepared as the peerbench README says.
# usage: sh run.sh BEFORE_BIN AFTER_BIN FLOOR_BIN OUTDIR [RUNS]
#   (each program binary beside its ../share, as built or installed)
B="/usr/bin/python3 /work/shared/tools/peerbench/peerbench.py"
BEFORE=$1; AFTER=$2; FLOOR=$3; OUT=$4; RUNS=${5:-9}
mkdir -p $OUT; cd $OUT
D=${DRIVE:-/tmp/su_pb/drive}; H=${HOMES:-/tmp/su_pb/homes}
[ -d $D ] || $B gui --label layout --runs 1 --warmup 0 --settle 1 --idle 1 --home $H/ours --out /dev/null -- $AFTER --root $D >/dev/null
run() { $B gui --label $1 --runs 1 --warmup 0 --settle 3 --idle 2 --home $2 --out gui.jsonl -- $3 >/dev/null; }
for i in $(seq $RUNS); do
  run before $H/ours "$BEFORE --root $D"
  run after $H/ours "$AFTER --root $D"
  run tipp10 $H/tipp10 tipp10
  run floor $H/floor $FLOOR
done
$B summary gui.jsonl > summary.md
echo finished
