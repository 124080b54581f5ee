/*
 * Plays intros and outros in a small scene written as XML and checks which objects they switch on
 * and move. Existing intros are objects already in the scene, here Five and Seven; a prefab intro
 * creates Made, whose timeline takes Band and VirtualCamera from outside itself. Each test calls
 * the handler and then reads the state of the objects.
 */
#include "concert/stage/IntroOutroHandler.h"
#include "platform/base/Exception.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace backline {
namespace {

class Cinematics : public testing::Test {
protected:
    // The tracks move their targets from x = 0 to 3 in 0.1 seconds, and then Done is raised. Made
    // and the scene each have a receiver for it: one would hide Prop, the other shows Lanes.
    std::shared_ptr<Prefab> Template = Prefab::Parse(R"xml(
        <Object>
          <IntroOutroHandler InjectVariables="Band">
            <ExistingIntros><Entry Id="5" Target="Five"/><Entry Id="7" Target="Seven"/></ExistingIntros>
            <PrefabIntros>
              <Entry Id="5">
                <Prefab>
                  <Object name="Made">
                    <CameraDirectorFinder/>
                    <SignalReceiver><Reactions><Reaction Signal="Done" Do="Prop:Object.SetActive(false)"/></Reactions></SignalReceiver>
                    <TimelinePlayer>
                      <Timeline outside="Band, VirtualCamera">
                        <Repeat as="target" each="Band, VirtualCamera, Prop">
                          <Track field="${target}:Position.x" keys="0: 0, 0.1: 3"/>
                        </Repeat>
                        <Signal at="0.1" name="Done"/>
                      </Timeline>
                    </TimelinePlayer>
                    <Object name="Prop"/>
                  </Object>
                </Prefab>
              </Entry>
            </PrefabIntros>
          </IntroOutroHandler>
          <SignalReceiver><Reactions><Reaction Signal="Done" Do="Lanes:Object.SetActive(true)"/></Reactions></SignalReceiver>
          <Object name="Eye"><Camera/></Object>
          <Object name="Band"/>
          <Object name="Lanes" active="false"/>
          <Repeat as="id" each="Five, Seven">
            <Object name="$id" active="false"><TimelinePlayer><Timeline length="1"/></TimelinePlayer></Object>
          </Repeat>
        </Object>)xml");
    // Root and Handler are initialised from the members above them, so the order of declaration
    // matters.
    Object& Root = Template->Instantiate();
    IntroOutroHandler& Handler = Root.Require<IntroOutroHandler>();
};

TEST_F(Cinematics, OnlyExistingOnesFallBackToTheFirst) {
    // 9 is listed nowhere. The intro settles for Five, the first entry, while the prefab call
    // creates nothing.
    Handler.PlayIntro(9);
    Handler.PlayOutro(9);
    Handler.PlayPrefabIntro(9);
    EXPECT_TRUE(Root.Find("Five")->IsActiveSelf());
    EXPECT_FALSE(Root.Find("Seven")->IsActiveSelf());
    EXPECT_EQ(Root.Find("Made"), nullptr);

    Handler.PlayIntro(7);
    EXPECT_TRUE(Root.Find("Seven")->IsActiveSelf());
}

TEST_F(Cinematics, ATemplateIntroDrivesTheScenesObjectsAndSignals) {
    Handler.PlayPrefabIntro(5);
    StepSeconds(0.3);
    // Eye moves because the scene's camera is used as VirtualCamera.
    for (const auto* name : {"Band", "Eye", "Prop"})
        EXPECT_FLOAT_EQ(Root.Find(name)->Position().x, 3) << name;
    EXPECT_TRUE(Root.Find("Lanes")->IsActiveSelf());
    // Prop is still active, so the signal reached the scene's receiver and not the one in Made.
    EXPECT_TRUE(Root.Find("Prop")->IsActiveSelf());
}

} // namespace
} // namespace backline
