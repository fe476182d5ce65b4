# Instructions of the whole process for 400 keys of the first English lesson,
# under callgrind with instrumentation on only while xdotool types, in a real
# X server (Xvfb on $DISPLAY, default :61, started beforehand). A drive laid
# out by the program with --root beforehand.
# usage: sh profile.sh BIN NAME DRIVE     -> NAME.cg.1 (callgrind_annotate it)
BIN=$1; NAME=$2; DRIVE=$3; export DISPLAY=${DISPLAY:-:61}
L="$DRIVE/Windows/Tavik Keywright/Texts/ENG (01).txt"
W=$(head -c 164 "$L"); M=$(head -c 564 "$L" | tail -c 400)
HOME=$(mktemp -d) valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=$NAME.cg $BIN --root $DRIVE >$NAME.log 2>&1 &
P=$!
WID=$(timeout 120 xdotool search --sync --onlyvisible --pid $P --name Tavik | head -1)
xdotool windowfocus --sync $WID
xdotool key Return; sleep 8; xdotool type Ravi; xdotool key Tab; xdotool type Kumar; xdotool key Return; sleep 8
xdotool key Return; sleep 8
xdotool type --delay 100 -- "$W"; sleep 1           # warm-up: the opening words
callgrind_control -i on $P >/dev/null
xdotool type --delay 100 -- "$M"                   # the next 400 keys
callgrind_control -i off $P >/dev/null; callgrind_control -d $P >/dev/null
kill $P; wait $P
