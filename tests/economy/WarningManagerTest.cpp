/*
 * Checks that WarningManager shows a message box for a set time, measured in frames of the scene.
 * Each message starts its own timed routine, and a later message does not cancel an earlier one,
 * so the first to end hides the box for both. The tests step just short of the end and then one
 * frame further.
 */
#include <gtest/gtest.h>

#include "economy/WarningManager.h"
#include "platform/Scene.h"

namespace {

constexpr float kFrame = 0.05f;

class WarningManagerTest : public testing::Test {
 protected:
  WarningManagerTest() {
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    box = &scene.CreateObject("pnlWarning", &canvas);
    text = &scene.CreateObject("text", box).AddComponent<platform::Text>();
    box->SetActive(false);
    warning = &canvas.AddComponent<WarningManager>();
    warning->pnlWarning = box;
    warning->warnningMsgText = text;
  }

  void Seconds(float seconds) {
    // Rounds to the nearest whole frame, as 1.45 / 0.05 may come out just under 29 and plain
    // truncation would lose a frame.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) scene.RunFrame(kFrame);
  }

  platform::Scene scene;
  platform::GameObject* box = nullptr;
  platform::Text* text = nullptr;
  WarningManager* warning = nullptr;
};

TEST_F(WarningManagerTest, AMessageShowsForItsDurationAndThenTheBoxHides) {
  warning->ShowWarningMessage("There is no`Red Gold` to buy this unit.");
  EXPECT_TRUE(box->ActiveSelf());
  EXPECT_EQ(text->text, "There is no`Red Gold` to buy this unit.");
  Seconds(1.45f);
  EXPECT_TRUE(box->ActiveSelf());
  Seconds(0.05f);
  EXPECT_FALSE(box->ActiveSelf());
  EXPECT_EQ(text->text, "There is no`Red Gold` to buy this unit.");

  warning->ShowWarningMessage("short", 0.2f);
  Seconds(0.2f);
  EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(WarningManagerTest, ASecondMessageReplacesTheTextButHidesWhenTheFirstOnesTimeIsUp) {
  warning->ShowWarningMessage("first");
  Seconds(1.0f);
  warning->ShowWarningMessage("second");
  EXPECT_EQ(text->text, "second");
  EXPECT_TRUE(box->ActiveSelf());
  // The first message ends at 1.5 s, so the box is still shown at 1.45 s and gone one frame later,
  // although the second has run for only 0.5 s.
  Seconds(0.45f);
  EXPECT_TRUE(box->ActiveSelf());
  Seconds(0.05f);
  EXPECT_FALSE(box->ActiveSelf());
  // The second routine hides the box once more at its own end; nothing shows it again.
  for (int frame = 0; frame < 30; ++frame) {
    // These 30 frames run from 1.5 s to 3 s, past the second routine's end at 2.5 s.
    scene.RunFrame(kFrame);
    EXPECT_FALSE(box->ActiveSelf());
  }
}

TEST_F(WarningManagerTest, TheBlacksmithMessagesHaveTheirTextsAndAnswerByName) {
  struct Case {
    const char* operation;
    void (*show)(WarningManager&);
    const char* text;
  };
  const Case cases[] = {
      {"ShowNotEnoughGold", [](WarningManager& w) { w.ShowNotEnoughGold(); }, "Not enough Blue Gold"},
      {"ShowUpgradeAtMaxLevel", [](WarningManager& w) { w.ShowUpgradeAtMaxLevel(); }, "Upgrade at max level"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    c.show(*warning);
    EXPECT_EQ(text->text, c.text);
    Seconds(1.5f);
    EXPECT_FALSE(box->ActiveSelf());
    // Emptied so that the check below proves the call by name wrote the text again.
    text->text.clear();
    ASSERT_TRUE(warning->CallEvent(c.operation));
    EXPECT_EQ(text->text, c.text);
    EXPECT_TRUE(box->ActiveSelf());
    // Lets this message run out, so that its routine does not reach into the next case.
    Seconds(1.5f);
  }
}

}  // namespace
