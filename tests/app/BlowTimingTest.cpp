// The seconds between blows the unit info card shows are what a battle really does: a lone elf of each kind fights
// the undead of level 1 headless, and once it has closed in, its blows on each enemy come that often, to within a
// frame. A melee elf keeps that rhythm from its first blow on each enemy: the swing that fells one enemy must not
// land again on the next as the elf turns to it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScriptedGameTest.h"
#include "app/ScriptRunner.h"
#include "battle/UnitManager.h"
#include "board/DeskManager.h"
#include "platform/GameObject.h"

namespace {

class BlowTimingTest : public testing_support::ScriptedGameTest {
 protected:
  DeskManager& Desk() { return *session.Parts().battlefield.board.deskManager; }
};

TEST_F(BlowTimingTest, AnElfStrikesAsOftenAsItsCardSays) {
  const struct {
    const char* button;
    const char* elf;
    std::size_t firstInRhythm;  // the first blow on an enemy whose interval is the swing's
  } cases[] = {{"btInfantary", "infantryElf", 1},
               {"btPikeman", "pikemanElf", 1},
               {"btArcher", "archerElf", 2},
               {"btCavalry", "cavalryElf", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elf);
    Play(std::string("level 1\nstep\ndown Canvas/SafeArea/pnlUnitSelection/") + c.button + "\nmove tile 3 2 4\nup\n");
    const platform::GameObject* elf = Desk().allyUnits->Find(c.elf);
    ASSERT_NE(elf, nullptr);
    const auto& unit = *elf->GetComponent<UnitManager>();
    const double expected = static_cast<double>(unit.SwingSeconds()) / unit.attackSpeed;
    ASSERT_GT(expected, 0.0);
    Play("click Canvas/SafeArea/onGame/btStartBattle\nclick Canvas/SafeArea/onGame/pnlUnspentGold/btYes\n");

    // Each enemy is struck by the elf alone; its health drops once a blow.
    std::map<const platform::GameObject*, int> health;
    std::map<const platform::GameObject*, std::vector<double>> blows;
    for (int frame = 0; frame < 60 * 40 && Desk().enemyUnits->ChildCount() > 0 && Desk().allyUnits->ChildCount() > 0;
         ++frame) {
      for (const auto& enemy : Desk().enemyUnits->Children()) {
        const int now = enemy->GetComponent<UnitManager>()->health;
        const auto [seen, first] = health.try_emplace(enemy.get(), now);
        if (!first && now < seen->second) blows[enemy.get()].push_back(session.GetScene().Time().time);
        seen->second = now;
      }
      Play("step\n");
    }
    // An arrow's flight shortens as the two close in, so an archer's second arrow may come early.
    int intervals = 0;
    for (const auto& [enemy, times] : blows)
      for (std::size_t i = c.firstInRhythm; i < times.size(); ++i) {
        EXPECT_NEAR(times[i] - times[i - 1], expected, app::ScriptRunner::FRAME_TIME + 1e-6)
            << "blow " << i << " of " << times.size();
        ++intervals;
      }
    EXPECT_GE(intervals, 3) << "too few blows to tell";
    Play("call Canvas RestartSceneNow\nstep\n");
  }
}

}  // namespace
