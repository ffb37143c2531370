/*
 * Checks the arithmetic that keeps progress values within bounds: sums of blue gold stop at the
 * ends of int32_t, upgrade levels are held to 0 to 10, and HoldInRange applies such limits to a
 * whole record. HoldInRange changes the record in place and returns a line for each value it
 * changed, so the tests compare both the record and the lines.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/BlueGoldSum.h"
#include "core/ProgressLimits.h"
#include "core/SaveText.h"
#include "core/UpgradeLevels.h"

using namespace VoGameData;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(BlueGoldSum, AddsExactlyAndStopsAtTheEndsInsteadOfWrapping) {
  struct Case {
    int32_t gold, amount, sum;
  };
  // kMax - 5 plus 5 lands exactly on the end, and plus 6 would pass it and stops there. Zero is no
  // bound here: 10 and -11 give -1.
  const Case cases[] = {
      {0, 12, 12},        {100, -20, 80},         {kMax - 5, 5, kMax},  {kMax - 5, 6, kMax},
      {kMax, kMax, kMax}, {kMax - 1, 1000, kMax}, {10, -10, 0},         {10, -11, -1},
      {0, kMin, kMin},    {kMin, -1, kMin},       {kMax, -1, kMax - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gold) + " + " + std::to_string(c.amount));
    EXPECT_EQ(BlueGoldSum::Add(c.gold, c.amount), c.sum);
  }
}

TEST(UpgradeLevels, LevelsAreHeldToWhatTheBlacksmithSellsAndRaisingNeverOverflows) {
  struct Case {
    int32_t level, held;
    int32_t base, perLevel, raised;
  };
  // Raised works with the held level: level kMax on base 5 with 2 per level gives 5 + 10 * 2 = 25.
  // On kMax - 50 the ten levels add 100, which passes the end and stops at kMax.
  const Case cases[] = {
      {0, 0, 100, 10, 100},       {3, 3, 100, 10, 130},      {10, 10, 100, 10, 200},  {11, 10, 100, 10, 200},
      {kMax, 10, 5, 2, 25},       {-1, 0, 100, 10, 100},     {kMin, 0, 100, 10, 100}, {10, 10, kMax - 50, 10, kMax},
      {kMax, 10, kMax, 10, kMax}, {10, 10, kMin, -10, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " on " + std::to_string(c.base));
    EXPECT_EQ(UpgradeLevels::Held(c.level), c.held);
    EXPECT_EQ(UpgradeLevels::Raised(c.base, c.level, c.perLevel), c.raised);
    // The float form holds the level too: level 3 gives 1.15 and level 11 gives 1.5, the same as
    // level 10.
    EXPECT_FLOAT_EQ(UpgradeLevels::Raised(1.0f, c.level, 0.05f), 1.0f + 0.05f * static_cast<float>(c.held));
  }
}

TEST(ProgressLimits, EveryUpgradeFieldOfEveryKindIsHeldWithOneLineNamingIt) {
  using Field = int32_t UnitUpgrade::*;
  using Kind = std::shared_ptr<UnitUpgrade> GameData::*;
  // Pointers to members let one loop reach each of the four kinds and five fields. With six values
  // that makes 120 rounds, each on a fresh record.
  const std::pair<const char*, Kind> kinds[] = {{"infantryUpgrades", &GameData::infantryUpgrades},
                                                {"pikemanUpgrades", &GameData::pikemanUpgrades},
                                                {"archerUpgrades", &GameData::archerUpgrades},
                                                {"cavalryUpgrades", &GameData::cavalryUpgrades}};
  const std::pair<const char*, Field> fields[] = {{"attackDamageLevel", &UnitUpgrade::attackDamageLevel},
                                                  {"healthLevel", &UnitUpgrade::healthLevel},
                                                  {"movementSpeedLevel", &UnitUpgrade::movementSpeedLevel},
                                                  {"attackRangeLevel", &UnitUpgrade::attackRangeLevel},
                                                  {"attackSpeedLevel", &UnitUpgrade::attackSpeedLevel}};
  struct Value {
    int32_t saved, read;
    const char* line;  // after "FILE: KIND.FIELD ", or none when the value is kept
  };
  const Value values[] = {
      {0, 0, nullptr},
      {10, 10, nullptr},
      {11, 10, "11 is above the top level 10; read as 10"},
      {kMax, 10, "2147483647 is above the top level 10; read as 10"},
      {-1, 0, "-1 is below 0; read as 0"},
      {kMin, 0, "-2147483648 is below 0; read as 0"},
  };
  for (const auto& [kindName, kind] : kinds)
    for (const auto& [fieldName, field] : fields)
      for (const Value& value : values) {
        const std::string path = std::string(kindName) + "." + fieldName;
        SCOPED_TRACE(path + " " + std::to_string(value.saved));
        auto data = GameData::CreateDefault();
        ((*data).*kind).get()->*field = value.saved;
        // The second argument is the name put at the front of each line, so the caller decides how
        // the file is called.
        const auto lines = ProgressLimits::HoldInRange(*data, "save.json");
        // The member pointer leads to a shared_ptr, which has no ->* operator, hence the step
        // through get().
        EXPECT_EQ(((*data).*kind).get()->*field, value.read);
        if (value.line) {
          // An assertion and not an expectation, since the next line reads the first element.
          ASSERT_EQ(lines.size(), 1u);
          EXPECT_EQ(lines[0], "save.json: " + path + " " + value.line);
        } else {
          EXPECT_TRUE(lines.empty());
        }
        // Nothing else of the record moves.
        ((*data).*kind).get()->*field = 0;
        EXPECT_EQ(SaveText::Write(*data), SaveText::Write(*GameData::CreateDefault()));
      }
}

TEST(ProgressLimits, NegativeBlueGoldReadsAsNothingAndAnyOtherIsKept) {
  struct Case {
    int32_t saved, read;
    bool warned;
  };
  // Blue gold has a lower bound but no upper one: kMax is kept without a warning.
  const Case cases[] = {{0, 0, false}, {kMax, kMax, false}, {-1, 0, true}, {kMin, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // Built without CreateDefault. The count of lines below also shows that its other values give
    // no warning.
    GameData data;
    data.blueGold = c.saved;
    const auto lines = ProgressLimits::HoldInRange(data, "VoGameData.json");
    EXPECT_EQ(data.blueGold, c.read);
    ASSERT_EQ(lines.size(), c.warned ? 1u : 0u);
    if (c.warned) {
      EXPECT_EQ(lines[0], "VoGameData.json: blueGold " + std::to_string(c.saved) + " is below 0; read as 0");
    }
  }
}

}  // namespace
