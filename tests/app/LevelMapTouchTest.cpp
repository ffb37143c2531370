// The level map under a thumb, on phones held both ways: a press opens the marker drawn under it, wherever on the
// marker or its number it lands, and each marker takes presses over at least a thumb's size.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "ScreenSize.h"
#include "ScriptedGameTest.h"
#include "content/Widgets.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "progression/LevelManager.h"
#include "progression/LevelMarkerHits.h"
#include "progression/LevelObject.h"
#include "screens/OnLevel.h"

namespace {

using platform::GameObject;
using testing_support::ScreenSize;

// Upright and turned phones, the last a turned phone's browser of 915 x 412 CSS pixels at three pixels each.
const ScreenSize kSizes[] = {{1080, 1920, {}}, {1920, 1080, {}}, {720, 1280, {}}, {2745, 1236, {}}};

std::string Name(const ScreenSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// Opens the map at a chosen screen size and turns places in the 3D scene into presses on the
// screen, so the tests aim at what is drawn and not at fixed coordinates.
class LevelMapTouchTest : public testing_support::ScriptedGameTest {
 protected:
  // The screen's size is static and outlives the session; without the reset the next test would
  // start at the last size tried here.
  void TearDown() override { platform::Screen::Reset(); }

  // Needs the menu on show. The size is set and a step played before the click, so the button is
  // pressed where the new layout puts it, and the wait outlasts the flight to the map.
  void OpenMapAt(const ScreenSize& size) {
    Play("screen " + std::to_string(size.width) + " " + std::to_string(size.height) +
         "\nstep\nclick Canvas/SafeArea/onMenu/btLevelZone\nwait 1.5\n");
  }

  // Looked up at each call, since the tests restart the scene between sizes and a camera kept from
  // before would be out of date.
  const platform::Camera& Lens() { return *platform::Camera::Main(session.GetScene()); }

  // The conversion to vec2 drops the depth and keeps the pixel position, which is the form a click
  // takes.
  glm::vec2 OnScreen(const glm::vec3& world) { return glm::vec2(Lens().WorldToScreenPoint(world)); }

  // The title of the level the scroll shows after a press there, closing the scroll again; empty when none opened.
  std::string Opened(glm::vec2 at) {
    OnLevel& level = *session.Parts().screens.onLevel;
    // Cleared first, so that a level left from an earlier press cannot pass for the result of this
    // one.
    level.leveldata = nullptr;
    Play("click " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n");
    const bool opened = level.pnlLevelInformation->ActiveSelf() && level.leveldata;
    if (!opened) return "";
    // Closed again so that the scroll does not lie over the marker pressed next. The title is read
    // afterwards, which relies on closing to leave leveldata in place.
    Play("click Canvas/SafeArea/onLevel/pnlLevelInformation/btCloseScroll\n");
    return level.leveldata->title;
  }

  static const std::string& TitleOf(const GameObject& marker) {
    return LevelManager::LevelObjectOf(marker)->leveldata->title;
  }

  // Gives the first group that is active together with its parents. It throws if there is none, so
  // a map that failed to open ends the test with a clear message.
  const GameObject& ShownGroup() {
    for (GameObject* group : session.Parts().levelMap.levelGroups)
      if (group->ActiveInHierarchy()) return *group;
    throw std::logic_error("no level group is shown");
  }

  // TOUCH is a length in canvas units, and the canvas's scale factor turns it into pixels. The
  // factor goes with the screen size, so ask only after OpenMapAt.
  float ThumbInPixels() {
    return content::Widgets::TOUCH *
           session.Parts().screens.onLevel->GetGameObject()->GetComponent<platform::Canvas>()->ScaleFactor();
  }
};

TEST_F(LevelMapTouchTest, APressOnAMarkerOrItsNumberOpensThatMarkersLevelOnBothPagesAtEverySize) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(Name(size));
    OpenMapAt(size);
    // Each round ends with a press on the page button, so the second round sees the other page.
    // ShownGroup is asked anew because the active group has changed.
    for (int page = 0; page < 2; ++page) {
      for (const auto& marker : ShownGroup().Children()) {
        const GameObject& number = *marker->Find("Number");
        SCOPED_TRACE(number.Find("txtNumber")->GetComponent<platform::Text>()->text);
        // The expected title comes from the marker object itself, so the test holds whatever the
        // levels are called or however they are ordered.
        const std::string& own = TitleOf(*marker);
        EXPECT_EQ(Opened(OnScreen(number.Position())), own) << "pressed on the number";
        EXPECT_EQ(Opened(OnScreen(marker->Position())), own) << "pressed on the marker's foot";
      }
      Play("click Canvas/SafeArea/onLevel/btMapPage\n");
    }
    // Brings the menu back, from which OpenMapAt starts for the next size.
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

TEST_F(LevelMapTouchTest, ThePageButtonShowsTheOtherPageAndTheMapOpensOnTheCurrentLevelsPageAgain) {
  OpenMapAt({1920, 1080, {}});
  const auto& groups = session.Parts().levelMap.levelGroups;
  const platform::Text& caption = *session.GetScene()
                                       .FindWithTag("Canvas")
                                       ->Find("SafeArea/onLevel/btMapPage/Label")
                                       ->GetComponent<platform::Text>();
  // The caption names the page a press leads to, not the one on show: levels 1-11 are on the map
  // while it reads 12-25.
  EXPECT_EQ(caption.text, "Levels 12-25");
  Play("click Canvas/SafeArea/onLevel/btMapPage\nstep\n");
  EXPECT_TRUE(groups[1]->ActiveInHierarchy());
  EXPECT_FALSE(groups[0]->ActiveInHierarchy());
  EXPECT_FALSE(session.Parts().levelMap.levelSelection->ActiveSelf()) << "the current level is on the other page";
  EXPECT_EQ(caption.text, "Levels 1-11");
  // Leaves for the menu and returns without touching the page button, so it is opening the map
  // that must choose the page and show the selection again.
  Play("click Canvas/SafeArea/onLevel/btMenuZone\nwait 1.5\nclick Canvas/SafeArea/onMenu/btLevelZone\nwait 1.5\n");
  EXPECT_TRUE(groups[0]->ActiveInHierarchy());
  EXPECT_FALSE(groups[1]->ActiveInHierarchy());
  EXPECT_TRUE(session.Parts().levelMap.levelSelection->ActiveSelf());
}

TEST_F(LevelMapTouchTest, EveryMarkerTakesPressesOverAThumbsSizeAndTheNearestWinsWhereNeighboursMeet) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(Name(size));
    OpenMapAt(size);
    const GameObject& group = ShownGroup();
    const float thumb = ThumbInPixels();
    for (const auto& marker : group.Children()) {
      const platform::Rect area = LevelMarkerHits::HitArea(Lens(), *marker, thumb);
      // Half a pixel is allowed for rounding in the projection.
      EXPECT_GE(area.width, thumb - 0.5f);
      EXPECT_GE(area.height, thumb - 0.5f);
    }
    // Off the middle between two neighbours' areas, toward one of them: that one opens.
    const auto& markers = group.Children();
    // Gives the centre of a marker's hit area in pixels. This need not be where the marker's own
    // position falls on the screen.
    const auto middle = [&](std::size_t k) {
      const platform::Rect area = LevelMarkerHits::HitArea(Lens(), *markers[k], thumb);
      return area.Min() + 0.5f * glm::vec2(area.width, area.height);
    };
    // Written as k + 1 < size() so that an empty group gives no rounds; size() - 1 would wrap
    // round, being unsigned.
    for (std::size_t k = 0; k + 1 < markers.size(); ++k) {
      const glm::vec2 from = middle(k), to = middle(k + 1);
      if (glm::length(to - from) > 1.2f * thumb) continue;  // too far apart to meet
      // At 0.6 of the way the press is nearer the second marker: with centres 100 pixels apart it
      // lands 60 from the first and 40 from the second. The message counts markers from one.
      EXPECT_EQ(Opened(from + (to - from) * 0.6f), TitleOf(*markers[k + 1])) << "between " << k + 1 << " and " << k + 2;
    }
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

// The page shown lies whole on the screen, clear of the map's buttons, and turned its road runs along the long side.
TEST_F(LevelMapTouchTest, ThePageIsFramedClearOfTheButtonsAndLiesAcrossATurnedScreen) {
  for (const ScreenSize& size : kSizes) {
    SCOPED_TRACE(Name(size));
    OpenMapAt(size);
    const GameObject& safeArea = *session.GetScene().FindWithTag("Canvas")->Find("SafeArea");
    // These rectangles are compared directly with projected points below, so both must be in
    // screen pixels from the same origin.
    std::vector<platform::Rect> buttons;
    for (const char* path :
         {"BlueGold", "onLevel/btAskReset", "onLevel/btMenuZone", "onLevel/btBlacksmithZone", "onLevel/btMapPage"})
      buttons.push_back(safeArea.Find(path)->GetComponent<platform::RectTransform>()->CanvasRect());
    const GameObject& sheet = *session.Parts().levelMap.levelMaps[0]->Find("Sheet");
    const glm::mat4 world = sheet.LocalToWorld();
    // The sheet is a unit square lying flat, so a corner's second number goes into z and y stays
    // 0. The final 1 lets the matrix's translation apply.
    for (const glm::vec2 corner : {glm::vec2(-0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f)}) {
      const glm::vec2 at = OnScreen(glm::vec3(world * glm::vec4(corner.x, 0.0f, corner.y, 1.0f)));
      EXPECT_TRUE(at.x >= -0.5f && at.y >= -0.5f && at.x <= size.width + 0.5f && at.y <= size.height + 0.5f)
          << "a corner of the page at " << at.x << ", " << at.y << " is off the screen";
      // The comparisons are strict: a corner exactly on a button's edge does not count as under
      // it.
      for (const platform::Rect& button : buttons)
        EXPECT_FALSE(at.x > button.x && at.x < button.x + button.width && at.y > button.y &&
                     at.y < button.y + button.height)
            << "a corner of the page at " << at.x << ", " << at.y << " lies under a button";
    }
    const auto& markers = ShownGroup().Children();
    // The road's direction is judged by its two ends alone, so bends in between do not matter. The
    // markers must therefore stand in the group in road order.
    const glm::vec2 first = OnScreen(markers.front()->Position()), last = OnScreen(markers.back()->Position());
    if (size.width > size.height)
      EXPECT_GT(std::abs(last.x - first.x), std::abs(last.y - first.y)) << "the road runs up the turned screen";
    else
      EXPECT_GT(std::abs(last.y - first.y), std::abs(last.x - first.x)) << "the road runs across the upright screen";
    Play("call Canvas RestartSceneNow\nstep 2\n");
  }
}

}  // namespace
