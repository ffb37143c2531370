/*
 * Pins down the text form of the player's progress: SaveText::Write must give one exact compact
 * string, SaveText::Parse must read it back, and a faulty text must raise SaveFileError with the
 * place of the fault. The expected texts are joined from literals by State and States, so they do
 * not depend on the writer under test. Records are held by pointer, and several tests compare
 * those pointers to tell a shared record from an equal one. The last test checks the path of the
 * save file, which depends on a folder set for the whole process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "platform/Files.h"

namespace {

using VoGameData::GameData;
using VoGameData::GameDataStatics;
using VoGameData::SaveFileError;
using VoGameData::SaveText;

// The story level identifiers as the save file must hold them, kept apart from the game's own list.
const std::vector<std::string> kLevelIds = {
    "ef3ee57a-5dc9-4ad1-b144-ce6d19fdc947", "fd2b4de0-6e4f-4b0d-91b5-e7fc46b29943",
    "80dd5fe8-be1e-4533-8b67-69633287b26f", "b160ea74-d317-4408-840a-0ffd4def8692",
    "cd781a83-4e05-48ff-b317-1d64cb3d26f6", "58ef2a66-ad75-4e56-bd25-808a0ff6566c",
    "9550ef12-00a5-4513-a10e-4cabf4a88dc7", "b5660949-73c8-4719-9d32-2d8ee8ea42e6",
    "534520b0-e870-4987-94c3-cfa97898e98b", "e6065940-f25c-4d16-9757-a163314c46cf",
    "154ab5a8-442b-4b57-b13a-685933031547", "e274a36b-3d33-41bc-8d3d-df6691d17765",
    "438c7f81-60c6-488d-b4dd-7edde30cea31", "386ed96a-c613-4414-b870-e0b46e65b21c",
    "8b435148-9d37-497a-8998-b653bc846532", "2ef7d3d7-cd99-498a-9066-4c130b64be10",
    "420330e3-6bba-42fc-963b-2e43d06385db", "bcfee5b2-7c99-43b0-a1ae-71790bb54541",
    "c01a9b8a-357d-4fd8-807e-723ec18b594e", "6b90479f-4ca1-4339-bb44-5dbd42d7e88c",
    "9c51c779-a5de-4565-8c79-319732203c89", "0ed07276-0d7f-43dd-a3fe-409cb4743642",
    "ccf7e2c1-c79a-4ca9-a4e6-a99fdfb4020b", "9f60407c-8adf-4414-a04e-d44d545bb752",
    "9d041630-cafa-442d-9089-5153a9979972",
};

// The keys stand in the order the writer must use; the same text serves all four unit kinds.
const std::string kZeroUpgrades =
    R"({"attackDamageLevel":0,"healthLevel":0,"movementSpeedLevel":0,"attackRangeLevel":0,"attackSpeedLevel":0})";

// Puts the identifier in as it is, without escaping, so it must hold no quote or backslash.
std::string State(const std::string& levelId, bool isCompleted) {
  return R"({"levelId":")" + levelId + R"(","isCompleted":)" + (isCompleted ? "true" : "false") + "}";
}

// n level states with the story identifiers (or made-up ones past the 25th).
std::string States(std::size_t count) {
  std::string states;
  for (std::size_t i = 0; i < count; ++i) {
    // The comma goes before each entry but the first, so a count of 0 gives "[]". Index 25 is the
    // first without a story identifier and becomes "extra25".
    states += (i > 0 ? "," : "") + State(i < kLevelIds.size() ? kLevelIds[i] : "extra" + std::to_string(i), false);
  }
  return "[" + states + "]";
}

// The same text as State(kLevelIds[0], false), since default progress starts on the first story
// level.
const std::string kCurrent = R"({"levelId":"ef3ee57a-5dc9-4ad1-b144-ce6d19fdc947","isCompleted":false})";

// Compares the whole string, so one added space, a renamed key or a changed field order fails
// here.
TEST(SaveText, DefaultProgressIsWrittenCompactInFieldOrder) {
  const std::string expected = R"({"blueGold":0,"currentLevel":)" + kCurrent + R"(,"levelStates":)" + States(25) +
                               R"(,"infantryUpgrades":)" + kZeroUpgrades + R"(,"pikemanUpgrades":)" + kZeroUpgrades +
                               R"(,"archerUpgrades":)" + kZeroUpgrades + R"(,"cavalryUpgrades":)" + kZeroUpgrades + "}";
  EXPECT_EQ(SaveText::Write(*GameData::CreateDefault()), expected);
}

TEST(SaveText, DefaultProgressSharesTheCurrentLevelWithTheFirstState) {
  const auto data = GameData::CreateDefault();
  ASSERT_EQ(data->levelStates.size(), kLevelIds.size());
  // This compares the pointers, not the contents: both must lead to one record, which the next two
  // lines confirm by changing it through one and reading it through the other.
  EXPECT_EQ(data->currentLevel, data->levelStates[0]);
  data->currentLevel->isCompleted = true;
  EXPECT_TRUE(data->levelStates[0]->isCompleted);

  // Every other record is an object of its own, so that changing one changes no other.
  for (std::size_t i = 1; i < data->levelStates.size(); ++i) {
    EXPECT_NE(data->levelStates[i], data->levelStates[i - 1]);
  }
  const std::vector<const void*> upgrades = {data->infantryUpgrades.get(), data->pikemanUpgrades.get(),
                                             data->archerUpgrades.get(), data->cavalryUpgrades.get()};
  for (std::size_t i = 0; i < upgrades.size(); ++i) {
    EXPECT_NE(upgrades[i], nullptr);
    // Starting at i + 1 compares each pair once, six pairs for the four kinds.
    for (std::size_t j = i + 1; j < upgrades.size(); ++j) {
      EXPECT_NE(upgrades[i], upgrades[j]);
    }
  }
  // Each call makes a new record.
  EXPECT_NE(GameData::CreateDefault()->levelStates[3], data->levelStates[3]);
}

TEST(SaveText, WrittenProgressReadsBackEqual) {
  auto data = GameData::CreateDefault();
  data->blueGold = 1234;
  data->levelStates[0]->isCompleted = true;
  data->levelStates[24]->isCompleted = true;
  // A new record is needed here: the default current level is the same object as levelStates[0],
  // so renaming it in place would rename the first state too.
  data->currentLevel = std::make_shared<LevelState>();
  data->currentLevel->levelId = "last";
  data->currentLevel->isCompleted = true;
  const std::vector<VoGameData::UnitUpgrade*> kinds = {data->infantryUpgrades.get(), data->pikemanUpgrades.get(),
                                                       data->archerUpgrades.get(), data->cavalryUpgrades.get()};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    // Gives each of the twenty levels its own number, 10 times the kind's index plus the field's
    // place from 1 to 5. A swapped kind or field then shows: the pikeman's health is 10 + 2 = 12,
    // the archer's attack range 20 + 4 = 24.
    const auto base = static_cast<int32_t>(10 * k);
    *kinds[k] = {base + 1, base + 2, base + 3, base + 4, base + 5};
  }
  const std::string text = SaveText::Write(*data);

  const auto read = SaveText::Parse(text);
  EXPECT_EQ(read->blueGold, 1234);
  EXPECT_EQ(read->currentLevel->levelId, "last");
  EXPECT_TRUE(read->currentLevel->isCompleted);
  ASSERT_EQ(read->levelStates.size(), 25u);
  EXPECT_TRUE(read->levelStates[0]->isCompleted);
  EXPECT_FALSE(read->levelStates[1]->isCompleted);
  EXPECT_TRUE(read->levelStates[24]->isCompleted);
  EXPECT_EQ(read->levelStates[24]->levelId, kLevelIds[24]);
  EXPECT_EQ(read->infantryUpgrades->attackDamageLevel, 1);
  EXPECT_EQ(read->pikemanUpgrades->healthLevel, 12);
  EXPECT_EQ(read->archerUpgrades->attackRangeLevel, 24);
  EXPECT_EQ(read->cavalryUpgrades->movementSpeedLevel, 33);
  EXPECT_EQ(read->cavalryUpgrades->attackSpeedLevel, 35);
  // Writing the result again covers the fields that are not checked one by one above.
  EXPECT_EQ(SaveText::Write(*read), text);
}

// The text holds the current level and the states as separate objects, so the sharing that
// CreateDefault sets up does not survive a round trip. After a load, a change to the current level
// does not reach the state with the same identifier.
TEST(SaveText, ReadCurrentLevelIsAnObjectOfItsOwn) {
  const auto data = SaveText::Parse(SaveText::Write(*GameData::CreateDefault()));
  ASSERT_EQ(data->currentLevel->levelId, data->levelStates[0]->levelId);
  for (const auto& state : data->levelStates) {
    EXPECT_NE(state, data->currentLevel);
  }
  data->currentLevel->isCompleted = true;
  EXPECT_FALSE(data->levelStates[0]->isCompleted);
}

TEST(SaveText, KeysAreMatchedByNameWhateverTheirOrderAndSpacing) {
  std::string states;
  for (std::size_t i = 0; i < kLevelIds.size(); ++i) {
    // States with an odd index are completed, hence true for 7 and false for 8 below. The
    // std::string around the separator is needed because two character pointers cannot be added.
    states += std::string(i > 0 ? ",\n" : "") + R"(  { "isCompleted" : )" + (i % 2 ? "true" : "false") +
              R"(, "levelId" : ")" + kLevelIds[i] + "\" }";
  }
  // The keys come in another order than the writer's, one key is unknown and holds nested values,
  // two upgrade records are only partly filled and two are absent.
  const std::string text =
      "{\n \"cavalryUpgrades\": {\"attackSpeedLevel\": 5, \"attackDamageLevel\": 1},\n"
      " \"unknown\": [1, {\"x\": null}],\n"
      " \"levelStates\": [\n" +
      states +
      "],\n"
      " \"archerUpgrades\": {\"attackRangeLevel\": 7},\n"
      " \"currentLevel\": {\"isCompleted\": true, \"levelId\": \"last\"},\n"
      " \"blueGold\": 42\n}\n";
  const auto data = SaveText::Parse(text);
  EXPECT_EQ(data->blueGold, 42);
  EXPECT_EQ(data->currentLevel->levelId, "last");
  EXPECT_TRUE(data->currentLevel->isCompleted);
  ASSERT_EQ(data->levelStates.size(), 25u);
  EXPECT_EQ(data->levelStates[7]->levelId, kLevelIds[7]);
  EXPECT_TRUE(data->levelStates[7]->isCompleted);
  EXPECT_FALSE(data->levelStates[8]->isCompleted);
  EXPECT_EQ(data->cavalryUpgrades->attackSpeedLevel, 5);
  EXPECT_EQ(data->cavalryUpgrades->attackDamageLevel, 1);
  // A key left out of a record that is present reads as 0 too.
  EXPECT_EQ(data->cavalryUpgrades->healthLevel, 0);
  EXPECT_EQ(data->archerUpgrades->attackRangeLevel, 7);
  // Records missing from the text are new ones with all levels 0.
  ASSERT_NE(data->infantryUpgrades, nullptr);
  ASSERT_NE(data->pikemanUpgrades, nullptr);
  EXPECT_EQ(data->infantryUpgrades->healthLevel, 0);
  EXPECT_NE(data->infantryUpgrades, data->pikemanUpgrades);
}

TEST(SaveText, MoreStatesThanStoryLevelsAreKept) {
  // The count of 25 is a lower bound only: entries 25 and 26 lie past the story levels and must
  // not be cut off.
  const auto data = SaveText::Parse(R"({"currentLevel":)" + kCurrent + R"(,"levelStates":)" + States(27) + "}");
  ASSERT_EQ(data->levelStates.size(), 27u);
  EXPECT_EQ(data->levelStates[26]->levelId, "extra26");
}

// The rows also fix the order of the checks. A wrong value is reported before a missing key, as
// {"blueGold":"1"} lacks both required keys yet blames blueGold, and a wrong entry before a short
// list, as [5] blames entry 0 and not the count. An empty object passes as an entry, so
// [{},{},{},[]] fails only at index 3.
TEST(SaveText, FaultsAndGapsSayWhereTheyAre) {
  const std::string current = R"("currentLevel":)" + kCurrent;
  const struct {
    std::string text;
    int line;
    // Dots lead into objects and brackets hold an index from 0; it is empty for a syntax fault or
    // a wrong top value.
    const char* keyPath;
    // Only a part of the message, so its other wording can change without breaking the row.
    const char* fragment;
  } cases[] = {
      {"", 1, "", "save file, line 1, column 1: "},
      {"{\"blueGold\":0,\n\"levelStates\":[}", 2, "", "line 2, column 16: "},
      {"[]", 0, "", "save file, top value: expected an object, found an array"},
      {"{" + current + "}", 0, "levelStates", "levelStates: missing; the save needs one state per story level (25)"},
      {R"({"levelStates":)" + States(25) + "}", 0, "currentLevel", "currentLevel: missing"},
      {"{" + current + R"(,"levelStates":[]})", 0, "levelStates", "levelStates: has 0 entries"},
      {"{" + current + R"(,"levelStates":)" + States(24) + "}", 0, "levelStates", "levelStates: has 24 entries"},
      {"{" + current + R"(,"levelStates":{}})", 0, "levelStates", "levelStates: expected an array, found an object"},
      {R"({"currentLevel":null,"levelStates":)" + States(25) + "}", 0, "currentLevel",
       "currentLevel: expected an object, found null"},
      {"{" + current + R"(,"levelStates":[{},{},{},[]]})", 0, "levelStates[3]",
       "levelStates[3]: expected an object, found an array"},
      {"{" + current + R"(,"levelStates":[5]})", 0, "levelStates[0]", "expected an object, found an integer"},
      {"{" + current + R"(,"levelStates":[{},{},{"levelId":7}]})", 0, "levelStates[2].levelId",
       "levelStates[2].levelId: expected a string, found an integer"},
      {R"({"blueGold":"1"})", 0, "blueGold", "blueGold: expected an integer, found a string"},
      {R"({"blueGold":4294967296})", 0, "blueGold", "out of range"},
      {R"({"archerUpgrades":{"attackRangeLevel":2.5}})", 0, "archerUpgrades.attackRangeLevel", "has a fraction"},
      {R"({"infantryUpgrades":[]})", 0, "infantryUpgrades", "expected an object, found an array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // All three matchers look at the same exception, so the type, the place and the message must
    // fit together.
    EXPECT_THAT([&] { SaveText::Parse(c.text); },
                testing::Throws<SaveFileError>(testing::AllOf(
                    testing::Field(&SaveFileError::line, c.line), testing::Field(&SaveFileError::keyPath, c.keyPath),
                    testing::Property(&std::exception::what, testing::HasSubstr(c.fragment)))));
  }
}

TEST(GameDataStatics, SaveFileFollowsTheDataFolderSetAtRunTime) {
  const std::string first = testing::TempDir() + "elvenguard-save-a";
  const std::string second = testing::TempDir() + "elvenguard-save-b";
  platform::Files::SetPersistentDataPath(first);
  // Kept as a string before the folder changes, since PATH_NAME must work out the path at each
  // call and not remember the first.
  const std::string firstPath = GameDataStatics::PATH_NAME();
  platform::Files::SetPersistentDataPath(second);
  const std::string secondPath = GameDataStatics::PATH_NAME();
  // The setting is static and outlives this test, so the test's own folder is not left in it for
  // tests that run later in the process.
  platform::Files::SetPersistentDataPath("");
  EXPECT_EQ(firstPath, platform::Files::Join(first, "VoGameData.json"));
  EXPECT_EQ(secondPath, platform::Files::Join(second, "VoGameData.json"));
}

}  // namespace
