#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ScriptedGameTest.h"
#include "app/ScriptRunner.h"
#include "content/GameContent.h"
#include "content/SaveFaultNotice.h"
#include "platform/Text.h"

using testing::HasSubstr;

namespace {

// The notice over the real menu, pressed through the same pointer path a window feeds.
using SaveFaultNoticeTest = testing_support::ScriptedGameTest;

TEST_F(SaveFaultNoticeTest, ItNamesTheFaultKeepsTheMenuBehindItAndOkPutsItAway) {
  platform::GameObject& safeArea = *session.Parts().battlefield.interface.canvas->Find("SafeArea");
  platform::GameObject& notice = content::SaveFaultNotice::Show(session.GetScene(), safeArea,
                                                                "cannot read '/data/VoGameData.json': Is a directory");
  EXPECT_EQ(safeArea.Children().back().get(), &notice) << "not in front of the other panels";
  Play("step\n");
  EXPECT_THAT(notice.Find("txtSaveFault")->GetComponent<platform::Text>()->text,
              HasSubstr("cannot read '/data/VoGameData.json': Is a directory"));

  // Play lies under the notice beside OK: a press there belongs to the notice.
  Play(
      "click 270 643\nwait 0.5\nexpect /scene/Canvas/SafeArea/onMenu/@active true\n"
      "expect /scene/Canvas/SafeArea/pnlSaveFault/@active true\n");
  Play("click Canvas/SafeArea/pnlSaveFault/btSaveFaultOk\nexpect /scene/Canvas/SafeArea/pnlSaveFault/@active false\n");
  Play("click 270 643\nwait 0.5\nexpect /scene/Canvas/SafeArea/onMenu/@active false\n");
}

}  // namespace
