#!/usr/bin/env bash
# A full song library is browsed, sorted and sold from, and the fusion forms change nothing.
source "$(dirname "$0")/common.bash"

stocked_player song_2=1 song_3=1 song_4=3 song_5=1 song_6=2 song_7=1 song_8=1 song_9=1 song_10=1 song_3=1

play --scene SongsCollectionForm --shots "$programs/shots" <<'SCRIPT'
expect-text Songs/0/Name Tram Line
wait-gone SellMode
run 0.6
screenshot songs.png
tap Order
tap Order/Option[4]
expect-text Songs/0/Name Fuego Lento
tap Order
tap Order/Option[2]
expect-text Songs/0/Name Rooftop Radio
tap Songs/0/Card
expect-text SongDetailsForm/Title Rooftop Radio
wait-gone StartFusion
run 0.8
screenshot song-details.png
key Escape
wait-gone SongDetailsForm

debug IsSellSongEnabled true
debug EnableOrDisableSellSong
tap SellMode
tap Sell
expect-text DialogPopup/Content at least 1 song
tap DialogPopup/OK
tap Songs/0/Card
tap Songs/1/Card
tap Songs/2/Card
tap Songs/3/Card
tap Songs/4/Card
tap Songs/5/Card
tap Songs/6/Card
tap Songs/7/Card
wheel Songs -20
tap Songs/8/Card
tap Songs/9/Card
tap Songs/10/Card
expect-text DialogPopup/Content over 10 songs
tap DialogPopup/OK
tap Cancel
wait-gone Marked
wheel Songs 20
tap SellMode
tap Songs/0/Card
tap Sell
expect-text Songs/0/Name Paper Crowns
wait-log The SellSong function took
SCRIPT

# The stored order is shared, the sold song stays sold, and the song to be fed is no candidate.
play --scene SongSacrificeForm --shots "$programs/shots" <<'SCRIPT'
expect-text Songs/0/Name Paper Crowns
expect-text Songs/1/Name Midnight Sun
tap Fuse
expect-text DialogPopup/Title Nothing picked
tap DialogPopup/OK
tap Songs/1/Card
expect-text Summary/Count ^Picked 1/10$
run 0.4
screenshot song-fusion.png
tap OpenGenreFilter
tap Genres/4
expect-text Summary/Count ^Picked 0/10$
tap Songs/0/Card
tap Fuse
wait-gone SongSacrificeForm
tap SongsFuseResultForm/GoBack
wait-gone SongsFuseResultForm
SCRIPT
