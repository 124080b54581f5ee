#!/usr/bin/env bash
# Random input breaks nothing: there is no error, the hub can still be reached, and the server agrees on the money.
# MONKEY_MOVES is the number of moves, shared among the players; the full size is 20000. MONKEY_SEED varies the run.
source "$(dirname "$0")/common.bash"

moves=$((${MONKEY_MOVES:-400} / 4))
seed=${MONKEY_SEED:-1}

balances() {
    sed -n '/^Hub\b/,$p' "$log" | awk '/^ *(Coins|Gems) / { wanted = 1 } wanted && /^ *Value / { print $NF; wanted = 0 }'
}

# monkey NAME NETWORK, with the steps that lead to its start as input
monkey() {
    play <<SCRIPT
$(cat)
allow-error UserCancelled
network $2
monkey $moves $((seed++))
network up
find-hub
run 3
tree
SCRIPT
    sed -n "s/^The monkey saw/$1 saw/p" "$log"
    shown=$(balances)
    play --scene Hub <<<$'wait Hub\nwait-gone Curtain\nrun 3\ntree'
    [[ -n $shown && $shown == "$(balances)" ]] || fail "$1 was shown" $shown "but has" $(balances)
    rm -r "$data"
}

monkey "a new player" up <<<"include $playthroughs/start.steps"

stocked_player
monkey "a player on a slow line" 400 <<<"wait Hub"

stocked_player UN=0 GE=0 EN=0
monkey "a penniless player" up <<<"wait Hub"

stocked_player UN=90000 GE=5000 EN=300 shard_generic=60 collectable_1=1 collectable_3=4 performer_{7,10,13,19}=0 \
    song_{2..9}=1 song_3=1
monkey "a rich player" up <<STEPS
wait Hub
include $playthroughs/lisbon-stars.steps
STEPS
