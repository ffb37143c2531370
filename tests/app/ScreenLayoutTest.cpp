// Every screen of the game, walked through at phone and tablet sizes upright and turned: what the player presses
// lies inside the safe area, is large enough for a thumb and overlaps nothing else that is pressed or must be read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenSize.h"
#include "ScriptedGameTest.h"
#include "battle/BattleStateController.h"
#include "battle/BattleStateEndSubject.h"
#include "board/ButtonDragManager.h"
#include "content/Widgets.h"
#include "economy/OnDragArea.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/PlayerSettings.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Slider.h"
#include "screens/CameraMovement.h"

namespace {

using platform::GameObject;
using platform::Rect;

using testing_support::ScreenSize;
// Phones from the smallest to the largest and tablets of 4:3, upright and turned.
const ScreenSize kSizes[] = {
    {480, 854, {}},
    {518, 921, {}},
    {720, 1280, {}},
    {1080, 1920, {}},
    {1080, 2340, {0, 48, 1080, 2172}},  // a notch at the top, a gesture bar at the foot
    {960, 540, {}},
    {1280, 720, {}},
    {1920, 1080, {}},
    {2560, 1440, {}},
    {2340, 1080, {132, 0, 2076, 1080}},  // the notch on the left of a turned phone
    {768, 1024, {}},
    {1024, 768, {}},
    {1536, 2048, {}},
    {2048, 1536, {}},
};

// A widget laid out on the screen, and whether the player presses it or only reads it.
struct Widget {
  std::string path;
  Rect rect;
  bool pressed;
};

bool Pressable(const GameObject& object) {
  // The board's drag surface lies under the controls on purpose: it takes only what they leave.
  if (object.GetComponent<CameraMovement>()) return false;
  auto on = [](const platform::Component* component) { return component && component->IsActiveAndEnabled(); };
  return on(object.GetComponent<platform::Button>()) || on(object.GetComponent<platform::Slider>()) ||
         on(object.GetComponent<ButtonDragManager>()) || on(object.GetComponent<OnDragArea>());
}

// The read-outs a player must see while playing: the gold of both sides, the warning and the daily challenge's line.
bool MustBeRead(const std::string& path) {
  return path == "Canvas/SafeArea/BlueGold" || path == "Canvas/SafeArea/RedGold" ||
         path == "Canvas/SafeArea/pnlWarning" || path == "Canvas/SafeArea/onMenu/pnlChallenge/txtChallenge";
}

void Collect(const GameObject& object, const std::string& path, std::vector<Widget>& widgets) {
  if (!object.ActiveSelf()) return;
  const std::string here = path.empty() ? object.name : path + "/" + object.name;
  const auto* rect = object.GetComponent<platform::RectTransform>();
  if (rect && (Pressable(object) || MustBeRead(here))) widgets.push_back({here, rect->CanvasRect(), Pressable(object)});
  // A slider's handle and fill are parts of the slider.
  if (object.GetComponent<platform::Slider>()) return;
  for (const auto& child : object.Children()) Collect(*child, here, widgets);
}

float Overlap(float aMin, float aMax, float bMin, float bMax) { return std::min(aMax, bMax) - std::max(aMin, bMin); }

std::string Describe(const Rect& rect) {
  return "[" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) + ", " +
         std::to_string(rect.height) + "]";
}

class ScreenLayoutTest : public testing_support::ScriptedGameTest {
 protected:
  void TearDown() override {
    platform::Screen::Reset();
    platform::PlayerSettings::Current().leftHanded = false;
  }

