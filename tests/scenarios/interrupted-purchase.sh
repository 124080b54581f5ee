#!/usr/bin/env bash
# A purchase that is paid for while the server is away arrives at the next start, even from a torn file, and never a
# second time.
source "$(dirname "$0")/common.bash"

start_server
: >"$log"
{
    printf '%s\n' "include $playthroughs/start.steps" "tap SpecialDeal/Buy" "wait PurchaseSheet" "stats"
    timeout 600 sed -n '/^{"frames"/q' < <(tail -n +1 -f --pid $$ "$log")
    kill "$server"
    timeout 60 tail -f -s 0.05 --pid "$server" /dev/null
    printf '%s\n' "allow-error ." "tap PurchaseSheet/Buy" "expect-text DialogPopup/Title on its way"
} | play --backend "$backend" --scene BankForm
wait "$server" || true

pending=$(find "$data" -name pending-purchases.json)
cp "$pending" "$work/receipt"
start_server "${backend##*:}"

expect_one_pack() {
    play --backend "$backend" --scene BankForm <<'SCRIPT'
wait BankForm
run 3
expect-text BankForm/ResourceBar/Gems/Value ^450$
SCRIPT
    ! grep -q pack_headliner "$pending" || fail "the purchase is still pending"
}

# Whatever tore the store's file, its copy still holds the purchase, and the torn one is kept aside.
truncate -s 10 "$pending"
cp "$pending" "$work/torn"
expect_one_pack
cmp "$pending.damaged" "$work/torn" || fail "the torn file is not kept"
# As if the game had ended after the grant, before the store heard of it.
cp "$work/receipt" "$pending"
expect_one_pack
