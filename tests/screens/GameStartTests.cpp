#include "app/Game.h"
#include "platform/base/Exception.h"
#include "platform/scene/World.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

// A start that fails halfway has already begun the services, the screens and their threads: they end with it, as
// they do when the game closes, and not later, among the process's last destructors.
TEST(GameStart, OneThatFailsEndsWhatItHadBegun) {
    LogCapture logs;
    EXPECT_THROW(Game({.Scene = "NoSuchScene", .Display = {.Offscreen = true}}), Exception);
    EXPECT_TRUE(World::Instance().Roots.empty());
}

} // namespace
} // namespace backline
