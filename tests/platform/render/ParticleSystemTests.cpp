/*
 * Steps particle systems through time and checks how many particles live and when a system counts
 * as stopped. Expected counts follow from rate, burst, limit and lifetime.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Prefab.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

TEST(ParticleSystem, AStoppedStreamLetsItsParticlesLiveOut) {
    auto& stream = *Prefab::Parse(R"(<Object><ParticleSystem Rate="20" Lifetime="1"/></Object>)")
                        ->Instantiate()
                        .Get<ParticleSystem>();
    StepSeconds(3);
    // After more than one lifetime births and deaths balance: 20 a second living 1 second make 20.
    EXPECT_NEAR(stream.ParticleCount(), 20, 1);

    stream.Stop();
    StepSeconds(0.5);
    EXPECT_NEAR(stream.ParticleCount(), 10, 1);
    // Half have died by now, but a system is not stopped while particles remain. At 1.1 seconds
    // the last is gone.
    EXPECT_FALSE(stream.IsStopped());
    StepSeconds(0.6);
    EXPECT_TRUE(stream.IsStopped());
}

TEST(ParticleSystem, ABurstPlaysOnceWithItsChildrenAndKeepsToItsLimit) {
    Object& effect = Prefab::Parse(R"(<Object>
        <ParticleSystem PlayOnEnable="false" Loop="false" Burst="8" MaxParticles="12" Duration="0.1" Lifetime="0.5"/>
        <Object><ParticleSystem PlayOnEnable="false" Loop="false" Burst="3"/></Object></Object>)")
                         ->Instantiate();
    const auto systems = effect.GetAllInChildren<ParticleSystem>();
    EXPECT_TRUE(systems[0]->IsStopped());

    systems[0]->Play();
    systems[0]->Play();
    // Two bursts of 8 would make 16, cut to the limit of 12. The child, played through its parent,
    // has 3 + 3.
    EXPECT_EQ(systems[0]->ParticleCount(), 12);
    EXPECT_EQ(systems[1]->ParticleCount(), 6);
    StepSeconds(0.6);
    EXPECT_TRUE(systems[0]->IsStopped());

    effect.SetActive(false);
    EXPECT_TRUE(systems[1]->IsStopped());
}

} // namespace
} // namespace backline
