/*
 * Checks how the screens hand over to one another as the camera flies between zones. A click hides
 * the current panel and sets the target state at once, the next panel stays hidden during the
 * flight, and Land brings it up. The blue gold and the unit on display are followed through the
 * same steps, since they too change at set moments of a flight. Tables of routes drive the tests,
 * and each route or pair of routes gets a fresh ScreenGround, so nothing carries over between
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScreenGround.h"

using testing_support::ScreenGround;
using Zone = CameraAnimationStates;

namespace {

TEST(ZoneScreens, TheSceneStartsWithOnlyTheMenuPanelShown) {
  ScreenGround ground;
  EXPECT_TRUE(ground.onMenu->ActiveSelf());
  EXPECT_FALSE(ground.onLevel->ActiveSelf());
  EXPECT_FALSE(ground.onBlacksmith->ActiveSelf());
  EXPECT_FALSE(ground.onCredits->ActiveSelf());
  EXPECT_FALSE(ground.onGame->ActiveSelf());
  EXPECT_EQ(ground.cameraAnimation->state, Zone::MENU);
}

TEST(ZoneScreens, AButtonHidesItsPanelAtOnceAndTheArrivalShowsTheNextOne) {
  struct Route {
    const char* what;
    Zone from;
    // Pointers to members let the table name panels before any ScreenGround exists; each is
    // applied to the scene built for its route.
    platform::GameObject* ScreenGround::*panel;
    // A plain function pointer is enough because the lambdas capture nothing; each finds its
    // button in the ground it is handed.
    platform::Button& (*button)(const ScreenGround&);
    platform::GameObject* ScreenGround::*next;
    Zone to;
  };
  const Route routes[] = {
      {"menu to level map", Zone::MENU, &ScreenGround::onMenu,
       [](const ScreenGround& g) -> platform::Button& { return *g.menu->btLevelZone; }, &ScreenGround::onLevel,
       Zone::LEVEL},
      {"menu to blacksmith", Zone::MENU, &ScreenGround::onMenu,
       [](const ScreenGround& g) -> platform::Button& { return *g.menu->btBlacksmithZone; },
       &ScreenGround::onBlacksmith, Zone::BLACKSMITH},
      {"menu to credits", Zone::MENU, &ScreenGround::onMenu,
       [](const ScreenGround& g) -> platform::Button& { return *g.menu->btCredits; }, &ScreenGround::onCredits,
       Zone::CREDITS},
      {"credits to menu", Zone::CREDITS, &ScreenGround::onCredits,
       [](const ScreenGround& g) -> platform::Button& { return *g.credits->btMenu; }, &ScreenGround::onMenu,
       Zone::MENU},
      {"blacksmith to menu", Zone::BLACKSMITH, &ScreenGround::onBlacksmith,
       [](const ScreenGround& g) -> platform::Button& { return *g.blacksmith->btMenuZone; }, &ScreenGround::onMenu,
       Zone::MENU},
      {"blacksmith to level map", Zone::BLACKSMITH, &ScreenGround::onBlacksmith,
       [](const ScreenGround& g) -> platform::Button& { return *g.blacksmith->btLevelZone; }, &ScreenGround::onLevel,
       Zone::LEVEL},
      {"level map to menu", Zone::LEVEL, &ScreenGround::onLevel,
       [](const ScreenGround& g) -> platform::Button& { return *g.level->btMenuZone; }, &ScreenGround::onMenu,
       Zone::MENU},
      {"level map to blacksmith", Zone::LEVEL, &ScreenGround::onLevel,
       [](const ScreenGround& g) -> platform::Button& { return *g.level->btBlacksmithZone; },
       &ScreenGround::onBlacksmith, Zone::BLACKSMITH},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.what);
    ScreenGround ground;
    ground.cameraAnimation->state = route.from;
    // The scene starts with the menu shown, so it is hidden before the route's own panel is
    // switched on. The order matters for the routes that start at the menu, where both are the
    // same panel and the other order would leave it hidden.
    ground.onMenu->SetActive(false);
    (ground.*route.panel)->SetActive(true);
    ground.Click(route.button(ground));
    EXPECT_FALSE((ground.*route.panel)->ActiveSelf());
    EXPECT_EQ(ground.cameraAnimation->state, route.to);
    // Lets some frames pass while the camera is still on its way, to catch a panel that appears
    // before the landing.
    ground.Frames(2);
    EXPECT_FALSE((ground.*route.next)->ActiveSelf()) << "no panel during the flight";
    ground.Land();
    EXPECT_TRUE((ground.*route.next)->ActiveSelf());
  }
}

TEST(ZoneScreens, TheBlueGoldIsHiddenWhileTheCreditsAreShown) {
  ScreenGround ground;
  ASSERT_TRUE(ground.pnlBlueGold->ActiveSelf());
  ground.Click(*ground.menu->btCredits);
  EXPECT_FALSE(ground.pnlBlueGold->ActiveSelf());
  ground.Land();
  EXPECT_TRUE(ground.onCredits->ActiveSelf());
  // Landing at the credits must not bring the gold back; only the landing at the menu does.
  EXPECT_FALSE(ground.pnlBlueGold->ActiveSelf());
  ground.Click(*ground.credits->btMenu);
  ground.Frames(2);
  EXPECT_FALSE(ground.pnlBlueGold->ActiveSelf()) << "back with the menu, not before";
  ground.Land();
  EXPECT_TRUE(ground.onMenu->ActiveSelf());
  EXPECT_TRUE(ground.pnlBlueGold->ActiveSelf());
}

TEST(ZoneScreens, TheUnitOnDisplayComesWithTheArrivalAtTheBlacksmithAndGoesWithTheArrivalElsewhere) {
  struct Route {
    const char* what;
    Zone from;
    std::function<void(ScreenGround&)> click;
  };
  // Two ways in and two ways out make four pairs, so each way of leaving is tried after each way
  // of arriving.
  const Route in[] = {
      {"from the menu", Zone::MENU, [](ScreenGround& g) { g.Click(*g.menu->btBlacksmithZone); }},
      {"from the level map", Zone::LEVEL, [](ScreenGround& g) { g.Click(*g.level->btBlacksmithZone); }},
  };
  const Route out[] = {
      {"to the menu", Zone::BLACKSMITH, [](ScreenGround& g) { g.Click(*g.blacksmith->btMenuZone); }},
      {"to the level map", Zone::BLACKSMITH, [](ScreenGround& g) { g.Click(*g.blacksmith->btLevelZone); }},
  };
  for (const Route& arrive : in) {
    for (const Route& leave : out) {
      SCOPED_TRACE(std::string(arrive.what) + ", " + leave.what);
      ScreenGround ground;
      ground.cameraAnimation->state = arrive.from;
      arrive.click(ground);
      ground.Frames(2);
      // The click and two frames of flight must not yet create the unit; it comes only with the
      // landing.
      EXPECT_EQ(ground.unitOnDisplay->ChildCount(), 0u);
      ground.Land();
      // An assertion that ends the whole test, since the checks on leaving make sense only with
      // exactly one unit on display.
      ASSERT_EQ(ground.unitOnDisplay->ChildCount(), 1u);
      // Nothing has been chosen at this point, so the title shows that the blacksmith opens on the
      // infantry.
      EXPECT_EQ(ground.upgrade->txtTitle->text, "Infantry Upgrades");

      leave.click(ground);
      ground.Frames(2);
      EXPECT_EQ(ground.unitOnDisplay->ChildCount(), 1u) << "until the flight has landed";
      ground.Land();
      EXPECT_EQ(ground.unitOnDisplay->ChildCount(), 0u);
    }
  }
}

}  // namespace
