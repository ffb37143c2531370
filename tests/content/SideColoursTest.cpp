// The side colours the player chose are the ones the scene is built with: units' bodies, their damage numbers and
// the tiles, read from the settings file before anything is composed.
#include <gtest/gtest.h>

#include <string>

#include "ScratchFolder.h"
#include "battle/TakeDamage.h"
#include "board/DeskManager.h"
#include "content/GameScene.h"
#include "content/Palette.h"
#include "core/SettingsFile.h"
#include "platform/Files.h"
#include "platform/PlayerSettings.h"
#include "platform/Visual.h"

namespace {

const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

glm::vec4 ColourOf(const platform::GameObject* object) {
  const auto* visual = object ? object->GetComponent<platform::Visual>() : nullptr;
  return visual ? visual->colour : glm::vec4(-1.0f);
}

TEST(SideColours, TheSceneIsBuiltInTheChosenPair) {
  const auto content = content::GameContent::Load(kAssets);
  const struct {
    const char* file;
    const content::Palette::Sides& sides;
  } cases[] = {
      {"", content::Palette::STANDARD_SIDES},
      {R"({"colourBlindSides": false})", content::Palette::STANDARD_SIDES},
      {R"({"colourBlindSides": true})", content::Palette::HIGH_CONTRAST_SIDES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testing_support::ScratchDataFolder data;
    // Whatever an earlier scene left in memory, the file decides.
    platform::PlayerSettings::Current().colourBlindSides = c.sides.elf != content::Palette::HIGH_CONTRAST_SIDES.elf;
    if (*c.file) platform::Files::WriteAllText(SettingsFile::PathName(), c.file);
    platform::Scene scene;
    const content::GameSceneParts parts = content::GameScene::Build(scene, content);
    const content::UnitTemplateSet& units = parts.battlefield.board.units;
    EXPECT_EQ(ColourOf(units.infantryElf->Find("Model/Body")), c.sides.elf);
    EXPECT_EQ(ColourOf(units.cavalryUndead->Find("Model/Body")), c.sides.undead);
    // A hit shows in the colour of the side that struck it.
    EXPECT_EQ(units.archerElf->GetComponent<TakeDamage>()->attackerColor, c.sides.undead);
    EXPECT_EQ(units.pikemanUndead->GetComponent<TakeDamage>()->attackerColor, c.sides.elf);
    EXPECT_EQ(ColourOf(parts.battlefield.board.deskManager->tileAlly.Get()), c.sides.allyTile);
    EXPECT_EQ(ColourOf(parts.battlefield.board.deskManager->tileEnemy.Get()), c.sides.enemyTile);
  }
  platform::PlayerSettings::Current() = platform::PlayerSettings{};
}

// The two pairs differ clearly in lightness, the cue every kind of colour vision keeps.
TEST(SideColours, TheHighContrastPairDiffersInLightness) {
  auto lightness = [](const glm::vec4& c) { return 0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z; };
  const content::Palette::Sides& sides = content::Palette::HIGH_CONTRAST_SIDES;
  EXPECT_GT(lightness(sides.undead) - lightness(sides.elf), 0.5f);
  EXPECT_GT(lightness(sides.enemyTile) - lightness(sides.allyTile), 0.2f);
}

}  // namespace
