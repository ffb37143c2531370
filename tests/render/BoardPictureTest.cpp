/*
 * Renders a whole battlefield and checks the colour seen at each tile. The level is sketched,
 * adjusted and handed to the desk manager, then one frame is run and the picture taken. For every
 * tile the test projects its top to a pixel with the scene's main camera, averages the picture
 * around it and asks Nearest which look that colour belongs to.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "LevelSketch.h"
#include "PictureHarness.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "content/Battlefield.h"
#include "content/Palette.h"
#include "platform/GameObject.h"

namespace {

using testing_support::PictureHarness;

struct TileLook {
  const char* name;
  glm::vec4 colour;
};
const TileLook kLooks[] = {{"ally", content::Palette::ALLY_TILE},
                           {"enemy", content::Palette::ENEMY_TILE},
                           {"obstacle", content::Palette::OBSTACLE}};

// The look whose colour is nearest to what was drawn.
const TileLook& Nearest(const glm::vec4& drawn) {
  // Starting from the first look with a strict comparison means that a tie goes to the earlier
  // entry. Alpha is left out of the distance.
  const TileLook* best = &kLooks[0];
  for (const TileLook& look : kLooks)
    if (glm::distance(glm::vec3(drawn), glm::vec3(look.colour)) <
        glm::distance(glm::vec3(drawn), glm::vec3(best->colour)))
      best = &look;
  return *best;
}

// Every tile of a known board is seen by the game's own camera in the colour of its side: heal and damage tiles
// look like ally tiles, obstacles like neither.
TEST(BoardPictureTest, TilesShowTheColourOfTheirSide) {
  platform::Scene scene;
  const content::BattlefieldParts parts = content::Battlefield::Build(scene, testing_support::ShippedStatistics());
  // Eight strings of seven characters, matching the eight columns of seven rows walked below.
  auto level = testing_support::SketchLevel(
      {"..#....", ".......", ".......", ".......", "-------", "---#---", "-------", "-------"});
  level->tableData[1]->columnData[4]->tileType = TileTypes::HEAL;
  level->tableData[2]->columnData[0]->tileType = TileTypes::DAMAGE;
  parts.board.deskManager->CreateLevel(level);
  scene.RunFrame(1.0f / 60.0f);

  const render::Pixels picture = PictureHarness::Shared().Render(scene, 720, 1280);
  const platform::Camera& camera = *platform::Camera::Main(scene);
  for (int column = 0; column < 8; ++column)
    for (int row = 0; row < 7; ++row) {
      const UnitTile& tile = *parts.board.deskManager->TileAt(column, row);
      const TileData& data = *tile.tileData;
      const bool obstacle = data.tileType == TileTypes::OBSTACLE;
      // Being an obstacle outranks the side, so the team is asked for only on other tiles.
      const char* expected = obstacle ? "obstacle" : data.teamType == TeamTypes::ONE ? "ally" : "enemy";
      // An obstacle's rock stands half a tile high.
      const glm::vec3 top = tile.GetGameObject()->Position() + glm::vec3(0.0f, obstacle ? 0.5f : 0.0f, 0.0f);
      const glm::ivec2 at = testing_support::ScreenPixel(camera, top);
      // Stops the test before the picture is sampled around a point outside it.
      ASSERT_TRUE(at.x > 0 && at.y > 0 && at.x < picture.Width() && at.y < picture.Height())
          << "column " << column << ", row " << row << " is off the screen";
      const glm::vec4 drawn = testing_support::MeanAround(picture, at);
      const TileLook& look = Nearest(drawn);
      EXPECT_STREQ(look.name, expected) << "column " << column << ", row " << row;
      // The nearest look alone would accept a colour far from all three, so the distance is
      // bounded too: 0.1 off in each channel is about 0.17 and passes, 0.12 in each is about 0.21
      // and fails.
      EXPECT_LT(glm::distance(glm::vec3(drawn), glm::vec3(look.colour)), 0.2f)
          << "column " << column << ", row " << row << " drawn as " << drawn.x << " " << drawn.y << " " << drawn.z;
    }
}

}  // namespace
