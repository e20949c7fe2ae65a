#!/usr/bin/env bash
# Starts or stops the local ruzaduvo-server that the game's built-in service
# addresses point at (127.0.0.1:8451). `start` does nothing when a server
# already answers there; `stop` stops only a server that `start` started.
set -euo pipefail
cd "$(dirname "$0")/.."
address=http://127.0.0.1:8451
pid_file=build/local-server.pid
binary=build/server/ruzaduvo-server

answers() { curl -s -o /dev/null -m 2 "$address/get_ip.php"; }

case "${1:-}" in
  start)
    if answers; then
      echo "local-server: a server already answers at $address"
      exit 0
    fi
    if [ ! -x "$binary" ]; then
      echo "local-server: $binary is not built; the online features will find no server" >&2
      exit 0
    fi
    data="${XDG_DATA_HOME:-$HOME/.local/share}/ruzaduvo-server"
    mkdir -p "$data"
    "$binary" --data "$data" >>"$data/server.log" 2>&1 &
    echo $! >"$pid_file"
    for _ in $(seq 50); do
      answers && { echo "local-server: started at $address (log in $data/server.log)"; exit 0; }
      sleep 0.1
    done
    echo "local-server: the server did not answer; see $data/server.log" >&2
    ;;
  stop)
    if [ -f "$pid_file" ]; then
      kill "$(cat "$pid_file")" 2>/dev/null || true
      rm -f "$pid_file"
    fi
    ;;
  *)
    echo "usage: scripts/local-server.sh start|stop" >&2
    exit 2
    ;;
esac
