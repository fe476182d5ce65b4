# Ours and TIPP10 interleaved run by run under one peerbench Xvfb each, then
# CPU and repaints per key in a running test. TIPP10's HOME is prepared as
# /work/shared/tools/peerbench/README.md says (no intro, errors do not block).
# usage: sh run.sh BIN OUTDIR   (BIN beside its ../share, as built or installed)
B="/usr/bin/python3 /work/shared/tools/peerbench/peerbench.py"
K=$(cd "$(dirname "$0")" && pwd)/keys.txt
OURS=$1; OUT=$2; mkdir -p $OUT; cd $OUT
D=${DRIVE:-/tmp/su_pb/drive}
[ -d $D ] || $B gui --label ours-layout --runs 1 --warmup 0 --settle 1 --idle 1 --home /tmp/su_pb/homes/ours --out /dev/null -- $OURS --root $D >/dev/null
for i in 1 2 3 4 5 6 7; do
  $B gui --label ours --runs 1 --warmup 0 --settle 3 --idle 3 --home /tmp/su_pb/homes/ours --out gui.jsonl -- $OURS --root $D >/dev/null
  $B gui --label tipp10 --runs 1 --warmup 0 --settle 3 --idle 3 --home /tmp/su_pb/homes/tipp10 --out gui.jsonl -- tipp10 >/dev/null
done
$B gui --label ours-keys --runs 2 --warmup 1 --settle 2 --idle 2 --key-delay 100 --home /tmp/su_pb/homes/ours \
  --keys-setup 'xdotool key Return; sleep 1; xdotool type Ravi; xdotool key Tab; xdotool type Kumar; xdotool key Return; sleep 1.5; xdotool key Return; sleep 1.5' \
  --keys-text @$K --screenshot $OUT/shots --out keys.jsonl -- $OURS --root $D >/dev/null
$B summary gui.jsonl keys.jsonl > summary.md
echo finished
