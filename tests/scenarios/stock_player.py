"""Puts things into the only account of a server's database, in place of hours of play.

    stock_player.py DATABASE UN=40 shard_generic=3 collectable_1=4 performer_7=0 song_3=2

The number is a balance, a count of shards or pieces, a performer's experience or a song's level.
"""
import json
import secrets
import sqlite3
import sys


def item(name, number):
    kind = name.split("_")[0]
    record = {"ItemId": name, "ItemInstanceId": secrets.token_hex(8), "ItemClass": kind.replace("shard", "performer_shard")}
    if key := {"performer": "xp", "song": "lvl"}.get(kind):
        return record | {"CustomData": {key: number}}
    return record | {"CustomData": {}, "RemainingUses": int(number)}


with sqlite3.connect(sys.argv[1]) as database:
    [(document,)] = database.execute("SELECT document FROM players")
    player = json.loads(document)
    for name, number in (argument.split("=") for argument in sys.argv[2:]):
        if name in player["balances"]:
            player["balances"][name] = int(number)
        else:
            player["inventory"].append(item(name, number))
    database.execute("UPDATE players SET document = ?", [json.dumps(player)])
