/*
 * Writes levels and armies as short codes, reads them back, and checks which codes, boards and
 * armies are refused. The fixture loads the story levels from the source folder and hands them,
 * with a level generator, to the ShareCode under test. Helpers build armies and bring levels and
 * armies into forms that can be compared. Damaged codes should fail on their check characters,
 * while codes sealed anew carry a matching check and must fail on their contents. Refusals are
 * told apart by their messages.
 */
#include "progression/ShareCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>

#include "core/LevelText.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Random.h"
#include "progression/LevelManager.h"

namespace {

// Entry 0 is used as story level 1, entry 24 as level 25, so the file names must sort in story
// order.
std::vector<std::shared_ptr<TableData>> StoryLevels() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ELVENGUARD_SOURCE_DIR "/assets/levels/story"))
    files.push_back(entry.path());
  // A directory is listed in no fixed order; without the sort the level numbers could change from
  // one machine to another.
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<TableData>> levels;
  for (const auto& file : files) levels.push_back(LevelText::Parse(platform::Files::ReadAllText(file.string())));
  return levels;
}

// The board and the gold, not the identity: a shared level has one of its own.
std::string Board(const TableData& level) {
  platform::Json json = platform::Json(level);
  json.erase("levelState");
  return json.dump();
}

// Puts an army in order of column, row and kind, so that the same units compare equal however they
// were listed. Duplicates are kept.
std::vector<std::tuple<int, int, int>> Sorted(const std::vector<ArmyUnit>& army) {
  std::vector<std::tuple<int, int, int>> units;
  for (const ArmyUnit& unit : army) units.emplace_back(unit.column, unit.row, static_cast<int>(unit.unitType));
  std::sort(units.begin(), units.end());
  return units;
}

// As many units as the red gold pays for, cheapest first, on the free ally tiles in order.
std::vector<ArmyUnit> FullArmy(const TableData& level, UnitTypes kind, int price) {
  // The caller gives the price, and it is not compared with the kind's real one. With 900 gold at
  // 125 each, seven units are bought and 25 gold is left, provided seven tiles are free.
  std::vector<ArmyUnit> army;
  int left = level.redGold;
  for (std::size_t c = 0; c < level.tableData.size(); ++c)
    for (std::size_t r = 0; r < level.tableData[c]->columnData.size(); ++r) {
      const TileData& tile = *level.tableData[c]->columnData[r];
      if (tile.tileType != TileTypes::NORMAL || tile.teamType != TeamTypes::ONE || tile.unitType != UnitTypes::NONE)
        continue;
      // The army ends at the first unit the gold cannot pay for, or below when the tiles run out.
      if (left < price) return army;
      army.push_back({kind, static_cast<int>(c), static_cast<int>(r)});
      left -= price;
    }
  return army;
}

class ShareCodeTest : public testing::Test {
 protected:
  void TearDown() override { platform::Random::Seed(platform::Random::DEFAULT_SEED); }

  // Seeding first makes the level depend on the seed alone. Two calls with one seed give equal
  // boards in separate objects, so a test can take the level from one and the army from the other.
  std::shared_ptr<TableData> RandomLevel(std::uint64_t seed) const {
    platform::Random::Seed(seed);
    return generator.CreateRandomLevel();
  }

  const LevelManager generator;
  const std::vector<std::shared_ptr<TableData>> story = StoryLevels();
  // Members are initialised in the order of their declaration, so generator and story must stay
  // above codes, which is built from both.
  const ShareCode codes{story, generator};
};

