"""Plays on a copy of the player's folder on a small file system, which it fills and then empties again."""
import shutil
import subprocess
import sys
from pathlib import Path

from driver import Game

PLAYTEST, PLAYER, DISK = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
FOLDER = DISK / "data"
FILLER = DISK / "filler"
NO_ROOM = "expect-text ErrorPopup/Content ^This device has no room left"


def fill():
    with open(FILLER, "wb", buffering=0) as filler:
        try:
            while True:
                filler.write(bytes(1 << 16))
        except OSError:
            pass


def start():
    game = Game(PLAYTEST, "--data-dir", FOLDER, "--scene", "Hub")
    game.do("allow-error .", "wait OpenBank", "wait-gone Curtain")
    return game


def kill(game):
    game.process.kill()
    game.process.wait()


shutil.copytree(PLAYER, FOLDER)
game = start()
game.do("expect-text ResourceBar/Coins/Value ^500$", "debug RhythmGamePerformanceId 2", "debug GoToRhythmGame",
        "perform for 4")

# What a concert earned on a full disk is kept, though the game is killed before there is room again.
fill()
game.do("debug EndWith_1_Star", NO_ROOM, "tap ErrorPopup/OK", "tap ContinueFromScoreScreen",
        "expect-text Rewards/Coins/Amount ^150$")
kill(game)
FILLER.unlink()
game = start()
game.do("expect-text ResourceBar/Coins/Value ^650$")

# So is a setting. A chest that cannot be opened stays closed, and a purchase is not made.
fill()
game.do("tap OpenSettingMenuPopup", "tap Music/Slider", NO_ROOM, "tap ErrorPopup/OK",
        "expect-text Music/Volume ^(49|50)$", "key Escape", "wait-gone SettingMenuPopup")
game.do("tap OpenChestPresentationView", NO_ROOM, "tap ErrorPopup/OK", "run 1",
        "expect-text ResourceBar/Coins/Value ^650$")
game.do("tap OpenBank", "wheel Shelves -30", "tap Shelves/4/Buy", "tap DialogPopup/Confirm",
        "expect-text DialogPopup/Content ^This device has no room left", "tap DialogPopup/OK",
        "expect-text BankForm/ResourceBar/Gems/Value ^50$")
# Nor is one for money, which charges nothing.
game.do("tap Shelves/3/MiniDeals/0/Buy", "tap PurchaseSheet/Buy",
        "expect-text DialogPopup/Content ^This device has no room left", "tap DialogPopup/OK", "run 1",
        "expect-text BankForm/ResourceBar/Gems/Value ^50$", "key Escape", "wait-gone BankForm")
PENDING = FOLDER / "services/pending-purchases.json"
assert not PENDING.exists() or PENDING.read_text().startswith("[]"), PENDING.read_text()
kill(game)
FILLER.unlink()
game = start()
game.do("tap OpenSettingMenuPopup", "expect-text Music/Volume ^(49|50)$", "key Escape", "wait-gone SettingMenuPopup",
        "tap OpenChestPresentationView", "expect-text OpenChestForm/Rewards/Coins/Amount ^300$",
        "tap OpenChestForm/GoBack", "expect-text ResourceBar/Coins/Value ^950$")
game.finish()
shutil.rmtree(PLAYER)
shutil.copytree(FOLDER, PLAYER)

# A first start with room for the database and not for the downloads.
small = DISK / "small"
small.mkdir()
subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "none", small], check=True)
first = Game(PLAYTEST, "--data-dir", small)
first.do("allow-error .", NO_ROOM)
first.process.kill()
first.process.wait()
