# Ratios run by run against one program (TIPP10 unless named): the programs
# of one round met the same load, so their ratio holds where the times swing.
# usage: python3 ratios.py gui.jsonl [base-label]
import json
import statistics
import sys

rows = [json.loads(line) for line in open(sys.argv[1])]
by_label = {}
for row in rows:
    if row.get('error') or row.get('warmup'):
        continue
    by_label.setdefault(row['label'], []).append(row)
base = sys.argv[2] if len(sys.argv) > 2 else 'tipp10'
rounds = min(len(runs) for runs in by_label.values())
for metric in ['t_map_ms', 't_first_paint_ms', 'rss_kb', 'cpu_to_map_s']:
    for label, runs in by_label.items():
        if label == base:
            continue
        ratios = [runs[i][metric] / by_label[base][i][metric] for i in range(rounds)
                  if by_label[base][i].get(metric) and runs[i].get(metric)]
        if ratios:
            print('%-16s %-8s / %s: per-round ratio median %.2f (min %.2f, max %.2f, n=%d)'
                  % (metric, label, base, statistics.median(ratios), min(ratios), max(ratios), len(ratios)))
