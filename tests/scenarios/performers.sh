#!/usr/bin/env bash
# A well-travelled player sorts, filters and levels performers, up to every limit that a fusion has.
source "$(dirname "$0")/common.bash"

# Luz is the strongest, Dario has the last level, and Otis is one shard short of it.
stocked_player UN=400 performer_7=0 performer_2=1090 performer_10=1080 performer_13=80 performer_19=0 \
    shard_generic=11 shard_vocals=1 shard_soul=1 shard_performer_22=1 shard_drummer=1

play --scene PerformersCollectionForm --shots "$programs/shots" <<'SCRIPT'
expect-text Performers/0/Name Dario
expect-text Performers/2/Name Priya
run 0.6
screenshot performers.png
tap Order
tap Order/Option[3]
expect-text Performers/0/Name Luz
tap OpenGenreFilter
tap Genres/4
expect-text OpenGenreFilter/GenreName Rock
expect-text Performers/0/Name Juno
wait-gone Performers/1
tap OpenGenreFilter
tap Genres/5
tap Performers/5/Card

# Her own shard, her genre's, her role's, and the plain ones; not the drummers'.
expect-text PerformerDetailsForm/Title Ama
expect-text Shards/0/Xp 100
expect-text Shards/2/Xp 50
expect-text Shards/3/Xp 25
wait Shards/13
tap Shards/0
tap Shards/1
tap Shards/2
tap Shards/3
tap Shards/4
tap Shards/5
tap Shards/6
tap Shards/7
tap Shards/8
tap Shards/9
tap Shards/10
wait Shards/10/Inactive
expect-text Picked/Count ^10$
expect-text UseShards/Cost ^380$
tap Shards/9
expect-text Level/Then ^5$
expect-text Power/Then ^148$
run 0.8
screenshot fusion-preview.png
tap UseShards
expect-text LevelUp/PowerGain ^\+48$
run 1
screenshot fusion-level-up.png
expect-text Power/Now ^148$
expect-text Coins/Value ^50$

# Too few coins: the picks stay.
tap Shards/0
tap Shards/1
tap UseShards
expect-text DialogPopup/Title Not enough coins
tap DialogPopup/OK
expect-text Picked/Count ^2$
expect-text Coins/Value ^50$

# Browsing wraps around, and drops the picks.
tap Previous
expect-text PerformerDetailsForm/Title Mika
expect-text Shards/0/Xp 50
expect-text Picked/Count ^0$
tap Previous
tap Previous
expect-text PerformerDetailsForm/Title Otis
tap Shards/0
tap Shards/1
run 0.1
expect-text Picked/Count ^1$
tap Previous
wait Peak
tap OpenBio
expect-text PerformerBioPopup/Title Dario
run 0.4
screenshot performer-bio.png
SCRIPT

# The order and the level outlast the run; the filter does not.
play --scene PerformersCollectionForm <<'SCRIPT'
expect-text Order/Caption By power
expect-text OpenGenreFilter/GenreName All genres
expect-text Performers/0/Name Luz
expect-text Performers/4/Name Ama
expect-text Performers/4/Level 5
SCRIPT
