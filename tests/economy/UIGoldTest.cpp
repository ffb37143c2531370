/*
 * Checks how UIGold writes the red gold count and switches the two gold displays as the player
 * moves between zones. The fixture builds a small canvas and runs one frame, so each test begins
 * after the component has set its starting state.
 */
#include <gtest/gtest.h>

#include <limits>

#include "economy/UIGold.h"
#include "platform/Scene.h"

namespace {

class UIGoldTest : public testing::Test {
 protected:
  UIGoldTest() {
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    blue = &scene.CreateObject("BlueGold", &canvas);
    red = &scene.CreateObject("RedGold", &canvas);
    gold = &canvas.AddComponent<UIGold>();
    gold->txtBlueGold = &scene.CreateObject("txtBlueGold", blue).AddComponent<platform::Text>();
    gold->txtRedGold = &scene.CreateObject("txtRedGold", red).AddComponent<platform::Text>();
    // Switched off on purpose: the tests find it on after the first frame, so UIGold itself must
    // have shown it.
    blue->SetActive(false);
    scene.RunFrame(1.0f / 60.0f);
  }

  platform::Scene scene;
  platform::GameObject* blue = nullptr;
  platform::GameObject* red = nullptr;
  UIGold* gold = nullptr;
};

TEST_F(UIGoldTest, RedGoldIsWrittenAsAPlainDecimalInteger) {
  // The smallest int is included because it has no positive counterpart, so negating it to print
  // the digits would overflow.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {725, "725"}, {-40, "-40"}, {1000000, "1000000"}, {std::numeric_limits<int>::min(), "-2147483648"}};
  for (const auto& [value, text] : cases) {
    gold->SetRedGold(value);
    EXPECT_EQ(gold->txtRedGold->text, text);
  }
}

TEST_F(UIGoldTest, TheRedDisplayShowsOnlyInTheGameZoneWhileTheBlueOneStaysShown) {
  EXPECT_TRUE(blue->ActiveSelf());
  EXPECT_FALSE(red->ActiveSelf());
  gold->SetRedGold(300);
  gold->OnGameZoneReach(nullptr);
  EXPECT_TRUE(red->ActiveSelf());
  EXPECT_TRUE(blue->ActiveSelf());
  gold->OnLevelZoneReach();
  EXPECT_FALSE(red->ActiveSelf());
  EXPECT_TRUE(blue->ActiveSelf());
  EXPECT_EQ(gold->txtRedGold->text, "300");
}

}  // namespace
