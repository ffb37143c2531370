/*
 * Two components are tried on a bare platform::Scene: CanvasTester, which turns strings into
 * numbered text objects under a parent, and RestartScene, whose request is read back through
 * platform::Screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "screens/CanvasTester.h"
#include "screens/RestartScene.h"

namespace {

TEST(CanvasTester, WritesNumberedLinesUnderTheParentAtItsPlace) {
  platform::Scene scene;
  platform::GameObject& line = scene.CreateTemplate("line");
  // The template is turned away from identity, so that the rotation expected below shows the new
  // line does not keep the template's own turn.
  line.localRotation = glm::angleAxis(1.0f, glm::vec3(0, 1, 0));
  line.AddComponent<platform::Text>();
  platform::GameObject& parent = scene.CreateObject("lines");
  parent.localPosition = {3, 4, 0};
  auto& tester = scene.CreateObject("tester").AddComponent<CanvasTester>();
  tester.textObj = &line;
  tester.textObjParent = &parent;

  tester.WriteConsole("ready");
  // An empty text still takes a number and makes a line, "2. ".
  tester.WriteConsole("");
  EXPECT_EQ(tester.i, 2);
  ASSERT_EQ(parent.ChildCount(), 2u);
  EXPECT_EQ(parent.Child(0).GetComponent<platform::Text>()->text, "1. ready");
  EXPECT_EQ(parent.Child(1).GetComponent<platform::Text>()->text, "2. ");
  EXPECT_EQ(parent.Child(0).Position(), glm::vec3(3, 4, 0));
  EXPECT_EQ(parent.Child(0).Rotation(), glm::quat(1, 0, 0, 0));
}

TEST(RestartScene, AsksForTheSceneToBeLoadedAgainAlsoWhenCalledByName) {
  platform::Scene scene;
  auto& restart = scene.CreateObject("restart").AddComponent<RestartScene>();
  static_cast<void>(platform::Screen::TakeSceneReloadRequest());  // none left over from another test
  restart.RestartSceneNow();
  EXPECT_TRUE(platform::Screen::TakeSceneReloadRequest());
  EXPECT_TRUE(restart.CallEvent("RestartSceneNow"));
  // A request from the call by name, as the one before was already taken.
  EXPECT_TRUE(platform::Screen::TakeSceneReloadRequest());
}

}  // namespace
