#!/usr/bin/env bash
# Measures riichi-duel-hand --batch throughput on 100,000 generated cases.
#   tools/hand/batch_bench.sh BUILD/tools/hand/riichi-duel-hand [wins|mixed]
# wins: judged 14-tile hands only; mixed: two in nine are 13-tile wait searches (35 win tests each).
set -euo pipefail
bin=$1
kind=${2:-wins}
wins=(
  "234m567p22s345s78s9s --riichi 2 --ron --dora 1m"
  "123m456p789s11z55z5z"
  "19m19p19s1234567z1z"
  "11223344556677s --ron"
  "111m999p111s77z22z2z --ron"
  "1357m2468p1357s9s2z"
  "789p11z22z2z --meld pon:333z --meld chi:456p --seat 1 --ron"
)
waits=("123m456p11z345s78s" "2345m111p999s777z")
cases=("${wins[@]}")
[ "$kind" = mixed ] && cases+=("${waits[@]}")
file=$(mktemp)
trap 'rm -f "$file"' EXIT
n=${#cases[@]}
for ((i = 0; i < 100000; i++)); do printf '%s\n' "${cases[i % n]}"; done > "$file"
start=$(date +%s.%N)
"$bin" --batch < "$file" > /dev/null
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { t = e - s; printf "100000 cases in %.3f s: %.0f cases/s\n", t, 100000 / t }'
