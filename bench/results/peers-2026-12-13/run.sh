B="/usr/bin/python3 /work/shared/tools/peerbench/peerbench.py"
OURS=/work/wt/speed/build/release/bin/tavik-keywright
for i in 1 2 3 4 5 6; do
  $B gui --label ours --runs 1 --warmup 0 --settle 3 --idle 4 --home /tmp/speed_pb/homes/ours --out gui.jsonl -- $OURS --root /tmp/speed_pb/drive
  $B gui --label tipp10 --runs 1 --warmup 0 --settle 3 --idle 4 --home /tmp/speed_pb/homes/tipp10 --out gui.jsonl -- tipp10
done
$B gui --label ours-keys --runs 2 --warmup 1 --settle 2 --idle 2 --key-delay 100 --home /tmp/speed_pb/homes/ours \
  --keys-setup 'xdotool key Return; sleep 1; xdotool type Ravi; xdotool key Tab; xdotool type Kumar; xdotool key Return; sleep 1.5; xdotool key Return; sleep 1.5' \
  --keys-text @/tmp/speed_pb/keys.txt --screenshot /tmp/speed_pb/shots --out keys.jsonl -- $OURS --root /tmp/speed_pb/drive
$B summary gui.jsonl keys.jsonl > summary.md
echo finished
