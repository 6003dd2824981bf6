#!/usr/bin/env bash
# Measures riichi-duel-hand --batch throughput on 100,000 lines of a case file (read again from its
# first line when it is shorter), e.g. bench/data/complete_hands.txt.
#   tools/hand/batch_bench.sh BUILD/tools/hand/riichi-duel-hand FILE
set -euo pipefail
bin=$1
cases=$2
file=$(mktemp)
trap 'rm -f "$file"' EXIT
while [ "$(wc -l < "$file")" -lt 100000 ]; do cat "$cases" >> "$file"; done
head -n 100000 "$file" > "$file.100k" && mv "$file.100k" "$file"
best=
for run in 1 2 3; do
  start=$(date +%s.%N)
  "$bin" --batch < "$file" > /dev/null
  end=$(date +%s.%N)
  t=$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')
  if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
done
awk -v t="$best" 'BEGIN { printf "100000 cases in %.3f s (best of 3): %.0f cases/s\n", t, 100000 / t }'
