/*
 * Checks the shipped unit table as data, then uses it to test writing, reading and the faults that
 * parsing must refuse. The fault tests read units.json as plain JSON, spoil one place in a copy
 * and pass the dumped text to UnitStatistics::Parse, so the rest stays valid and the error can be
 * traced to that place. A refusal is a ContentError that carries the path passed to Parse, which
 * serves as a label and need not exist.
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

// The kinds are compared with each other and not with fixed numbers, so the table can be
// rebalanced while these relations hold. With a pikeman range of 2, for example, an archer needs
// more than 4.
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
  // The template name decides the side: archerElf must be team ONE and race ELF. For cavalryUndead
  // the race must be UNDEAD, while the team may be anything but ONE.
  for (const auto& stats : table) {
    SCOPED_TRACE(stats.templateName);
    const bool elf = stats.templateName.find("Elf") != std::string::npos;
    EXPECT_EQ(stats.teamType == TeamTypes::ONE, elf);
    EXPECT_EQ(stats.raceType, elf ? RaceTypes::ELF : RaceTypes::UNDEAD);
  }
}

TEST(UnitStatistics, AWrittenTableReadsBackTheSame) {
  const auto table = UnitStatistics::Load(kAssets);
  const std::string written = UnitStatistics::Write(table);
  const auto again = UnitStatistics::Parse(written, "written.json");
  // The loop indexes both tables with one counter, so a difference in size has to stop the test
  // here.
  ASSERT_EQ(again.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(again[i].templateName, table[i].templateName);
    EXPECT_EQ(again[i].attackSeconds, table[i].attackSeconds);
    EXPECT_EQ(again[i].releaseRange, table[i].releaseRange);
  }
  // Equal text also covers the written fields that the loop does not compare.
  EXPECT_EQ(UnitStatistics::Write(again), written);
}

TEST(UnitStatistics, FaultsNameTheFileAndTheEntry) {
  const platform::Json shipped = platform::ParseJson(platform::Files::ReadAllText(kAssets + "/units.json"));
  struct Case {
    const char* what;
    std::function<void(platform::Json&)> breakIt;
    const char* expected;
  };
  // Some cases lean on the order of the shipped file: erasing index 7 must drop cavalryUndead, and
  // infantryElf must stand at another index than 1 to be given twice.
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
    platform::Json broken = shipped;
    c.breakIt(broken);
    // The length limit holds for every case but matters for the huge name, of which the message
    // may quote just a short piece.
    EXPECT_THAT([&] { UnitStatistics::Parse(broken.dump(), "assets/units.json"); },
                testing::ThrowsMessage<content::ContentError>(testing::AllOf(
                    HasSubstr(c.expected), HasSubstr("assets/units.json"), testing::SizeIs(testing::Lt(250u)))));
  }
}

TEST(UnitStatistics, EveryStatisticIsHeldToItsRange) {
  const platform::Json shipped = platform::ParseJson(platform::Files::ReadAllText(kAssets + "/units.json"));
  // Limits are inclusive: an attackSpeed of 20 and a health of 100000 pass, while health starts at
  // 1 and so refuses 0. The value 3e38 still fits in a float, so it is the range that refuses it.
  const struct {
    const char* key;
    platform::Json value;
    const char* expected;  // empty for a value inside the range
  } cases[] = {
      {"attackSpeed", 1e6, "templates[4].attackSpeed: 1000000 is out of range (0.05 to 20)"},
      {"attackSpeed", 3e38, "templates[4].attackSpeed: 3e+38 is out of range"},
      {"attackSpeed", 20, ""},
      // Below the smallest normal float, read as its nearest.
      {"attackSeconds", 1e-38, "templates[4].attackSeconds: 9.999999e-39 is out of range (0.05 to 10)"},
      {"health", 2147483647, "templates[4].health: 2147483647 is out of range (1 to 100000)"},
      {"health", 0, "templates[4].health: 0 is out of range"},
      {"health", 100000, ""},
      {"attackDamage", 2147483647, "templates[4].attackDamage: 2147483647 is out of range (0 to 100000)"},
      {"attackDamage", -1, "templates[4].attackDamage: -1 is out of range"},
      {"attackDamage", 0, ""},
      {"movementSpeed", 1e5, "templates[4].movementSpeed: 100000 is out of range (1 to 2000)"},
      {"attackRange", 1e9, "templates[4].attackRange: 1e+09 is out of range (0.1 to 50)"},
      {"sensingRange", 0, "templates[4].sensingRange: 0 is out of range (0.1 to 100)"},
      {"releaseRange", 1e30, "templates[4].releaseRange: 1e+30 is out of range"},
      {"unitType", 99, "templates[4].unitType: 99 is none of the named values (0 to 7)"},
      {"raceType", -1, "templates[4].raceType: -1 is none of the named values (0 to 3)"},
      {"teamType", 8, "templates[4].teamType: 8 is none of the named values (0 to 7)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value.dump());
    platform::Json changed = shipped;
    changed["templates"][4][c.key] = c.value;
    const auto parse = [&] { return UnitStatistics::Parse(changed.dump(), "assets/units.json"); };
    // Accepted values need their own branch, because ThrowsMessage fails when nothing is thrown.
    if (std::string(c.expected).empty())
      EXPECT_NO_THROW(parse());
    else
      EXPECT_THAT(parse, testing::ThrowsMessage<content::ContentError>(
                             testing::AllOf(HasSubstr(c.expected), HasSubstr("assets/units.json"))));
  }
}

}  // namespace
