#!/usr/bin/env bash
# Slow clients against ruzaduvo-server on 127.0.0.1, with its default
# limits: 2,000 connections from one address (127.0.0.1) that send half a
# request line and then nothing, while a normal client from another address
# (127.0.0.2) asks for /get_ip.php and ReadRecords. Prints the normal
# client's answer times before, during and after the attack, how many of the
# 2,000 the server took, and when it closed them.
# Usage: bench/slow_clients.sh [build folder] [extra server options...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
server=$build/server/ruzaduvo-server
[ -x "$server" ] || { echo "build $server first" >&2; exit 1; }

work=$(mktemp -d /tmp/ruzaduvo-slow.XXXXXX)
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$server" --listen 127.0.0.1 --port 0 --tour-ports 0 --data "$work/data" "$@" 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 100); do grep -q "listening at" "$work/server.log" 2>/dev/null && break; sleep 0.05; done
port=$(sed -n 's/.*listening at 127.0.0.1:\([0-9]*\).*/\1/p' "$work/server.log")
"$server" --help | grep -A1 -E -- '--(request-timeout|idle-timeout|connections-per-address)' | sed 's/^ */  /'

python3 - "$port" <<'PY'
import resource, select, socket, sys, time
port = int(sys.argv[1])
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, min(hard, 8192)), hard))

def ask(path, body=None):
    """One request from 127.0.0.2 on a new connection; its time in ms, or None."""
    s = socket.socket()
    s.settimeout(5)
    s.bind(("127.0.0.2", 0))
    start = time.monotonic()
    try:
        s.connect(("127.0.0.1", port))
        if body is None:
            s.sendall(f"GET {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n".encode())
        else:
            s.sendall((f"POST {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: "
                       f"application/x-www-form-urlencoded\r\nContent-Length: {len(body)}\r\n\r\n{body}").encode())
        got = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            got += chunk
        return (time.monotonic() - start) * 1000 if got.startswith(b"HTTP/1.1 200") else None
    except OSError:
        return None
    finally:
        s.close()

def normal(label):
    times = [ask("/get_ip.php") for _ in range(20)] + [ask("/records/", "gid=51") for _ in range(20)]
    ok = [t for t in times if t is not None]
    worst = f"{max(ok):.2f}" if ok else "-"
    median = f"{sorted(ok)[len(ok) // 2]:.2f}" if ok else "-"
    print(f"{label}: {len(ok)}/40 answered, median {median} ms, slowest {worst} ms")

normal("normal client before the attack")
start = time.monotonic()
attackers = []
for i in range(2000):
    s = socket.socket()
    s.setblocking(False)
    try:
        s.connect(("127.0.0.1", port))
    except BlockingIOError:
        pass
    attackers.append(s)
# Each sends half a request line once its connection is up (poll: select
# stops at descriptor 1023).
by_fd = {s.fileno(): s for s in attackers}
poller = select.poll()
for fd in by_fd:
    poller.register(fd, select.POLLOUT)
pending = set(by_fd)
while pending and time.monotonic() - start < 10:
    for fd, _ in poller.poll(500):
        if fd in pending:
            try:
                by_fd[fd].send(b"GET /get_ip.php HT")
            except OSError:
                pass
            pending.discard(fd)
            poller.modify(fd, select.POLLIN)
# Connections the kernel never completed in 10 s (a full listen queue drops
# them) are not the server's to close: they are counted apart.
for fd in pending:
    poller.unregister(fd)
print(f"{2000 - len(pending)} half-open connections from 127.0.0.1 opened in {time.monotonic() - start:.2f} s"
      f"{f', {len(pending)} never connected' if pending else ''}")
normal("normal client during the attack")
# When does the server end each one? A refused connection ends at once.
open_ = set(by_fd) - pending
ended = []
while open_ and time.monotonic() - start < 120:
    for fd, _ in poller.poll(200):
        if fd not in open_:
            continue
        try:
            data = by_fd[fd].recv(1)
        except OSError:
            data = b""
        if not data:
            ended.append(time.monotonic() - start)
            open_.discard(fd)
            poller.unregister(fd)
ended.sort()
early = sum(1 for t in ended if t < 5.0)
print(f"closed by the server: {len(ended)} of {2000 - len(pending)}; {early} within 5 s (over the address's share: refused at once), "
      f"the last after {ended[-1] if ended else 0:.2f} s; still open after 120 s: {len(open_)}")
normal("normal client after the attack")
PY
