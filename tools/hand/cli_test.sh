#!/usr/bin/env bash
# Checks riichi-duel-hand from outside: outputs and exit codes of hands the rule tests do not hold.
set -u
bin=$1
fails=0

# expect NAME EXPECTED_STATUS EXPECTED_SUBSTRING ARGS...
expect() {
  local name=$1 status=$2 want=$3
  shift 3
  local out rc
  out=$("$bin" "$@")
  rc=$?
  if [ "$rc" != "$status" ] || [[ "$out" != *"$want"* ]]; then
    echo "FAIL $name: status $rc (want $status), output: $out"
    echo "     wanted: $want"
    fails=$((fails + 1))
  fi
}

# Wins.
expect haneman_dealer_ron 0 '"han": 7, "fu": 40, "points": 18000, "yakuman": 0, "mangan_kind": 2, "text": "40符　7翻　跳満", "machi_kind": 2, "dora": 3' 345m345p345s66p777z --ron --riichi 3 --dora 6z
expect yaku_listing 0 '"yaku": [{"no": 1, "name": "立直", "han": 1}, {"no": 9, "name": "中", "han": 1}, {"no": 18, "name": "三色同順", "han": 2}, {"no": 45, "name": "ドラ", "han": 3}]' 345m345p345s66p777z --ron --riichi 3 --dora 6z
expect open_honitsu_child 0 '"han": 3, "fu": 30, "points": 3900' 789p11z22z2z --meld pon:333z --meld chi:456p --seat 1 --ron
expect tsumo_pinfu_child 0 '"han": 3, "fu": 20, "points": 2600' 234m678m345p22s67s5s --seat 1
expect red_fives 0 '"aka": 2' 234m678m340p22s67s0s --seat 1
expect daisangen 0 '"yakuman": 1, "mangan_kind": 5, "text": "役満"' 55566677z11m234p7z --ron
expect no_yaku 0 '"agari": 2, "han": 0, "fu": 0, "points": 0' 123m456p789s1s1s --meld chi:234s --ron
expect not_complete 0 '"agari": 1' 123m456p789s11s24s9m
expect kan_dora 0 '"dora": 4' 234m567p11s78s9s --meld minkan:5555m --rinshan --dora 1s4m
expect rinshan 0 '{"no": 12, "name": "嶺上開花", "han": 1}' 234m567p11s78s9s --meld ankan:2222z --rinshan
expect haitei 0 '{"no": 14, "name": "海底撈月", "han": 1}' 234m567p11s78s9s --meld pon:222z --last

expect tanki_fu 0 '"fu": 40, "points": 2000' 123m456p789s123s5z5z --ron --riichi 2

# Waits.
expect waits_nobetan 0 '{"waits": [2, 5], "count": 2}' 2345m111p999s777z
expect waits_none 0 '{"waits": [], "count": 0}' 1357m2468p1357s9s
expect waits_kokushi 0 '"count": 13' 19m19p19s1234567z

# Batch: one line out per case, errors in place, then it goes on.
out=$(printf '%s\n' '19m19p19s1234567z' 'xx' '' '345m345p345s66p777z --ron --riichi 3' | "$bin" --batch)
lines=$(printf '%s\n' "$out" | wc -l)
if [ "$lines" != 4 ] || [[ "$(printf '%s\n' "$out" | sed -n 2p)" != '{"error": '* ]] ||
   [[ "$(printf '%s\n' "$out" | sed -n 4p)" != '{"agari": 2'* ]]; then
  echo "FAIL batch: $out"
  fails=$((fails + 1))
fi

# A NUL byte spoils only its own line, and a line of exactly 4095 bytes is still a case.
out=$(printf '123m\0x\n19m19p19s1234567z\n%4095s\n' '19m19p19s1234567z' | "$bin" --batch)
if [ "$(printf '%s\n' "$out" | wc -l)" != 3 ] || [[ "$(printf '%s\n' "$out" | sed -n 1p)" != *'NUL byte'* ]] ||
   [[ "$(printf '%s\n' "$out" | sed -n 2p)" != *'"count": 13'* ]] ||
   [[ "$(printf '%s\n' "$out" | sed -n 3p)" != *'"count": 13'* ]]; then
  echo "FAIL batch_line_faults: $out"
  fails=$((fails + 1))
fi

# Control bytes, quotes and backslashes of a message are escaped, wherever they fall in it.
out=$(printf '123m456p789s11z55z5z --ab\001"\\cd\n19m19p19s1234567z --x"\n' | "$bin" --batch)
if [ "$out" != $'{"error": "unknown option \'--ab\\u0001\\"\\\\cd\'"}\n{"error": "unknown option \'--x\\"\'"}' ]; then
  echo "FAIL escaping: $out"
  fails=$((fails + 1))
fi

# Errors: one JSON object and status 2.
expect bad_char 2 '{"error": "hand: unexpected character '"'"'x'"'"' at position 4"}' 123x
expect bad_honour 2 'no honour tile' 123m456p789s11z558z
expect fifth_tile 2 'impossible hand: 5 copies of tile 1' 11111m234p567s99s
expect red_too_many 2 'copies of red five' 000p123m456s789s1z
expect unknown_option 2 "unknown option '--tsumo'" 123m456p789s11z55z --tsumo
expect missing_value 2 '--seat needs a value' 123m456p789s11z55z --seat
expect bad_meld 2 'is no chow' 123m456p789s1z --meld chi:135m
expect too_few 2 'the hand has 5 tiles' 12345m
expect no_hand 2 'no hand given' --ron
expect dora_count 2 'indicator(s) given' 123m456p789s11z555z --dora 1m2m

# Output that cannot be written and cases that cannot be read end with status 1 and the reason.
check_failure() {
  local name=$1 want=$2 rc=$3 err=$4
  if [ "$rc" != 1 ] || [[ "$err" != *"$want"* ]]; then
    echo "FAIL $name: status $rc (want 1), standard error: $err"
    fails=$((fails + 1))
  fi
}
err=$("$bin" 19m19p19s1234567z 2>&1 >/dev/full); check_failure full_output 'cannot write the output' $? "$err"
err=$(printf '19m19p19s1234567z\n' | "$bin" --batch 2>&1 >/dev/full); check_failure full_batch 'cannot write the output' $? "$err"
err=$("$bin" --batch 2>&1 >/dev/null </); check_failure unreadable_cases 'reading the cases failed' $? "$err"

if [ "$fails" -gt 0 ]; then
  echo "$fails check(s) failed"
  exit 1
fi
echo "all riichi-duel-hand checks passed"
