#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedGameTest.h"
#include "app/ObjectPath.h"
#include "battle/UnitManager.h"
#include "core/ArmyBook.h"
#include "core/GameDataStatics.h"
#include "core/StarBook.h"
#include "platform/Files.h"
#include "platform/PlayerSettings.h"
#include "platform/Text.h"

namespace {

// One unit as a battle leaves it, in the order of its container.
struct UnitState {
  std::string container;
  std::string name;
  glm::vec3 position{};
  int health = 0;
  bool dead = false;
  bool operator==(const UnitState&) const = default;
};

// What a file holds, or that there is none: a lost fight writes no stars.
std::string Contents(const std::string& path) {
  return platform::Files::Exists(path) ? platform::Files::ReadAllText(path) : "(no file)";
}

void PrintTo(const UnitState& unit, std::ostream* os) {
  *os << unit.container << "/" << unit.name << " at (" << unit.position.x << ", " << unit.position.y << ", "
      << unit.position.z << ") health " << unit.health << (unit.dead ? " dead" : "");
}

constexpr const char* kPlanning =
    "step\n"
    "level 5 2000\n"
    "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 2 4\nup\n"
    "down Canvas/SafeArea/pnlUnitSelection/btCavalry\nmove tile 1 1 4\nup\n"
    "down Canvas/SafeArea/pnlUnitSelection/btArcher\nmove tile 0 3 4\nup\n"
    "down Canvas/SafeArea/pnlUnitSelection/btPikeman\nmove tile 5 1 4\nup\n"
    "down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 4 2 4\nup\n"
    "wait 2\n";
constexpr const char* kEndPanel = "Canvas/SafeArea/onGame/pnlGameEnd";

class WatchAgainTest : public testing_support::ScriptedGameTest {
 protected:
  platform::Scene& Scene() { return session.GetScene(); }

  std::vector<UnitState> Units() {
    std::vector<UnitState> units;
    for (const char* container : {"AllyUnits", "EnemyUnits", "DestroyedUnits"}) {
      const platform::GameObject* parent = app::ObjectPath::Find(Scene(), std::string("Board/") + container);
      // The fallen lie there as bodies, without the unit that fought.
      for (const auto& child : parent->Children()) {
        const auto* unit = child->GetComponent<UnitManager>();
        units.push_back({container, child->name, child->Position(), unit ? unit->health : 0, unit && unit->isDeath});
      }
    }
    return units;
  }

  bool EndShown() { return app::ObjectPath::Find(Scene(), kEndPanel)->ActiveInHierarchy(); }

  // Presses `button`, runs `then` and shown frames until the end panel is back, and returns the game frames the
  // battle took from the press.
  int Fight(const std::string& button, const std::string& then) {
    const int start = Scene().Time().frameCount;
    Play("click " + button + "\n" + then);
    for (int shown = 0; !EndShown() && shown < 60 * 120; ++shown) Play("step");
    EXPECT_TRUE(EndShown());
    return Scene().Time().frameCount - start;
  }

  // The fight and each replay start at one press: the question about unspent gold is answered for good.
  void SetUp() override {
    ScriptedGameTest::SetUp();
    settingsBefore = platform::PlayerSettings::Current();
    platform::PlayerSettings::Current().askUnspentRedGold = false;
  }
  void TearDown() override {
    platform::PlayerSettings::Current() = settingsBefore;
    ScriptedGameTest::TearDown();
  }

  // Fights the army `planning` places, expecting `outcome`, then watches it again at x1 and x4: each replay ends
  // unit by unit as the fight did, in as many frames, writes no file and brings back `panelLeft` of the end panel.
  void ExpectReplaysEndAsTheFight(const char* planning, const std::string& outcome, const std::string& panelLeft) {
    Play(planning);
    const int fought = Fight("Canvas/SafeArea/onGame/btStartBattle", "");
    ASSERT_EQ(
        app::ObjectPath::Find(Scene(), std::string(kEndPanel) + "/txtTitle")->GetComponent<platform::Text>()->text,
        outcome);
    const std::vector<UnitState> end = Units();
    ASSERT_FALSE(end.empty());
    const std::string save = Contents(VoGameData::GameDataStatics::PATH_NAME());
    const std::string armies = Contents(ArmyBook::PATH_NAME());
    const std::string stars = Contents(StarBook::PATH_NAME());

    const struct {
      const char* speed;
      const char* presses;
    } speeds[] = {
        {"x1", ""},
        {"x4",
         "step 2\nclick Canvas/SafeArea/onGame/pnlBattlePace/btSpeed\nclick "
         "Canvas/SafeArea/onGame/pnlBattlePace/btSpeed\n"},
    };
    for (const auto& speed : speeds) {
      SCOPED_TRACE(speed.speed);
      const int replayed = Fight(std::string(kEndPanel) + "/btWatchAgain", speed.presses);
      EXPECT_EQ(Units(), end);
      EXPECT_EQ(replayed, fought);
      EXPECT_EQ(Contents(VoGameData::GameDataStatics::PATH_NAME()), save);
      EXPECT_EQ(Contents(ArmyBook::PATH_NAME()), armies);
      EXPECT_EQ(Contents(StarBook::PATH_NAME()), stars);
      EXPECT_TRUE(app::ObjectPath::Find(Scene(), std::string(kEndPanel) + panelLeft)->ActiveInHierarchy());
    }
  }

  platform::PlayerSettings settingsBefore;
};

constexpr const char* kLosingPlanning =
    "step\n"
    "level 5 2000\n"
    "down Canvas/SafeArea/pnlUnitSelection/btArcher\nmove tile 0 3 4\nup\n"
    "wait 2\n";

TEST_F(WatchAgainTest, AWonFightReplaysExactlyAtEverySpeedWithItsRewardStillToCollect) {
  ExpectReplaysEndAsTheFight(kPlanning, "Victory", "/pnlVictory/btCollect");
}

TEST_F(WatchAgainTest, ALostFightReplaysExactlyAtEverySpeed) {
  ExpectReplaysEndAsTheFight(kLosingPlanning, "Defeat", "/pnlDefeat");
}

}  // namespace
