#!/usr/bin/env bash
# Load figures of ruzaduvo-server on 127.0.0.1 with wrk:
#  1. ReadRecords (a real query over a table of rows) with 100 connections,
#     beside Debian's nginx serving a static file of the same size, in the
#     same run;
#  2. WriteRecord, durable on SQLite (each answered row is on disk), with 50
#     connections.
# Usage: bench/services_load.sh [build folder] [seconds]
# With RUZADUVO_BENCH_DB set to a postgresql:// address the server uses that
# database instead of SQLite (scripts/pg-test-cluster.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-10}
server=$build/server/ruzaduvo-server
[ -x "$server" ] || { echo "build $server first" >&2; exit 1; }
command -v wrk >/dev/null && [ -x /usr/sbin/nginx ] || { echo "wrk and nginx are needed (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d /tmp/ruzaduvo-bench.XXXXXX)
server_pid=""; nginx_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

db_args=()
[ -n "${RUZADUVO_BENCH_DB:-}" ] && db_args=(--db "$RUZADUVO_BENCH_DB")
"$server" --listen 127.0.0.1 --port 0 --tour-ports 0 --flood-limit 0 --data "$work/data" "${db_args[@]}" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do grep -q "listening at" "$work/server.log" 2>/dev/null && break; sleep 0.05; done
port=$(sed -n 's/.*listening at 127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.log")
base=http://127.0.0.1:$port

# A table of 2,000 rows to read the top ten of.
for i in $(seq 2000); do
  printf 'gid=51&nick=Player%d&city=Reno&country=3-034&score=%d&R7=M&R8=5.7f&R9=#&R10=#*\n' "$i" $((i * 7919 % 3000))
done | while read -r body; do curl -s -o /dev/null --data-binary "$body" "$base/records/"; done
answer=$(curl -s --data gid=51 "$base/records/")
echo "ReadRecords answer: ${#answer} bytes, $(curl -s --data rgid=51 "$base/records/") rows in the table"

# nginx with one worker (the services run on one thread), a file of the same size.
mkdir -p "$work/www" "$work/nginx"
printf '%s' "$answer" >"$work/www/records.txt"
nginx_port=$((port + 1))
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes 1;
daemon off;
error_log $work/nginx/error.log;
pid $work/nginx/nginx.pid;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx; proxy_temp_path $work/nginx; fastcgi_temp_path $work/nginx;
  uwsgi_temp_path $work/nginx; scgi_temp_path $work/nginx;
  server { listen 127.0.0.1:$nginx_port; root $work/www; }
}
CONF
/usr/sbin/nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" &
nginx_pid=$!
sleep 0.5

echo; echo "== nginx, static file of the same size, 100 connections"
wrk -t2 -c100 -d"${seconds}s" --latency "http://127.0.0.1:$nginx_port/records.txt" | grep -E 'Requests/sec|Latency|99%|50%'
echo; echo "== ruzaduvo-server ReadRecords, 100 connections"
wrk -t2 -c100 -d"${seconds}s" --latency -s bench/read_records.lua "$base/records/" | grep -E 'Requests/sec|Latency|99%|50%|Non-2xx'
store="SQLite, synchronous=FULL"
[ -n "${RUZADUVO_BENCH_DB:-}" ] && store="PostgreSQL"
echo; echo "== ruzaduvo-server WriteRecord ($store), 50 connections"
before=$(curl -s --data rgid=51 "$base/records/")
wrk -t2 -c50 -d"${seconds}s" --latency -s bench/write_record.lua "$base/records/" | tee "$work/write.txt" | grep -E 'Requests/sec|Latency|99%|50%|Non-2xx'
after=$(curl -s --data rgid=51 "$base/records/")
echo "rows before ${before#\$}, after ${after#\$}: $(( ${after#\$} - ${before#\$} )) written; wrk counted $(sed -n 's/^ *\([0-9]*\) requests in.*/\1/p' "$work/write.txt")"
