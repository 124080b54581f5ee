"""Plays first starts through a proxy that breaks from its nth request until the player has seen the error."""
import http.client
import http.server
import re
import sys
import threading
from urllib.parse import urlsplit

from driver import Game

PLAYTEST, BACKEND = sys.argv[1], urlsplit(sys.argv[2])


class Proxy(http.server.BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def relay(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        fault = self.server.fault_for(self.path, body)
        if fault == "stall":
            self.rfile.read(1)  # until the game gives up
        elif fault == "rubbish":
            self.answer(200, b'{"code":200,"data":[<html>\xff')
        elif fault == "deleted":
            self.answer(400, b'{"code":400,"error":"AccountDeleted","errorCode":1322,"errorMessage":"Gone"}')
        elif fault is None:
            backend = http.client.HTTPConnection(BACKEND.hostname, BACKEND.port)
            backend.request(self.command, self.path, body, dict(self.headers))
            reply = backend.getresponse()
            # The server names its own address for the content, which must come through here too.
            own = f"127.0.0.1:{self.server.server_port}".encode()
            content = reply.read()
            self.answer(reply.status, content.replace(BACKEND.netloc.encode(), own) if body else content)

    def answer(self, status, content):
        self.send_response(status)
        self.send_header("Content-Length", str(len(content)))
        self.end_headers()
        self.wfile.write(content)

    do_GET = do_POST = relay


class Server(http.server.ThreadingHTTPServer):
    def __init__(self, fault, step):
        super().__init__(("127.0.0.1", 0), Proxy)
        self.fault, self.step, self.broken, self.steps = fault, step, False, []

    def handle_error(self, *_):
        pass  # the game hangs up on what it no longer needs

    def fault_for(self, path, body):
        key = re.search(rb'"(?:Keys":\[|FunctionName":)"(\D+?)[\d"]', body)
        step = re.sub(r"/\d+/.*", "/bundle", path) + (f" {key[1].decode()}" if key else "")
        if step not in self.steps:
            self.steps.append(step)
        self.broken |= step == self.step
        return self.fault if self.broken else None


def play(fault, step):
    print(fault, "at", step, flush=True)
    server = Server(fault, step)
    threading.Thread(target=server.serve_forever, args=(0.01,), daemon=True).start()
    game = Game(PLAYTEST, "--scene", "Hub", "--backend", f"http://127.0.0.1:{server.server_port}")
    game.do("allow-error .", f"patience {0 if fault == 'stall' else 25}")
    shown = game.reach("ErrorPopup", "LoginChooser", "OpenSettingMenuPopup")
    assert (shown == "LoginChooser") == (fault == "deleted"), shown
    if shown == "LoginChooser":
        server.fault = None
        game.do("tap LoginChooser/Facebook", "tap SignInSheet/Cancel", "tap LoginChooser/GooglePlay",
                "tap SignInSheet/SignIn")
        game.reach("OpenSettingMenuPopup")
    elif shown == "ErrorPopup":
        server.fault = None
        game.do("patience 25")
        game.do("tap ErrorPopup/Support", "tap LinkSheet/Close", "tap ErrorPopup/Restart", "wait-gone ErrorPopup")
        # A restart forgets --scene, so the new player begins with the flashback.
        game.reach("RhythmGame")
    steps = list(server.steps)
    game.finish()
    server.shutdown()
    return steps


start_up = play(None, None)
assert len(start_up) >= 10, start_up
play("deleted", next(step for step in start_up if "Login" in step))
for number, step in enumerate(start_up):
    play("gone" if number % 2 else "rubbish", step)
    if "--all" in sys.argv:
        play("rubbish" if number % 2 else "gone", step)
        play("stall", step)
play("stall", next(step for step in start_up if "GetCatalogItems" in step))
