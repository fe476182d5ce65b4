B="/usr/bin/python3 /work/shared/tools/peerbench/peerbench.py"
cd ${OUT:-/tmp/su_pb/after2}
for i in 1 2 3; do
  $B gui --label before --runs 1 --warmup 0 --settle 3 --idle 2 --home /tmp/su_pb/homes/ours --out gui.jsonl -- /tmp/su_pb/before_inst/bin/tavik-keywright --root /tmp/su_pb/drive >/dev/null
  $B gui --label after --runs 1 --warmup 0 --settle 3 --idle 2 --home /tmp/su_pb/homes/ours --out gui.jsonl -- /tmp/su_pb/after_inst/bin/tavik-keywright --root /tmp/su_pb/drive >/dev/null
  $B gui --label tipp10 --runs 1 --warmup 0 --settle 3 --idle 2 --home /tmp/su_pb/homes/tipp10 --out gui.jsonl -- tipp10 >/dev/null
done
$B gui --label after-keys --runs 1 --warmup 1 --settle 2 --idle 2 --key-delay 100 --home /tmp/su_pb/homes/ours \
  --keys-setup 'xdotool key Return; sleep 1; xdotool type Ravi; xdotool key Tab; xdotool type Kumar; xdotool key Return; sleep 1.5; xdotool key Return; sleep 1.5' \
  --keys-text @$(dirname "$0")/../keys.txt --screenshot ${OUT:-/tmp/su_pb/after2}/shots --out keys.jsonl -- /tmp/su_pb/after_inst/bin/tavik-keywright --root /tmp/su_pb/drive >/dev/null
$B summary gui.jsonl keys.jsonl > summary.md
echo finished
