"""Stops the server (SIGSTOP) as the chest is tapped, lets it go on once the game has given up and STALL seconds have
passed, and checks what the hub shows.

    stalled_server.py PLAYTEST BACKEND SERVER_PID DATA SHOTS
"""
import os
import signal
import sys
import time

from driver import Game

PLAYTEST, BACKEND, SERVER, DATA, SHOTS = sys.argv[1:6]
STALL = float(os.environ.get("STALL", 20))

game = Game(PLAYTEST, "--data-dir", DATA, "--backend", BACKEND, "--scene", "Hub", "--shots", SHOTS)
# Each call gives up after the game's own time, so that the stall outlasts the call, its retries and the fetch after.
# Whatever else the hub asks while the server is stopped fails as the chest does.
game.do("patience 0", "allow-error Timeout was reached|ConnectionError", "wait OpenBank",
        "expect-text Hub/Coins/Value ^500$", "expect-text DailyChest/Caption OPEN", "run 2")
os.kill(int(SERVER), signal.SIGSTOP)
stopped = time.monotonic()
try:
    game.do("tap OpenChestPresentationView", "wait ErrorPopup", "run 0.5", "screenshot stalled-server.png")
    time.sleep(max(0.0, STALL - (time.monotonic() - stopped)))
finally:
    os.kill(int(SERVER), signal.SIGCONT)
print(f"The server was stopped for {time.monotonic() - stopped:.1f} s", flush=True)
game.do("tap ErrorPopup/OK", "wait-gone OpenChestForm", "expect-text Hub/Coins/Value ^800$",
        "expect-text DailyChest/Caption ^23.*59", "run 0.5", "screenshot stalled-server-after.png")
game.finish()
