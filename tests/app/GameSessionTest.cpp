/*
 * Runs whole game sessions from the real assets and checks what a scene reload replaces and what
 * it carries over. The tests advance a session one frame at a time with RunFrame or by elapsed
 * time with RunFor, and both return true when the call swapped the scene. A reload is only
 * requested through platform::Screen; the swap happens inside the next such call, so whatever was
 * fetched from the old scene has to be fetched again.
 */
#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "app/GameSession.h"
#include "content/GameContent.h"
#include "platform/Input.h"
#include "platform/LogCapture.h"
#include "platform/Screen.h"
#include "screens/CanvasHelper.h"

namespace {

TEST(GameSession, AReloadRequestComposesANewSceneBetweenFramesAfterTheOldOneIsGone) {
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  app::GameSession session(content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  EXPECT_FALSE(session.RunFrame(1.0f / 60.0f));
  EXPECT_FALSE(session.RunFrame(1.0f / 60.0f));
  // Dies with the old scene, so it is read only before the reload.
  const platform::Scene* old = &session.GetScene();
  EXPECT_EQ(old->Time().frameCount, 2);
  // Without this, a "Levels loaded" line from the first scene could satisfy the check near the
  // end.
  log.Clear();

  platform::Screen::RequestSceneReload();
  EXPECT_TRUE(session.RunFrame(1.0f / 60.0f));
  EXPECT_EQ(session.GetScene().Time().frameCount, 0);
  EXPECT_NE(session.GetScene().FindWithTag("Canvas"), nullptr);
  // The class-wide list holds the new canvas only: the old one left when its scene was destroyed.
  ASSERT_EQ(CanvasHelper::helpers.size(), 1u);
  EXPECT_EQ(CanvasHelper::helpers[0]->GetGameObject(), session.GetScene().FindWithTag("Canvas"));
  EXPECT_TRUE(log.Contains("Levels loaded"));
  EXPECT_FALSE(session.RunFrame(1.0f / 60.0f));
}

TEST(GameSession, ADrawnFrameRunsTheFramesItsRealTimeCallsForUntilAReload) {
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  app::GameSession session(content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  constexpr double kFrame = app::FrameClock::FRAME_TIME;
  EXPECT_FALSE(session.RunFor(0.0));
  EXPECT_FALSE(session.RunFor(4 * kFrame));
  // The call with no elapsed time already ran one frame, so four frame times more make 1 + 4 = 5.
  EXPECT_EQ(session.GetScene().Time().frameCount, 5);
  EXPECT_FLOAT_EQ(session.GetScene().Time().deltaTime, app::FrameClock::FRAME_TIME) << "each frame as long as any";

  platform::Screen::RequestSceneReload();
  EXPECT_TRUE(session.RunFor(4 * kFrame));
  EXPECT_EQ(session.GetScene().Time().frameCount, 0) << "the frames left go with the old scene";
  EXPECT_FALSE(session.RunFor(kFrame));
  EXPECT_EQ(session.GetScene().Time().frameCount, 1);
}

// A tap that comes with the frame that reloads the scene, as right after Reset Levels, is the new scene's.
TEST(GameSession, PointerEventsThatNoFrameTookBeforeAReloadReachTheNewScene) {
  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  app::GameSession session(content::GameContent::Load(std::string(ELVENGUARD_SOURCE_DIR) + "/assets"));
  session.RunFrame(1.0f / 60.0f);
  // Belongs to the old scene and dangles after the reload, which is why the input is fetched again
  // as `after`.
  platform::Input& before = session.GetScene().System<platform::Input>();
  before.QueuePointerMove({10, 20});
  before.QueuePointerDown({30, 40});
  before.QueuePointerUp({30, 40});
  platform::Screen::RequestSceneReload();
  ASSERT_TRUE(session.RunFrame(1.0f / 60.0f));
  // The new scene's first frame takes the move and the press, ending at (30, 40); the release is
  // seen one frame later.
  session.RunFrame(1.0f / 60.0f);
  const platform::Input& after = session.GetScene().System<platform::Input>();
  EXPECT_TRUE(after.PointerWentDown());
  EXPECT_EQ(after.PointerPosition(), glm::vec2(30, 40));
  session.RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(after.PointerWentUp());
}

}  // namespace
