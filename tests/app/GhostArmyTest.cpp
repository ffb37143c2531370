// The ghost army on the real scene: ghosts on the tiles of the army shown, see-through and bought with one press
// through the purchase a drag makes, hidden under units and gone when the battle starts or the board is built anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedGameTest.h"
#include "app/ObjectPath.h"
#include "board/DeskManager.h"
#include "board/GhostArmy.h"
#include "board/UnitTile.h"
#include "economy/UIGold.h"
#include "platform/Visual.h"

namespace {

constexpr const char* kGhosts = "Board/GhostUnits";
constexpr const char* kBuy = "Canvas/SafeArea/onGame/btBuyGhostArmy";

class GhostArmyTest : public testing_support::ScriptedGameTest {
 protected:
  platform::Scene& Scene() { return session.GetScene(); }
  GhostArmy& Ghosts() { return *session.Parts().ghostArmy; }
  platform::GameObject& At(const std::string& path) {
    platform::GameObject* object = app::ObjectPath::Find(Scene(), path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  glm::vec3 TilePosition(int column, int row) {
    return session.Parts().battlefield.board.deskManager->TileAt(column, row)->GetGameObject()->Position();
  }
  // The ghosts shown, by name, as the player sees them.
  std::vector<std::string> ShownGhosts() {
    std::vector<std::string> names;
    for (const auto& child : At(kGhosts).Children())
      if (child->ActiveSelf()) names.push_back(child->name);
    return names;
  }
  std::vector<std::string> Bought() {
    std::vector<std::string> names;
    for (const auto& child : At("Board/AllyUnits").Children()) names.push_back(child->name);
    return names;
  }
  std::string RedGold() { return At("Canvas/SafeArea/RedGold/txtRedGold").GetComponent<platform::Text>()->text; }
};

// Level 1 with 300 red gold: ally tiles in columns 0 to 3, the enemy in column 5.
TEST_F(GhostArmyTest, GhostsStandOnTheirTilesUnboughtAndOnePressBuysWhatTheGoldPaysFrontFirst) {
  Play("step\nlevel 1 300\nstep");
  ASSERT_TRUE(At("Canvas/SafeArea/onGame/pnlPlacementHint").ActiveSelf()) << "a new player's first planning";
  Ghosts().Show({{UnitTypes::ARCHER, 0, 3},
                 {UnitTypes::INFANTRY, 3, 2},
                 {UnitTypes::CAVALRY, 3, 4},
                 {UnitTypes::PIKEMAN, 5, 2},    // an enemy tile
                 {UnitTypes::PIKEMAN, 9, 9},    // off the board
                 {UnitTypes::PIKEMAN, 3, 2}});  // a tile that has its ghost already
  Play("step");
  EXPECT_EQ(ShownGhosts(), (std::vector<std::string>{"GhostArcher", "GhostInfantry", "GhostCavalry"}));
  EXPECT_EQ(At(kGhosts + std::string("/GhostInfantry")).Position(), TilePosition(3, 2));
  std::vector<platform::Visual*> looks;
  At(kGhosts).GetComponentsInChildren(looks);
  ASSERT_FALSE(looks.empty());
  for (const platform::Visual* look : looks) EXPECT_FLOAT_EQ(look->colour.w, GhostArmy::ALPHA) << look->mesh;
  EXPECT_TRUE(Bought().empty()) << "a ghost is no unit";
  EXPECT_EQ(RedGold(), "300");
  EXPECT_TRUE(At(kBuy).ActiveSelf());
  EXPECT_FALSE(At("Canvas/SafeArea/onGame/pnlPlacementHint").ActiveSelf()) << "the ghosts show what to do, and the "
                                                                              "hint would lie over their button";

  // A unit placed by hand on a ghost's tile hides that ghost.
  Play("down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 4 4\nup\nstep");
  EXPECT_EQ(ShownGhosts(), (std::vector<std::string>{"GhostArcher", "GhostInfantry"}));
  EXPECT_EQ(RedGold(), "200");

  // Front first: the infantry in column 3 is paid, the archer behind it is refused with the drop's warning.
  Play("click " + std::string(kBuy));
  EXPECT_EQ(Bought(), (std::vector<std::string>{"infantryElf", "infantryElf"}));
  EXPECT_EQ(RedGold(), "100");
  EXPECT_EQ(At("Canvas/SafeArea/pnlWarning/txtWarning").GetComponent<platform::Text>()->text,
            "Not enough Red Gold to buy this unit.");
  EXPECT_EQ(ShownGhosts(), (std::vector<std::string>{"GhostArcher"}));
  EXPECT_TRUE(At(kBuy).ActiveSelf()) << "the archer's ghost still waits on a free tile";

  // The hand's unit moved away frees the cavalry's tile: its ghost shows again.
  Play("down tile 3 4\nmove tile 2 0 4\nup\nstep");
  EXPECT_EQ(ShownGhosts(), (std::vector<std::string>{"GhostArcher", "GhostCavalry"}));

  Play("click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nstep");
  EXPECT_EQ(At(kGhosts).ChildCount(), 0u);
  EXPECT_FALSE(Ghosts().IsShown());
  EXPECT_FALSE(At(kBuy).ActiveSelf());
}

TEST_F(GhostArmyTest, ABoardBuiltAnewTakesTheGhostsAndTheLastArmyGivesWayWhileTheyStand) {
  Play(
      "step\nlevel 1\nstep\ndown Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 2 4\nup\n"
      "click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nwait 40\n"
      "click Canvas/SafeArea/onGame/pnlGameEnd/btRetry\nstep");
  ASSERT_TRUE(At("Canvas/SafeArea/onGame/btLastArmy").ActiveSelf());
  Ghosts().Show({{UnitTypes::ARCHER, 0, 3}});
  Play("step");
  EXPECT_FALSE(At("Canvas/SafeArea/onGame/btLastArmy").ActiveSelf());
  EXPECT_TRUE(At(kBuy).ActiveSelf());

  Play("level 1\nstep");
  EXPECT_EQ(At(kGhosts).ChildCount(), 0u);
  EXPECT_FALSE(Ghosts().IsShown());
  EXPECT_FALSE(At(kBuy).ActiveSelf());
  EXPECT_TRUE(At("Canvas/SafeArea/onGame/btLastArmy").ActiveSelf());
}

}  // namespace
