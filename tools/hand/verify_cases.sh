#!/usr/bin/env bash
# Judges the hands of a case table with riichi-duel-hand --batch and compares the fields each case expects.
#   verify_cases.sh BIN [CASES]      (CASES defaults to cases/verify.txt beside this script)
# A case line: the command's words, " => ", then space-separated key=value pairs. Keys: han, fu, points,
# agari, yakuman, mangan_kind, machi_kind, dora, ura, aka (numbers); yaku=NO:HAN,... (the yaku in listing
# order); waits=CODE,... (empty after = for no wait). Lines starting with # and empty lines are skipped.
set -u
bin=$1
cases=${2:-$(dirname "$0")/cases/verify.txt}
args=() wants=() where=()
n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  [[ -z $line || $line == \#* ]] && continue
  if [[ $line != *" => "* ]]; then
    echo "$cases:$n: no ' => ' in: $line"
    exit 1
  fi
  args+=("${line%% => *}") wants+=("${line#* => }") where+=("$n")
done < "$cases"

mapfile -t outs < <(printf '%s\n' "${args[@]}" | "$bin" --batch)
if [ "${#outs[@]}" != "${#args[@]}" ]; then
  echo "expected ${#args[@]} output lines, got ${#outs[@]}"
  exit 1
fi

# field KEY JSON: the value in the notation of the case table
field() {
  local key=$1 out=$2 re list=""
  case $key in
    yaku)
      while [[ $out =~ \"no\":\ ([0-9]+),\ \"name\":\ \"[^\"]*\",\ \"han\":\ ([0-9]+)(.*) ]]; do
        list+="${list:+,}${BASH_REMATCH[1]}:${BASH_REMATCH[2]}"
        out=${BASH_REMATCH[3]}
      done
      echo "$list" ;;
    waits)
      re='"waits": \[([^]]*)\]'
      [[ $out =~ $re ]] && echo "${BASH_REMATCH[1]// /}" || echo "(none)" ;;
    *)
      re="\"$key\": (-?[0-9]+)"  # the first match: the hand's total comes before the yaku entries
      [[ $out =~ $re ]] && echo "${BASH_REMATCH[1]}" || echo "(none)" ;;
  esac
}

fails=0
for i in "${!args[@]}"; do
  bad=""
  for kv in ${wants[i]}; do
    key=${kv%%=*} want=${kv#*=}
    got=$(field "$key" "${outs[i]}")
    [ "$got" = "$want" ] || bad+=" $key=$got (want $want)"
  done
  if [ -n "$bad" ]; then
    echo "FAIL $cases:${where[i]}: ${args[i]}:$bad"
    echo "     ${outs[i]}"
    fails=$((fails + 1))
  fi
done
echo "${#args[@]} cases, $fails failed"
[ "$fails" = 0 ]
