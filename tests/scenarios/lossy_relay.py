"""Relays to a backend, and loses the answer to the first call of each path given, once the backend has carried it out.
A path may name a text after a colon: then it is the first call of the path whose body holds the text. A path given
three times loses three answers.

    lossy_relay.py http://127.0.0.1:PORT /Client/PurchaseItem /CloudScript/ExecuteFunction:OpenDailyChest ...
"""
import http.client
import http.server
import sys
import threading
from urllib.parse import urlsplit

BACKEND, LOSE = urlsplit(sys.argv[1]), list(sys.argv[2:])
LOCK = threading.Lock()


def take_loss(path, body):
    with LOCK:
        for loss in LOSE:
            lost_path, _, text = loss.partition(":")
            if lost_path == path and text.encode() in body:
                LOSE.remove(loss)
                return True
    return False


class Relay(http.server.BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def relay(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        backend = http.client.HTTPConnection(BACKEND.hostname, BACKEND.port)
        backend.request(self.command, self.path, body, dict(self.headers))
        reply = backend.getresponse()
        content = reply.read()
        # The server names its own address for the content, which must come through here too.
        own = f"127.0.0.1:{self.server.server_port}".encode()
        content = content.replace(BACKEND.netloc.encode(), own) if body else content
        self.send_response(reply.status)
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        # Half of a lost answer, and then the connection closes.
        self.wfile.write(content[: len(content) // 2] if take_loss(self.path, body) else content)

    do_GET = do_POST = relay


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Relay)
print(f"Relaying on http://127.0.0.1:{server.server_port}", flush=True)
server.serve_forever()
