#!/usr/bin/env bash
# The server raises its limit of open files as far as it goes, takes as many connections as that leaves room for,
# answers the rest 503 at once and says so on its terminal, and serves again when they have gone.
source "$(dirname "$0")/common.bash"

start_server_with_files() {
    : >"$work/server.log"
    (ulimit -Sn 300 && ulimit -Hn 1200 && exec "$programs/backline-server" --listen 127.0.0.1:0 --db "$work/server.db") \
        >"$work/server.log" 2>&1 &
    server=$!
    backend=$(timeout 60 sed -n '/^Listening on /{s///p;q}' < <(tail -n +1 -f --pid "$server" "$work/server.log"))
}
start_server_with_files
log=$work/server.log

python3 - "$backend" <<'PYTHON' || fail "the crowd was not served as it should be"
import socket, sys, time, urllib.request

host, port = sys.argv[1].removeprefix("http://").split(":")
crowd = [socket.create_connection((host, int(port))) for _ in range(1000)]
# The server takes connections in the order they came, so once one more is turned away, each of the crowd has been
# taken or turned away too.
last = socket.create_connection((host, int(port)), timeout=60)
assert last.recv(4096).decode().startswith("HTTP/1.1 503"), "a connection beyond the crowd was not refused"
refused = []
for connection in crowd:
    connection.setblocking(False)
    try:
        refused.append(connection.recv(4096).decode())
    except BlockingIOError:
        pass
assert 0 < len(refused) < 300, f"{len(refused)} of the 1000 were refused"
assert all(answer.startswith("HTTP/1.1 503") for answer in refused), refused[0]

for connection in crowd:
    connection.close()
for attempt in range(50):
    try:
        with urllib.request.urlopen(sys.argv[1] + "/health", timeout=5) as answer:
            assert answer.status == 200
        break
    except OSError:
        time.sleep(0.1)
else:
    raise AssertionError("/health was not answered once the crowd had gone")
PYTHON
grep -q "Refusing connections: [0-9]* are open, as many as its limit of 1200 open files allows" "$log" || fail "the server did not say why it refused"