TEST_F(ShareCodeTest, LevelAndArmyComeBackFromTheCodeForEverySource) {
  struct Case {
    const char* what;
    std::shared_ptr<TableData> level;
    // Story levels count from 1, and 0 means that the level is a random one.
    int storyLevel;
    std::vector<ArmyUnit> army;
  };
  const auto archers = [](const std::shared_ptr<TableData>& level) { return FullArmy(*level, UnitTypes::ARCHER, 150); };
  // A day's challenge is a random level seeded by its date; its code is that board's.
  const Case cases[] = {
      {"story level 1 with its army", story.at(0), 1, {{UnitTypes::INFANTRY, 3, 2}, {UnitTypes::ARCHER, 1, 3}}},
      {"story level 25, no army", story.at(24), 25, {}},
      {"story level 17, all the gold pays", story.at(16), 17, FullArmy(*story.at(16), UnitTypes::INFANTRY, 100)},
      {"a random level", RandomLevel(5), 0, archers(RandomLevel(5))},
      {"a random level, no army", RandomLevel(11), 0, {}},
      {"a random level a date seeds, as a challenge is", RandomLevel(20270102), 0, archers(RandomLevel(20270102))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string code = codes.Write(*c.level, c.army);
    EXPECT_LE(code.size(), ShareCode::MAX_LENGTH);
    EXPECT_EQ(code.find_first_not_of(ShareCode::ALPHABET), std::string::npos) << code;
    const SharedFight fight = codes.Read(code);
    EXPECT_EQ(fight.storyLevel, c.storyLevel);
    EXPECT_EQ(Board(*fight.level), Board(*c.level));
    EXPECT_EQ(Sorted(fight.army), Sorted(c.army));
    EXPECT_NE(fight.level->levelState, c.level->levelState) << "the progress's state of the level is not shared";
    EXPECT_EQ(fight.level->levelState->levelId, ShareCode::SHARED_LEVEL_PREFIX + code);
    // The level read back has another identifier and its army may be listed in another order;
    // neither may alter the code.
    EXPECT_EQ(codes.Write(*fight.level, fight.army), code) << "the shared level has the same code";
  }
}

TEST_F(ShareCodeTest, EveryStoryLevelAndRandomLevelWithItsLargestArmyFitsUnder80Characters) {
  std::vector<std::shared_ptr<TableData>> levels = story;
  for (std::uint64_t seed = 1; seed <= 50; ++seed) levels.push_back(RandomLevel(seed));
  for (const auto& level : levels) {
    SCOPED_TRACE(level->title);
    // Infantry at 100 is the cheapest of the four kinds random levels use, so the gold buys the
    // greatest number of units.
    EXPECT_LE(codes.Write(*level, FullArmy(*level, UnitTypes::INFANTRY, 100)).size(), ShareCode::MAX_LENGTH);
  }
}

TEST_F(ShareCodeTest, EveryOneCharacterChangeAndEverySwapOfNeighboursIsRefused) {
  const auto level = RandomLevel(3);
  const std::string code = codes.Write(*level, FullArmy(*level, UnitTypes::PIKEMAN, 125));
  for (std::size_t i = 0; i < code.size(); ++i) {
    // The alphabet's closing null character ends the loop. Every position is tried, so changes to
    // the check characters themselves are covered too.
    for (const char* c = ShareCode::ALPHABET; *c; ++c) {
      if (*c == code[i]) continue;
      std::string changed = code;
      changed[i] = *c;
      EXPECT_THROW(codes.Read(changed), ShareCodeError) << changed;
    }
    // Swapping two equal characters would leave the code as it was, and it would be read.
    if (i + 1 < code.size() && code[i] != code[i + 1]) {
      std::string swapped = code;
      std::swap(swapped[i], swapped[i + 1]);
      EXPECT_THROW(codes.Read(swapped), ShareCodeError) << swapped;
    }
  }
}

TEST_F(ShareCodeTest, BadAndForeignCodesAreRefusedSayingWhatIsWrong) {
  const std::string code = codes.Write(*story.at(0), {{UnitTypes::INFANTRY, 3, 2}});
  std::string changed = code;
  // The choice between two letters guarantees that the character really changes.
  changed[4] = changed[4] == 'X' ? 'Y' : 'X';
  // The search starts after the version character and stops at the first two neighbours that
  // differ, since swapping equal ones changes nothing.
  std::size_t pair = 1;
  while (code[pair] == code[pair + 1]) ++pair;
  std::string swapped = code;
  std::swap(swapped[pair], swapped[pair + 1]);
  // The last two characters are the check. They come off before the version is altered and Seal
  // adds a matching pair, so the refusal is about the version and not the check.
  std::string reversion = code.substr(0, code.size() - 2);
  reversion[0] = '2';
  const std::string check = "the check characters do not match";
  struct Case {
    const char* what;
    std::string code;
    std::string message;
  };
  // Rows passed through Seal get beyond the check and reach the rules on contents. Foreign
  // characters and wrong lengths have messages of their own: 80 characters are one over the limit,
  // and a lone hyphen between spaces counts as empty.
  const Case cases[] = {
      {"one character changed", changed, check},
      {"two neighbours swapped", swapped, check},
      {"the last character cut off", code.substr(0, code.size() - 1), check},
      {"half of it", code.substr(0, code.size() / 2), check},
      {"a character added", code + "7", check},
      {"a later version", ShareCode::Seal(reversion), "unknown version 2 (this game reads version 1)"},
      {"cut short with a check of its own", ShareCode::Seal(code.substr(0, 4)), "the code ends too soon"},
      {"more after the end", ShareCode::Seal(code.substr(0, code.size() - 2) + "Z"), "the code goes on past its end"},
      {"a kind of level to come", ShareCode::Seal("1Z"), "unknown kind of level 3"},
      {"a story level beyond the story", ShareCode::Seal("17Z00000"), "there is no story level 32"},
      {"a letter no code has", code.substr(0, 3) + "U" + code.substr(4), "'U' is not a character of a code"},
      {"a link's punctuation", "c=" + code, "'=' is not a character of a code"},
      {"nothing", " - ", "the code is empty"},
      {"two characters", "1Z", "the code is too short"},
      {"a page of text", std::string(80, '1'), "the code is longer than 79 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      codes.Read(c.code);
      ADD_FAILURE() << c.code << " was read";
    } catch (const ShareCodeError& error) {
      // The search may match only at position 0, so a row can give just the start of the message.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

TEST_F(ShareCodeTest, AStoryLevelChangedSinceTheCodeWasMadeIsRefused) {
  const std::string code = codes.Write(*story.at(6), {});
  auto retuned = story;
  // Copying the vector copied only pointers. This entry becomes a level of its own, parsed from
  // its text, before the gold is raised; otherwise the fixture's level would change with it.
  retuned[6] = LevelText::Parse(LevelText::Write(*story.at(6)));
  retuned[6]->redGold += 25;
  try {
    ShareCode(retuned, generator).Read(code);
    ADD_FAILURE() << "read on another board";
  } catch (const ShareCodeError& error) {
    EXPECT_STREQ(error.what(), "story level 7 has changed since the code was made");
  }
}

TEST_F(ShareCodeTest, ACodeIsReadWhateverTheCaseSpacesHyphensAndLookAlikes) {
  const std::string code = codes.Write(*story.at(2), {{UnitTypes::CAVALRY, 0, 0}});
  std::string typed;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // Groups of four are parted by a space and a hyphen in turn: a space before index 4, a hyphen
    // before 8, a space before 12.
    if (i && i % 4 == 0) typed += i % 8 ? " " : "-";
    const char c = code[i];
    typed.push_back(c == '0' ? 'o' : c == '1' ? (i % 2 ? 'I' : 'l') : static_cast<char>(std::tolower(c)));
  }
  EXPECT_EQ(Sorted(codes.Read(typed).army), Sorted(codes.Read(code).army)) << typed;
  EXPECT_EQ(ShareCode::CodeOf("https://example.org/play/#c=" + code), code);
  // A code already in the address is replaced, not added to.
  EXPECT_EQ(ShareCode::Link("https://example.org/play/#c=OLD", code), "https://example.org/play/#c=" + code);
}

TEST_F(ShareCodeTest, OnlyStoryAndRandomBoardsAndArmiesOnFreeAllyTilesHaveACode) {
  auto odd = RandomLevel(4);
  odd->redGold += 1;
  // A second call with the same seed gives a separate level, so this change and the one to the
  // gold do not mix.
  auto mage = RandomLevel(4);
  // Only the kind of the units changes; their places and the gold stay, so the refusal comes from
  // the kind alone.
  for (auto& column : mage->tableData)
    for (auto& tile : column->columnData)
      if (tile->unitType != UnitTypes::NONE) tile->unitType = UnitTypes::MAGE;
  const auto level = story.at(0);
  struct Case {
    const char* what;
    std::shared_ptr<TableData> level;
    std::vector<ArmyUnit> army;
    const char* message;
  };
  // The last row tells FullArmy that cavalry costs 1, which puts far more units on the free tiles
  // than the red gold covers at their real price of 175.
  const Case cases[] = {
      {"a random board with gold of its own", odd, {}, "the level is neither a story level nor a random level's board"},
      {"undead of a kind the generator never draws", mage, {}, "the level is neither a story level"},
      {"a unit on an enemy tile", level, {{UnitTypes::ARCHER, 6, 1}}, "the unit at column 6, row 1 does not stand"},
      {"a unit off the board", level, {{UnitTypes::ARCHER, 40, 1}}, "the unit at column 40, row 1 does not stand"},
      {"two units on one tile", level, {{UnitTypes::ARCHER, 1, 1}, {UnitTypes::PIKEMAN, 1, 1}}, "two units stand at"},
      {"a mage of the player's", level, {{UnitTypes::MAGE, 1, 1}}, "the unit at column 1, row 1 is of no kind"},
      {"more than the red gold pays", level, FullArmy(*level, UnitTypes::CAVALRY, 1), "the army costs "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      codes.Write(*c.level, c.army);
      ADD_FAILURE() << "written";
    } catch (const ShareCodeError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

}  // namespace
