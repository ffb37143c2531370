/*
 * Checks the unit table shipped in the assets folder and the messages that a damaged table gives.
 * The first test loads the real table and compares the kinds with each other instead of pinning
 * exact numbers, so the balance may change while the roles stay distinct. The second test damages
 * copies of the shipped JSON in memory and parses them as text, so no asset is written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ContentError.h"
#include "content/UnitStatistics.h"
#include "platform/Files.h"
#include "platform/Json.h"

using content::UnitStatistics;
using testing::HasSubstr;

namespace {

const std::string kAssets = std::string(ELVENGUARD_SOURCE_DIR) + "/assets";

TEST(UnitStatistics, TheShippedTableHasEveryTemplateAndTheKindsPlayDifferently) {
  const auto table = UnitStatistics::Load(kAssets);
  ASSERT_EQ(table.size(), 8u);
  const auto& archer = UnitStatistics::Of(table, "archerElf");
  const auto& infantry = UnitStatistics::Of(table, "infantryElf");
  const auto& pikeman = UnitStatistics::Of(table, "pikemanElf");
  const auto& cavalry = UnitStatistics::Of(table, "cavalryElf");
  EXPECT_EQ(archer.unitType, UnitTypes::ARCHER);
  EXPECT_EQ(cavalry.unitType, UnitTypes::CAVALRY);
  EXPECT_GT(archer.attackRange, 2 * pikeman.attackRange);  // shoots from afar
  EXPECT_GT(pikeman.attackRange, infantry.attackRange);    // reaches past a sword
  EXPECT_GT(cavalry.movementSpeed, 1.5f * infantry.movementSpeed);
  EXPECT_LT(archer.health, infantry.health);
  for (const auto& stats : table) {
    SCOPED_TRACE(stats.templateName);
    // The template name decides what is expected: "archerElf" must be on team ONE with race ELF,
    // while "cavalryUndead" must be off team ONE with race UNDEAD.
    const bool elf = stats.templateName.find("Elf") != std::string::npos;
    EXPECT_EQ(stats.teamType == TeamTypes::ONE, elf);
    EXPECT_EQ(stats.raceType, elf ? RaceTypes::ELF : RaceTypes::UNDEAD);
  }
}

TEST(UnitStatistics, FaultsNameTheFileAndTheEntry) {
  const platform::Json shipped = platform::ParseJson(platform::Files::ReadAllText(kAssets + "/units.json"));
  struct Case {
    const char* what;
    std::function<void(platform::Json&)> breakIt;
    const char* expected;
  };
  // The cases lean on the entry order of the shipped file. Erasing index 7 must remove
  // cavalryUndead, and index 1 must not already be infantryElf, or renaming it would make no
  // duplicate.
  const Case cases[] = {
      {"missing value", [](platform::Json& j) { j["templates"][2].erase("health"); }, "templates[2].health: missing"},
      {"wrong type", [](platform::Json& j) { j["templates"][1]["attackRange"] = "far"; }, "templates[1].attackRange"},
      {"zero speed", [](platform::Json& j) { j["templates"][0]["movementSpeed"] = 0; }, "templates[0].movementSpeed"},
      {"unknown template", [](platform::Json& j) { j["templates"][3]["template"] = "dragon"; },
       "unknown template 'dragon'"},
      {"twice", [](platform::Json& j) { j["templates"][1]["template"] = "infantryElf"; }, "given twice"},
      {"one missing", [](platform::Json& j) { j["templates"].erase(7); }, "cavalryUndead"},
      {"no list", [](platform::Json& j) { j.erase("templates"); }, "templates"},
      {"huge name", [](platform::Json& j) { j["templates"][3]["template"] = std::string(1000000, 'd'); },
       "unknown template 'ddd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one fault from hiding the next.
    platform::Json broken = shipped;
    c.breakIt(broken);
    // One message must satisfy all three conditions. The length limit matters for the name of a
    // million letters: only its beginning may be quoted, and the file must still be named.
    EXPECT_THAT([&] { UnitStatistics::Parse(broken.dump(), "assets/units.json"); },
                testing::ThrowsMessage<content::ContentError>(testing::AllOf(
                    HasSubstr(c.expected), HasSubstr("assets/units.json"), testing::SizeIs(testing::Lt(250u)))));
  }
}

}  // namespace
