import random
import re
import shutil
import sys
import time
from pathlib import Path

from driver import Game

PLAYTEST, PLAYER, ROUNDS = sys.argv[1], Path(sys.argv[2]), int(sys.argv[3])
FOLDER = PLAYER.with_name("crashed")
LAUNCH = ["debug RhythmGamePerformanceId 2", "debug GoToRhythmGame", "perform for 4"]
RESULT = ["debug EndWith_1_Star", "tap ContinueFromScoreScreen"]


def start():
    return Game(PLAYTEST, "--data-dir", FOLDER, "--scene", "Hub")


def at_hub():
    game = start()
    game.reach("OpenWorldMap")
    game.do("wait-gone Curtain", "run 1")
    return game


def balance(name):
    game = at_hub()
    shown = re.search(rf'{name} \[.*\n.*\n\s*Value \S+ \S+ "(.*)"', game.do("tree"))[1]
    game.finish()
    # The start after a crash clears what the crash cut short.
    assert not list(FOLDER.rglob("*.tmp")), list(FOLDER.rglob("*.tmp"))
    return shown


def crashes(saved, before, during):
    """Yields after each crash in `during`, with whether it had finished. The first is timed, to spread the others."""
    seconds = None
    for round in range(ROUNDS + 1):
        shutil.rmtree(FOLDER, ignore_errors=True)
        if saved:
            shutil.copytree(saved, FOLDER)
        game = start()
        game.do(*before)
        began = time.monotonic()
        if seconds is None:
            game.do(*during)
            seconds = time.monotonic() - began
        else:
            game.send(*during)
            time.sleep(seconds * (round - random.random()) / ROUNDS)
        game.process.kill()
        game.process.wait()
        print(f"killed {time.monotonic() - began:.3f} s into: {during[0]}", flush=True)
        yield game.read()[1] or round == 0


for _ in crashes(None, [], ["tap LicenseAgreementPopup/Confirm", "wait Hub"]):
    assert balance("Coins") == "500"
    game = at_hub()
    game.do("debug MarkALLTutorialsAsComplete", *LAUNCH)
    game.finish()

for finished in crashes(PLAYER, ["tap OpenBank", "tap SpecialDeal/Buy", "wait PurchaseSheet", "run 1"],
                        ["tap PurchaseSheet/Buy", "wait DialogPopup"]):
    paid = finished or any("pack_headliner" in file.read_text() for file in FOLDER.rglob("pending-purchases.json"))
    gems = balance("Gems")
    assert gems == "450" or (gems == "50" and not paid), gems
    assert balance("Gems") == gems

for finished in crashes(PLAYER, ["wait OpenWorldMap", "wait-gone Curtain", *LAUNCH], [RESULT[0], "run 2.5"]):
    coins = balance("Coins")
    assert coins == "650" or (coins == "500" and not finished), coins
    game = at_hub()
    game.do(*LAUNCH, *RESULT, "run 1")
    game.finish()
    assert balance("Coins") == "650"
