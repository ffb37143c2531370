/*
 * Runs a whole game session frame by frame and checks that a scene reload requested through
 * platform::Screen is carried out by the next RunFrame. That call returns true and leaves a new
 * scene whose frame count starts again at zero.
 */
#include <gtest/gtest.h>

#include "ScratchFolder.h"
#include "app/GameSession.h"
#include "content/GameContent.h"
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
  const platform::Scene* old = &session.GetScene();
  EXPECT_EQ(old->Time().frameCount, 2);
  // Cleared so that the "Levels loaded" line looked for below can only come from the reload.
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

}  // namespace
