// The unit buttons look usable exactly while the level's red gold pays for their unit, and follow the gold as it
// is spent and given back.
#include <gtest/gtest.h>

#include "ScriptedGameTest.h"
#include "board/UnitSelection.h"
#include "platform/Button.h"

namespace {

class UnitButtonLookTest : public testing_support::ScriptedGameTest {
 protected:
  // Infantry, pikeman, archer, cavalry: which of them the gold pays for.
  std::vector<bool> Usable() const {
    const UnitSelection& selection = *session.Parts().economy.unitSelection;
    return {selection.btInfantary->interactable, selection.btPikeman->interactable, selection.btArcher->interactable,
            selection.btCavalry->interactable};
  }
};

TEST_F(UnitButtonLookTest, AButtonLooksUsableWhileTheRedGoldPaysForItsUnit) {
  Play("step\nlevel 1 150\nstep\n");
  EXPECT_EQ(Usable(), (std::vector<bool>{true, true, true, false}));
  // An infantry of 100 leaves 50, which pays for nothing.
  Play("down Canvas/SafeArea/pnlUnitSelection/btInfantary\nmove tile 3 2 4\nup\nstep\n");
  EXPECT_EQ(Usable(), (std::vector<bool>{false, false, false, false}));
  // Sold again by a drop off the board: the 150 are back.
  Play("down tile 3 2\nmove 60 1300 4\nup\nstep\n");
  EXPECT_EQ(Usable(), (std::vector<bool>{true, true, true, false}));
}

}  // namespace
