#!/usr/bin/env bash
# Runs the fuzz targets, each for the given number of seconds, one after the
# other, and prints for each the executions, executions per second, the inputs
# it added to its working corpus and the failing inputs it found.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default 60 s, every target)
# Working corpora and findings stay under build/fuzz/; an input worth keeping
# for every build goes into fuzz/corpus/TARGET/ (the test suite replays it).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(rtf_read rtf_write cp1252 hindi wordchecker record settings)

scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

status=0
for t in "${targets[@]}"; do
  work=build/fuzz/corpus/$t
  found=build/fuzz/findings/$t
  mkdir -p "$work" "$found"
  before=$(find "$work" -type f | wc -l)
  log=build/fuzz/$t.log
  ./build/fuzz/bin/fuzz_"$t" -max_total_time="$seconds" -print_final_stats=1 -dict=fuzz/rtf.dict \
      -artifact_prefix="$found/" -timeout=10 -rss_limit_mb=2048 "$work" "fuzz/corpus/$t" >"$log" 2>&1 || status=1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  added=$(( $(find "$work" -type f | wc -l) - before ))
  crashes=$(find "$found" -type f | wc -l)
  printf '%-12s %8s s %12s runs %8s/s %6s new inputs %4s found\n' "$t" "$seconds" "${runs:-?}" "${rate:-?}" "$added" "$crashes"
  grep -m3 -E 'property broken|ERROR: (Address|Undefined|libFuzzer)|runtime error' "$log" | sed 's/^/    /' || true
done
exit $status
