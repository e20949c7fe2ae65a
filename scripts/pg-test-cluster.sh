#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests: `start DIR` creates and
# starts it in DIR (no TCP, a unix socket in DIR/socket) and writes the
# server's database address to DIR/url; `stop DIR` stops it and removes DIR.
# As root the cluster runs as the unprivileged user "nobody".
set -euo pipefail
action=${1:?start or stop}
dir=${2:?folder}

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "pg-test-cluster: PostgreSQL is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

case "$action" in
  start)
    rm -rf "$dir"
    mkdir -p "$dir/socket"
    [ "$(id -u)" -eq 0 ] && chown -R nobody:nogroup "$dir"
    chmod 700 "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -U ruzaduvo --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
      -o "-c listen_addresses='' -k $dir/socket -c fsync=on" start >/dev/null ||
      { cat "$dir/server.log" >&2; exit 1; }
    as_owner "$bin/createdb" -h "$dir/socket" -U ruzaduvo ruzaduvo_test
    echo "postgresql://ruzaduvo@localhost/ruzaduvo_test?host=$dir/socket" >"$dir/url"
    chmod 755 "$dir"
    echo "pg-test-cluster: running in $dir"
    ;;
  stop)
    if [ -d "$dir/data" ]; then as_owner "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true; fi
    rm -rf "$dir"
    ;;
  *) echo "pg-test-cluster: start or stop" >&2; exit 2 ;;
esac
