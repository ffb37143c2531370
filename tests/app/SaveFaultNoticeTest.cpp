/*
 * Checks the panel that tells the player about trouble with saved files, from the wording it shows
 * to the presses it takes. One test puts the panel up directly and presses the same spot before
 * and after OK. The other records faults in KeptFile and lets WindowedGame build the panel from
 * them. KeptFile's record is static, so that test clears it before and after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ScriptedGameTest.h"
#include "app/ScriptRunner.h"
#include "app/WindowedGame.h"
#include "content/GameContent.h"
#include "content/SaveFaultNotice.h"
#include "core/KeptFile.h"
#include "platform/Text.h"

using testing::HasSubstr;

namespace {

// The notice over the real menu, pressed through the same pointer path a window feeds.
using SaveFaultNoticeTest = testing_support::ScriptedGameTest;

TEST_F(SaveFaultNoticeTest, ItNamesTheFaultKeepsTheMenuBehindItAndOkPutsItAway) {
  platform::GameObject& safeArea = *session.Parts().battlefield.interface.canvas->Find("SafeArea");
  platform::GameObject& notice = content::SaveFaultNotice::Show(session.GetScene(), safeArea,
                                                                "cannot read '/data/VoGameData.json': Is a directory");
  // The last child is drawn over its siblings, so the notice must be the last one in the safe
  // area.
  EXPECT_EQ(safeArea.Children().back().get(), &notice) << "not in front of the other panels";
  Play("step\n");
  EXPECT_THAT(notice.Find("txtSaveFault")->GetComponent<platform::Text>()->text,
              HasSubstr("cannot read '/data/VoGameData.json': Is a directory"));

  // Play lies under the notice beside OK: a press there belongs to the notice.
  Play(
      "click 270 643\nwait 0.5\nexpect /scene/Canvas/SafeArea/onMenu/@active true\n"
      "expect /scene/Canvas/SafeArea/pnlSaveFault/@active true\n");
  Play("click Canvas/SafeArea/pnlSaveFault/btSaveFaultOk\nexpect /scene/Canvas/SafeArea/pnlSaveFault/@active false\n");
  // The same press as before now leaves the menu. This shows that the spot really is over Play,
  // and that it was the notice that held the first press back.
  Play("click 270 643\nwait 0.5\nexpect /scene/Canvas/SafeArea/onMenu/@active false\n");
}

TEST_F(SaveFaultNoticeTest, TheWindowTellsAllThatTheDataFolderCannotKeep) {
  auto textOf = [&](const char* name) {
    return session.Parts()
        .battlefield.interface.canvas->Find("SafeArea")
        ->Find("pnlSaveFault")
        ->Find(name)
        ->GetComponent<platform::Text>()
        ->text;
  };
  KeptFile::Reset();
  // Two faults of different kinds are recorded, yet one notice must carry both: the title speaks
  // of the folder, and the text below names the folder and the settings file.
  KeptFile::SetFolderReadOnly("The data folder /data cannot be written (Read-only file system)");
  KeptFile::Tell({"Your settings could not be read", "The settings file /data/Settings.json cannot be read"});
  app::WindowedGame::ShowFileNotices(session);
  EXPECT_EQ(textOf("txtSaveFaultTitle"), "Your progress cannot be saved");
  EXPECT_THAT(textOf("txtSaveFault"),
              testing::AllOf(HasSubstr("/data cannot be written"), HasSubstr("/data/Settings.json cannot be read")));
  KeptFile::Reset();
}
}  // namespace
