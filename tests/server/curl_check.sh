#!/usr/bin/env bash
# riichi-duel-server as a player's machine runs it: started on a free loopback port, asked with curl
# for the game's three paths and the three pages; "/../" paths are refused.
set -euo pipefail
server=$1
dir=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
"$server" --port 0 --port-file "$dir/port" >/dev/null &
pid=$!
for _ in $(seq 200); do [ -s "$dir/port" ] && break; sleep 0.05; done
[ -s "$dir/port" ] || { echo "the server did not start"; exit 1; }
port=$(cat "$dir/port")
base="http://127.0.0.1:$port"
for path in "/kestor/api/login.php?os=android&ver=1.0.0&update=0" /kestor/dl/add_chara.txt \
            /kestor/dl/add_chara.zip /kestor/sp/help/ /kestor/sp/rule/ /kestor/sp/app/review.html; do
  code=$(curl -s -o "$dir/body" -w '%{http_code}' "$base$path")
  [ "$code" = 200 ] || { echo "$path: $code"; exit 1; }
  [ -s "$dir/body" ] || { echo "$path: empty"; exit 1; }
done
for path in /../etc/passwd /kestor/../../etc/passwd /kestor/%2e%2e/%2e%2e/etc/passwd; do
  code=$(curl -s --path-as-is -o /dev/null -w '%{http_code}' "$base$path")
  [ "$code" = 400 ] || { echo "$path: $code"; exit 1; }
done
# Only loopback listens.
if ip=$(hostname -I 2>/dev/null | awk '{print $1}') && [ -n "$ip" ]; then
  if curl -s -m 2 -o /dev/null "http://$ip:$port/kestor/dl/add_chara.txt"; then echo "listening on $ip"; exit 1; fi
fi
echo ok
