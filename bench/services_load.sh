#!/usr/bin/env bash
# Load figures of ruzaduvo-server on 127.0.0.1 with wrk, beside Debian's
# nginx (one worker) serving static files of the same sizes in the same run:
#  1. ReadRecords (a real query over a table of rows) with 100 connections
#     and with one;
#  2. the trivial paths /get_ip.php, /directory.txt and /news.html, 100
#     connections and one;
#  3. WriteRecord, durable on SQLite (each answered row is on disk), with 50
#     connections; the rows written are checked against the answers;
#  4. a mixed load of 95 % reads (ReadRecords, ReadTopTen, chat rows) and
#     5 % WriteRecord, 100 connections, its rows checked the same way.
# Usage: bench/services_load.sh [build folder] [seconds]
# With RUZADUVO_BENCH_DB set to a postgresql:// address the server uses that
# database instead of SQLite (scripts/pg-test-cluster.sh makes one); with
# RUZADUVO_BENCH_PROCESSES=N as well, N server processes share its port
# (--reuse-port) and that database.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-10}
server=$build/server/ruzaduvo-server
[ -x "$server" ] || { echo "build $server first" >&2; exit 1; }
command -v wrk >/dev/null && [ -x /usr/sbin/nginx ] || { echo "wrk and nginx are needed (scripts/install-deps.sh)" >&2; exit 1; }

processes=${RUZADUVO_BENCH_PROCESSES:-1}
[[ "$processes" =~ ^[1-9][0-9]*$ ]] || { echo "RUZADUVO_BENCH_PROCESSES wants a number from 1" >&2; exit 1; }
[ "$processes" -gt 1 ] && [ -z "${RUZADUVO_BENCH_DB:-}" ] &&
  { echo "RUZADUVO_BENCH_PROCESSES needs RUZADUVO_BENCH_DB (--reuse-port is for PostgreSQL only)" >&2; exit 1; }

work=$(mktemp -d /tmp/ruzaduvo-bench.XXXXXX)
server_pids=(); nginx_pid=""
cleanup() {
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

db_args=()
[ -n "${RUZADUVO_BENCH_DB:-}" ] && db_args=(--db "$RUZADUVO_BENCH_DB")
mkdir -p "$work/data"
cat >"$work/data/ruzaduvo-server.conf" <<CONF
directory.WTGamesPatt = aHR0cDovLzEyNy4wLjAuMTo4NDUxL3JlY29yZHMv
directory.StatPath = aHR0cDovLzEyNy4wLjAuMTo4NDUxL3N0YXQv
directory.AccPath = aHR0cDovLzEyNy4wLjAuMTo4NDUxL2FjY291bnQv
news.number = 42
news.text = The spring tournament starts on Saturday at noon.
CONF
# The first process takes a free port; the others join it there.
start_server() {  # log file, then extra options
  local log=$1; shift
  "$server" --listen 127.0.0.1 --tour-ports 0 --flood-limit 0 --connections-per-address 0 --data "$work/data" \
    "${db_args[@]}" "$@" 2>"$log" &
  server_pids+=($!)
  for _ in $(seq 100); do grep -q "listening at" "$log" 2>/dev/null && break; sleep 0.05; done
  grep -q "listening at" "$log" || { echo "the server did not start:" >&2; cat "$log" >&2; exit 1; }
}
shared=(); [ "$processes" -gt 1 ] && shared=(--reuse-port)
start_server "$work/server.log" --port 0 "${shared[@]}"
port=$(sed -n 's/.*listening at 127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.log")
for n in $(seq 2 "$processes"); do start_server "$work/server$n.log" --port "$port" "${shared[@]}"; done
base=http://127.0.0.1:$port
echo "ruzaduvo-server: $processes process(es) at $base"

# A table of 2,000 rows to read the top ten of.
for i in $(seq 2000); do
  printf 'gid=51&nick=Player%d&city=Reno&country=3-034&score=%d&R7=M&R8=5.7f&R9=#&R10=#*\n' "$i" $((i * 7919 % 3000))
done | while read -r body; do curl -s -o /dev/null --data-binary "$body" "$base/records/"; done
for i in $(seq 30); do
  curl -s -o /dev/null --data-binary "gid=100&nick=Chat$i&city=Reno&country=3-034&score=$i&R7=M&R8=5.7f&R9=hello&R10=#*" "$base/records/"
done
answer=$(curl -s --data gid=51 "$base/records/")
echo "ReadRecords answer: ${#answer} bytes, $(curl -s --data rgid=51 "$base/records/") rows in the table"

# nginx with one worker (the services run on one thread), a file of the same size.
# nginx's worker runs as another user when started by root: the folder
# mktemp made must be open to it, or every answer is a 403.
chmod 755 "$work"
mkdir -p "$work/www" "$work/nginx"
printf '%s' "$answer" >"$work/www/records.txt"
for path in get_ip.php directory.txt news.html; do curl -s -o "$work/www/$path" "$base/$path"; done
nginx_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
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
for _ in $(seq 100); do curl -sf -o /dev/null "http://127.0.0.1:$nginx_port/records.txt" && break; sleep 0.05; done
curl -sf -o /dev/null "http://127.0.0.1:$nginx_port/records.txt" || { echo "nginx does not answer" >&2; exit 1; }

# One wrk run: its requests a second and latency lines.
load() {
  wrk "$@" -d"${seconds}s" --latency | grep -E 'Requests/sec|Latency|99%|50%|Non-2xx|Socket errors|answers counted'
}
for c in 100 1; do
  t=2; [ "$c" = 1 ] && t=1
  echo; echo "== nginx, static file of the same size, $c connection(s)"
  load -t$t -c$c "http://127.0.0.1:$nginx_port/records.txt"
  echo; echo "== ruzaduvo-server ReadRecords, $c connection(s)"
  load -t$t -c$c -s bench/read_records.lua "$base/records/"
done
for path in get_ip.php directory.txt news.html; do
  for c in 100 1; do
    t=2; [ "$c" = 1 ] && t=1
    echo; echo "== /$path ($(stat -c %s "$work/www/$path") bytes), $c connection(s): nginx, then ruzaduvo-server"
    load -t$t -c$c "http://127.0.0.1:$nginx_port/$path"
    load -t$t -c$c "$base/$path"
  done
done

# The rows of game 51 the server holds now.
rows() { local n; n=$(curl -s --data rgid=51 "$base/records/"); echo "${n#\$}"; }
store="SQLite, synchronous=FULL"
[ -n "${RUZADUVO_BENCH_DB:-}" ] && store="PostgreSQL, $processes process(es)"
echo; echo "== ruzaduvo-server WriteRecord ($store), 50 connections"
before=$(rows)
wrk -t2 -c50 -d"${seconds}s" --latency -s bench/write_record.lua "$base/records/" | tee "$work/write.txt" |
  grep -E 'Requests/sec|Latency|99%|50%|Non-2xx|Socket errors|answers with a place'
after=$(rows)
echo "rows before $before, after $after: $((after - before)) written; wrk counted $(sed -n 's/^ *\([0-9]*\) requests in.*/\1/p' "$work/write.txt")"

echo; echo "== ruzaduvo-server mixed: 95 % reads (ReadRecords, ReadTopTen, chat), 5 % WriteRecord, 100 connections"
before=$(rows)
load -t2 -c100 -s bench/mixed_load.lua "$base/"
after=$(rows)
echo "rows before $before, after $after: $((after - before)) written (wrk does not count the answers in flight when it stops)"
