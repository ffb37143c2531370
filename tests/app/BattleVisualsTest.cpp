#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "ScriptedGameTest.h"
#include "board/DeskManager.h"
#include "board/PlacementHighlight.h"
#include "platform/GameObject.h"
#include "platform/Visual.h"

namespace {

// The real scene played through the pointer: what the player sees of a drag and of a battle.
class BattleVisualsTest : public testing_support::ScriptedGameTest {
 protected:
  DeskManager& Desk() { return *session.Parts().battlefield.board.deskManager; }

  const platform::GameObject& Root(const std::string& name) {
    for (const auto& root : session.GetScene().Roots())
      if (root->name == name) return *root;
    throw std::runtime_error("no " + name + " in the scene");
  }
  const PlacementHighlight& Highlight() { return *Root("PlacementHighlight").GetComponent<PlacementHighlight>(); }

  // Of tile R of column C, as the script names it.
  glm::vec4 TileColour(int column, int row) {
    return Desk().tilePoints.at(column * Desk().zSize + row)->GetComponent<platform::Visual>()->colour;
  }
  glm::vec4 TemplateColour(const platform::Ref<platform::GameObject>& tile) {
    return tile->GetComponent<platform::Visual>()->colour;
  }
  glm::vec4 Shaded(const glm::vec4& colour) { return glm::vec4(glm::vec3(colour) * Highlight().othersShade, colour.w); }
};

TEST_F(BattleVisualsTest, ADragLightsTheFreeAllyTilesAndTheTileUnderTheFingerUntilTheDrop) {
  // Level 1: columns 0 to 3 are the player's, 4 to 7 the enemy's, with undead on some of them.
  Play(
      "level 1\nstep\n"
      "down Canvas/SafeArea/pnlUnitSelection/btArcher\nmove tile 0 2 4\nup\n"
      "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 1 3 4");
  const glm::vec4 ally = TemplateColour(Desk().tileAlly);
  const glm::vec4 enemy = TemplateColour(Desk().tileEnemy);
  EXPECT_EQ(TileColour(1, 3), Highlight().targetColour) << "the tile the dummy stands on";
  EXPECT_EQ(TileColour(2, 5), Highlight().freeColour);
  EXPECT_EQ(TileColour(0, 2), Shaded(ally)) << "the archer's tile takes no unit";
  EXPECT_EQ(TileColour(6, 1), Shaded(enemy));

  Play("up\nstep");
  for (auto [column, row] : {std::pair{1, 3}, {2, 5}, {0, 2}}) EXPECT_EQ(TileColour(column, row), ally);
  EXPECT_EQ(TileColour(6, 1), enemy);

  // Moving a placed unit: the tile it was carried to is the one under the finger; the tile it came from holds
  // it until the drop, so it takes no other.
  Play("down tile 0 2\nmove tile 2 2 3");
  EXPECT_EQ(TileColour(2, 2), Highlight().targetColour);
  EXPECT_EQ(TileColour(3, 0), Highlight().freeColour);
  EXPECT_EQ(TileColour(1, 3), Shaded(ally)) << "the infantry's tile";
  Play("up\nstep");
  EXPECT_EQ(TileColour(2, 2), ally);
  EXPECT_EQ(TileColour(0, 2), ally);
}

TEST_F(BattleVisualsTest, AFallenUnitSinksUnderTheGroundWithItsShadowWhileItsBodyStaysWhereItFell) {
  // One archer alone against level 1: the undead win, and the archer falls.
  Play(
      "level 1\nstep\n"
      "down Canvas/SafeArea/pnlUnitSelection/btArcher\nmove tile 0 3 4\nup\n"
      "click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\nwait 30");
  const platform::GameObject& fallen = *Desk().destroyedUnits->Find("archerElf");
  const platform::GameObject& model = *fallen.Find("Model");
  const platform::GameObject& ground = Root("Ground");
  EXPECT_LT(model.Position().y + 1.8f, ground.Position().y) << "a horse's length under the ground";
  EXPECT_GT(fallen.Position().y, ground.Position().y) << "the unit itself has not moved";
}

}  // namespace