  void Check(const ScreenSize& size, const char* screen) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + ", " + screen);
    std::vector<Widget> widgets;
    Collect(*session.Parts().battlefield.interface.canvas, "", widgets);
    ASSERT_TRUE(std::any_of(widgets.begin(), widgets.end(), [](const Widget& w) { return w.pressed; }))
        << "the screen shows nothing to press";
    const Rect safe = platform::Screen::SafeArea();
    const float shortSide = static_cast<float>(std::min(size.width, size.height));
    const float touchTarget = content::Widgets::TOUCH_TARGET_DP * shortSide / content::Widgets::SHORT_SIDE_DP;
    constexpr float kSlack = 0.5f;  // a rounding of the layout, not a fault
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      const Widget& a = widgets[i];
      EXPECT_TRUE(a.rect.x >= safe.x - kSlack && a.rect.y >= safe.y - kSlack &&
                  a.rect.x + a.rect.width <= safe.x + safe.width + kSlack &&
                  a.rect.y + a.rect.height <= safe.y + safe.height + kSlack)
          << a.path << " " << Describe(a.rect) << " leaves the safe area " << Describe(safe);
      if (a.pressed) {
        EXPECT_GE(std::min(a.rect.width, a.rect.height), touchTarget - kSlack)
            << a.path << " " << Describe(a.rect) << " is smaller than a thumb";
      }
      for (std::size_t j = i + 1; j < widgets.size(); ++j) {
        const Widget& b = widgets[j];
        if (!a.pressed && !b.pressed) continue;
        const bool overlap = Overlap(a.rect.x, a.rect.x + a.rect.width, b.rect.x, b.rect.x + b.rect.width) > kSlack &&
                             Overlap(a.rect.y, a.rect.y + a.rect.height, b.rect.y, b.rect.y + b.rect.height) > kSlack;
        EXPECT_FALSE(overlap) << a.path << " " << Describe(a.rect) << " overlaps " << b.path << " " << Describe(b.rect);
      }
    }
  }

  // Every screen at one size, from the menu through a battle's end, and back to the menu for the next.
  void Walk(const ScreenSize& size) {
    Play("screen " + std::to_string(size.width) + " " + std::to_string(size.height) + "\nstep\n");
    if (size.safeArea.width > 0) {
      platform::Screen::SetSafeArea(size.safeArea);
      Play("step\n");
    }
    Check(size, "menu");
    Play("click Canvas/SafeArea/onMenu/btSettings\n");
    Check(size, "settings");
    Play("click Canvas/SafeArea/onSettings/btBack\nclick Canvas/SafeArea/onMenu/btCredits\nwait 1.3\n");
    Check(size, "credits");
    Play("click Canvas/SafeArea/onCredits/btMenu\nwait 1.3\nclick Canvas/SafeArea/onMenu/btBlacksmithZone\nwait 1.3\n");
    Check(size, "blacksmith");
    Play("click Canvas/SafeArea/onBlacksmith/btLevelZone\nwait 1.3\n");
    Check(size, "level map");
    Play("click Canvas/SafeArea/onLevel/btAskReset\n");
    Check(size, "reset question");
    Play("click Canvas/SafeArea/onLevel/pnlResetQuestion/btKeepLevels\nclick LevelGroup1/LevelMarker\n");
    Check(size, "scroll");
    Play("click Canvas/SafeArea/onLevel/pnlLevelInformation/btGoBatte\nwait 1.3\n");
    Check(size, "planning");
    Play("down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 2 4\n");
    Check(size, "planning, a unit dragged");
    Play("up\ndown tile 3 2\nmove tile 2 3 4\n");
    Check(size, "planning, a placed unit moved");
    Play("up\ncall Canvas ShowNotEnoughGold\nstep\n");
    Check(size, "planning, a warning");
    Play("wait 1.6\nclick Canvas/SafeArea/onGame/btStartBattle\nstep\n");
    Check(size, "planning, asked about the red gold left");
    Play("click Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nstep 2\n");
    Check(size, "battle");
    EndBattle(true);
    Play("step\n");
    Check(size, "victory");
    Play("click Canvas/SafeArea/onGame/pnlGameEnd/btRetry\nstep\n");
    EndBattle(false);
    Play("step\n");
    Check(size, "defeat");
    Play("click Canvas/SafeArea/onGame/pnlGameEnd/btRetry\nstep\n");
    EndBattle(false);
    Play("step 2\n");
    EXPECT_TRUE(Shown("SafeArea/onGame/pnlGameEnd/pnlDefeat/btHint"));
    Check(size, "defeat, the hint offered");
    Play("click Canvas/SafeArea/onGame/pnlGameEnd/pnlDefeat/btHint\nstep\n");
    EXPECT_TRUE(Shown("SafeArea/onGame/btBuyGhostArmy"));
    Check(size, "planning, the hint's ghosts on the board");
    Play("click Canvas/SafeArea/onGame/btLevelZone\nwait 1.3\nclick LevelGroup1/LevelMarker\nstep\n");
    EXPECT_TRUE(Shown("SafeArea/onLevel/pnlLevelInformation/btHint"));
    Check(size, "scroll, the hint offered");
    // Back to the menu for the next size, as a fresh start would be.
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }

  bool Shown(const char* path) { return session.Parts().battlefield.interface.canvas->Find(path)->ActiveInHierarchy(); }

  void EndBattle(bool victory) {
    GameObject* battle = session.Parts().battlefield.board.battleStateController->GetGameObject();
    battle->GetComponent<BattleState::Subjects::BattleStateEndSubject>()->EndBattle(victory);
  }
};

TEST_F(ScreenLayoutTest, EveryScreenFitsAThumbAndTheSafeAreaAtEverySize) {
  for (const ScreenSize& size : kSizes) Walk(size);
}

// Mirrored for the left hand, as the settings switch it, a turned phone's controls still fit.
TEST_F(ScreenLayoutTest, TheLeftHandedLayoutFitsAsWell) {
  Play(
      "step\nclick Canvas/SafeArea/onMenu/btSettings\nclick Canvas/SafeArea/onSettings/pnlSettings/btLeftHanded\n"
      "click Canvas/SafeArea/onSettings/btBack\n");
  ASSERT_TRUE(platform::PlayerSettings::Current().leftHanded);
  for (const ScreenSize& size : kSizes)
    if (size.width > size.height) Walk(size);
}

// A turned tablet's own placements are mirrored too: the start comes to the left, the unit buttons to the right.
TEST_F(ScreenLayoutTest, TheLeftHandedLayoutMirrorsATurnedTabletsPlacements) {
  Play(
      "screen 1024 768\nstep\nclick Canvas/SafeArea/onMenu/btSettings\n"
      "click Canvas/SafeArea/onSettings/pnlSettings/btLeftHanded\nclick Canvas/SafeArea/onSettings/btBack\n"
      "click Canvas/SafeArea/onMenu/btLevelZone\nwait 1.3\nclick LevelGroup1/LevelMarker\n"
      "click Canvas/SafeArea/onLevel/pnlLevelInformation/btGoBatte\nwait 1.3\n");
  auto rect = [&](const char* path) {
    return session.Parts()
        .battlefield.interface.canvas->Find(path)
        ->GetComponent<platform::RectTransform>()
        ->CanvasRect();
  };
  EXPECT_LT(rect("SafeArea/onGame/btStartBattle").x, 512.0f);
  EXPECT_GT(rect("SafeArea/pnlUnitSelection").x, 512.0f);
}

}  // namespace
