/*
 * Checks how saved progress is loaded, kept and written over the life of a run. At start-up the
 * controller reads the save or makes a default one, holds it as the shared record
 * GameDataStatics::GAME_DATA, and announces it on the load channel to listeners already in the
 * scene; saving and resetting then work on that record. The tests start it on a missing, a good, a
 * malformed and an unreadable file, and also cover a failing write and values out of range.
 * READ_FAULT and SET_ASIDE are static and outlive a scene, so they have to be cleared between
 * runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>

#include "ScratchFolder.h"
#include "core/GameDataController.h"
#include "core/GameDataStatics.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/LogCapture.h"
#include "platform/Scene.h"

using namespace VoGameData;
using platform::Files;
using testing::HasSubstr;

namespace {

// Hears the progress channels as the wallet and the level map do.
class ProgressListener : public platform::Component, public Interfaces::ILoadData, public Interfaces::IResetData {
 public:
  // Keeps the very pointers that were announced, so a test can check that a listener got the
  // shared record itself and not a copy.
  std::vector<std::shared_ptr<GameData>> loads;
  int resets = 0;
  void OnEnable() override {
    Subjects::GameDataLoadSubject::onLoadData(GetScene()).Join({this, &ILoadData::OnLoadData});
    Subjects::GameDataResetSubject::onResetData(GetScene()).Join({this, &IResetData::OnResetData});
  }
  void OnDisable() override {
    Subjects::GameDataLoadSubject::onLoadData(GetScene()).Leave({this, &ILoadData::OnLoadData});
    Subjects::GameDataResetSubject::onResetData(GetScene()).Leave({this, &IResetData::OnResetData});
  }
  void OnLoadData(std::shared_ptr<GameData> gd) override { loads.push_back(std::move(gd)); }
  void OnResetData() override { ++resets; }
};

// The controller's object as the game composes it: the subjects first, switched on together.
GameDataController& StartUpIn(platform::Scene& scene) {
  // Any listener must be in the scene before this is called, or it misses the load announced
  // during start-up.
  platform::GameObject& object = scene.CreateObject("GameDataController");
  // Kept inactive while it is put together, so that the controller does not start before the
  // subjects beside it exist.
  object.SetActive(false);
  object.AddComponent<Subjects::GameDataLoadSubject>();
  object.AddComponent<Subjects::GameDataSaveSubject>();
  object.AddComponent<Subjects::GameDataResetSubject>();
  GameDataController& controller = object.AddComponent<GameDataController>();
  object.SetActive(true);
  return controller;
}

class GameDataControllerTest : public testing::Test {
 protected:
  // A run that met an unreadable save stops saving for good; each test is a run of its own.
  void SetUp() override { ForgetFaults(); }
  // Clearing afterwards as well keeps a fault from reaching tests outside this fixture.
  void TearDown() override { ForgetFaults(); }
  static void ForgetFaults() {
    GameDataStatics::READ_FAULT.clear();
    GameDataStatics::SET_ASIDE.clear();
  }

  testing_support::ScratchDataFolder data;
  platform::LogCapture log;
  platform::Scene scene;
  // Made with the fixture, so it has joined the channels before a test calls StartUp.
  ProgressListener& listener = scene.CreateObject("listener").AddComponent<ProgressListener>();

  GameDataController& StartUp() { return StartUpIn(scene); }
  std::string SaveFile() const { return GameDataStatics::PATH_NAME(); }
};

TEST_F(GameDataControllerTest, FirstStartCreatesTheDefaultProgressAndAnnouncesIt) {
  StartUp();
  ASSERT_TRUE(Files::Exists(SaveFile()));
  EXPECT_EQ(Files::ReadAllText(SaveFile()), SaveText::Write(*GameData::CreateDefault()));
  // A start without a file counts as a reset and a load: both channels are notified, once each. A
  // start that finds a good file announces the load alone.
  EXPECT_EQ(listener.resets, 1);
  ASSERT_EQ(listener.loads.size(), 1u);
  // Compares pointers, not contents: what the listeners receive is the record that later saves
  // write.
  EXPECT_EQ(listener.loads[0], GameDataStatics::GAME_DATA);
  EXPECT_EQ(listener.loads[0]->levelStates.size(), 25u);
  EXPECT_EQ(listener.loads[0]->currentLevel->levelId, GameDataStatics::LEVEL_IDS[0]);
}

TEST_F(GameDataControllerTest, StartWithAFileLoadsItWithoutAReset) {
  auto saved = GameData::CreateDefault();
  saved->blueGold = 42;
  saved->levelStates[0]->isCompleted = true;
  saved->currentLevel = saved->levelStates[1];
  saved->archerUpgrades->attackRangeLevel = 3;
  // The saved text serves as the yardstick. Writing the loaded progress again must give the same
  // text, which covers each field SaveText writes without naming it here.
  const std::string text = SaveText::Write(*saved);
  Files::WriteAllText(SaveFile(), text);

  StartUp();
  EXPECT_EQ(listener.resets, 0);
  ASSERT_EQ(listener.loads.size(), 1u);
  EXPECT_EQ(SaveText::Write(*listener.loads[0]), text);
  // Starting on a good file must not rewrite it.
  EXPECT_EQ(Files::ReadAllText(SaveFile()), text);
  // The file stores the current level apart from the states.
  listener.loads[0]->currentLevel->isCompleted = true;
  EXPECT_FALSE(listener.loads[0]->levelStates[1]->isCompleted);
}

TEST_F(GameDataControllerTest, ASaveWritesTheSharedRecordAsItIsNow) {
  GameDataController& controller = StartUp();
  // The changes go straight into the shared record and SaveGameData takes no argument, so they can
  // reach the file only if it reads that record at the moment of the call.
  GameDataStatics::GAME_DATA->blueGold = 7;
  GameDataStatics::GAME_DATA->currentLevel->levelId = "last";
  controller.SaveGameData();
  const auto reread = SaveText::Parse(Files::ReadAllText(SaveFile()));
  EXPECT_EQ(reread->blueGold, 7);
  EXPECT_EQ(reread->currentLevel->levelId, "last");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1) << "a temporary file was left";
}

TEST_F(GameDataControllerTest, ResetWritesANewDefaultProgress) {
  GameDataController& controller = StartUp();
  GameDataStatics::GAME_DATA->blueGold = 99;
  // Saved first, so that the reset has an old value to replace in the file as well as in memory.
  controller.SaveGameData();
  controller.ResetGameData();
  EXPECT_EQ(GameDataStatics::GAME_DATA->blueGold, 0);
  // A pointer comparison: in a new progress the current level is the first level state itself, not
  // an equal copy.
  EXPECT_EQ(GameDataStatics::GAME_DATA->currentLevel, GameDataStatics::GAME_DATA->levelStates[0]);
  EXPECT_EQ(Files::ReadAllText(SaveFile()), SaveText::Write(*GameData::CreateDefault()));
}

TEST_F(GameDataControllerTest, AnUnusableSaveIsMovedAsideUnchangedAndANewGameBegins) {
  // An empty file is treated as broken, not as missing, so it too is set aside before the new game
  // begins.
  const std::vector<std::pair<std::string, std::string>> broken = {
      {"not JSON", "{\"blueGold\": 5,"},
      {"wrong layout", "[1, 2, 3]"},
      {"no level states", "{\"blueGold\":5,\"currentLevel\":{\"levelId\":\"x\",\"isCompleted\":false}}"},
      {"empty", ""},
  };
  for (const auto& [what, text] : broken) {
    SCOPED_TRACE(what);
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) std::filesystem::remove(entry.path());
    Files::WriteAllText(SaveFile(), text);
    log.Clear();
    // Cleared in each round, so that the message compared below can only come from this start.
    GameDataStatics::SET_ASIDE.clear();

    // A scene of its own for each round gives a new listener, whose count of loads then belongs to
    // this start alone.
    platform::Scene startUp;
    const ProgressListener& heard = startUp.CreateObject("listener").AddComponent<ProgressListener>();
    StartUpIn(startUp);

    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(data.path))
      if (entry.path().filename().string().rfind("VoGameData.json.broken-", 0) == 0) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadAllText(aside[0]), text);
    // One error line has to name both the save and the place it was moved to, and the same text is
    // kept in SET_ASIDE.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::ERROR);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(SaveFile()));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(aside[0]));
    EXPECT_EQ(GameDataStatics::SET_ASIDE, log.Lines()[0].text) << "the window would not say what happened";
    ASSERT_EQ(heard.loads.size(), 1u);
    EXPECT_EQ(SaveText::Write(*heard.loads[0]), SaveText::Write(*GameData::CreateDefault()));
    // The default progress is written to the old path at once, so the folder ends up with two
    // files: the new save and the one set aside.
    EXPECT_EQ(Files::ReadAllText(SaveFile()), SaveText::Write(*GameData::CreateDefault()));
  }
}

TEST_F(GameDataControllerTest, ASaveThatCannotBeReadIsLeftWhereItIsAndNeverWrittenOver) {
  // Ways to make a read fail that bind root too.
  struct Case {
    const char* what;
    // Puts the obstacle at the path and tells whether that worked; the partner below tells whether
    // it is still there at the end.
    bool (*make)(const std::string& path);
    bool (*still)(const std::string& path);
  };
  const Case cases[] = {
      {"a folder in its place", [](const std::string& path) { return std::filesystem::create_directory(path); },
       [](const std::string& path) { return std::filesystem::is_directory(path); }},
      {"a pipe in its place", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; },
       [](const std::string& path) { return std::filesystem::is_fifo(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(data.path);
    std::filesystem::create_directories(data.path);
    // A fault left from the case before would let the check on READ_FAULT below pass without this
    // start having set it.
    GameDataStatics::READ_FAULT.clear();
    ASSERT_TRUE(c.make(SaveFile()));
    log.Clear();

    // Asked before any controller exists, as ReadFault needs only a path. An ordinary open for
    // reading waits on a pipe that has no writer, so the pipe case also shows that the check
    // returns.
    EXPECT_THAT(GameDataController::ReadFault(SaveFile()), HasSubstr(SaveFile()));
    platform::Scene startUp;
    const ProgressListener& heard = startUp.CreateObject("listener").AddComponent<ProgressListener>();
    GameDataController& controller = StartUpIn(startUp);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::ERROR);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(SaveFile()));
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("cannot be read"));
    EXPECT_FALSE(GameDataStatics::READ_FAULT.empty());
    // The run plays on a new progress in memory only.
    ASSERT_EQ(heard.loads.size(), 1u);
    EXPECT_EQ(SaveText::Write(*heard.loads[0]), SaveText::Write(*GameData::CreateDefault()));

    // The 30 exists only in memory, since the save that follows must not touch the path. The
    // rebuilt scene finding 30 again shows that it took over the shared record and did not begin a
    // new default.
    GameDataStatics::GAME_DATA->blueGold = 30;
    controller.SaveGameData();
    {
      // A scene built anew in the same run goes on with what was played.
      platform::Scene rebuilt;
      const ProgressListener& heardAgain = rebuilt.CreateObject("listener").AddComponent<ProgressListener>();
      StartUpIn(rebuilt);
      ASSERT_EQ(heardAgain.loads.size(), 1u);
      EXPECT_EQ(heardAgain.loads[0]->blueGold, 30);
    }
    // A reset normally writes the new default progress, so it too must hold back after a read
    // fault.
    controller.ResetGameData();
    EXPECT_TRUE(c.still(SaveFile()));
    // The one entry is the folder or pipe itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1)
        << "something was written or moved beside the save";
    // Still the single line from the first start: the save, the second start and the reset added
    // none.
    EXPECT_EQ(log.Lines().size(), 1u) << "a save was tried";
  }
}

TEST_F(GameDataControllerTest, ReadFaultIsEmptyForAMissingOrMalformedSave) {
  // ReadFault tells whether the text can be fetched, not whether it makes sense. A missing file
  // and a cut-off one both give an empty answer, because a new save may be written in either case.
  EXPECT_EQ(GameDataController::ReadFault(SaveFile()), "");
  Files::WriteAllText(SaveFile(), "{\"blueGold\": 5,");
  EXPECT_EQ(GameDataController::ReadFault(SaveFile()), "");
  // A link to where nothing is yet is a save still to be made.
  std::filesystem::remove(SaveFile());
  std::filesystem::create_symlink(data.File("elsewhere.json"), SaveFile());
  EXPECT_EQ(GameDataController::ReadFault(SaveFile()), "");
}

TEST_F(GameDataControllerTest, ASaveThatCannotBeWrittenIsReportedAndKeepsTheOldFile) {
  GameDataController& controller = StartUp();
  const std::string before = Files::ReadAllText(SaveFile());
  // A file size limit makes the write fail half way, even for root.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default this signal ends the process when a write passes the size limit. Ignored, it lets
  // the write fail with an error the program can handle.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Starts as a copy so that the hard limit stays as it was. Only the soft limit is lowered, and
  // that can be raised again without special rights.
  rlimit tight = saved;
  // Far less than a save with 25 level states needs, so the write cannot complete.
  tight.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &tight);
  log.Clear();
  GameDataStatics::GAME_DATA->blueGold = 5;
  controller.SaveGameData();
  // The limit and the handler are put back before the checks, so that an assertion ending the test
  // early cannot leave them in force for later tests.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::ERROR);
  EXPECT_THAT(log.Lines()[0].text, HasSubstr("VoGameData.json"));
  // The write that failed must not have touched the save itself: its old text is whole, and no
  // partial file lies beside it.
  EXPECT_EQ(Files::ReadAllText(SaveFile()), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1) << "a temporary file was left";
}

}  // namespace

TEST_F(GameDataControllerTest, ValuesOutOfRangeAreHeldOnLoadWithAWarningEachAndTheFileKeepsItsText) {
  auto saved = GameData::CreateDefault();
  // Three values lie outside their range and one inside. Loading turns -7 and -3 into 0 and
  // 2000000000 into the top level 10, while the 4 stays as it is and causes no warning.
  saved->blueGold = -7;
  saved->archerUpgrades->attackSpeedLevel = 2000000000;
  saved->cavalryUpgrades->healthLevel = -3;
  saved->infantryUpgrades->attackDamageLevel = 4;
  const std::string text = SaveText::Write(*saved);
  Files::WriteAllText(SaveFile(), text);

  StartUp();
  ASSERT_EQ(listener.loads.size(), 1u);
  const GameData& loaded = *listener.loads[0];
  EXPECT_EQ(loaded.blueGold, 0);
  EXPECT_EQ(loaded.archerUpgrades->attackSpeedLevel, 10);
  EXPECT_EQ(loaded.cavalryUpgrades->healthLevel, 0);
  EXPECT_EQ(loaded.infantryUpgrades->attackDamageLevel, 4);
  EXPECT_TRUE(log.Contains("VoGameData.json: blueGold -7 is below 0; read as 0"));
  EXPECT_TRUE(log.Contains(
      "VoGameData.json: archerUpgrades.attackSpeedLevel 2000000000 is above the top level 10; read as 10"));
  EXPECT_TRUE(log.Contains("VoGameData.json: cavalryUpgrades.healthLevel -3 is below 0; read as 0"));
  // Counts only lines of warning level, so the three messages above are shown to be all the
  // warnings there are.
  int warnings = 0;
  for (const auto& line : log.Lines()) warnings += line.level == platform::LogLevel::WARNING ? 1 : 0;
  EXPECT_EQ(warnings, 3);
  // The values are corrected in memory only; the file keeps the original numbers after the load.
  EXPECT_EQ(Files::ReadAllText(SaveFile()), text);
  EXPECT_EQ(listener.resets, 0);
}
