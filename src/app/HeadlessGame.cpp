/*
 * Plays a session for a set count of presented frames, watching for unsaved writes from before the
 * setup to the end.
 */
#include "app/HeadlessGame.h"

#include <iostream>

#include "app/GameSession.h"
#include "app/GameSetup.h"
#include "app/UnsavedWrites.h"

namespace app {

int HeadlessGame::Run(const CommandLine& commandLine) {
  const UnsavedWrites unsaved;
  GameSession session(GameSetup::Prepare(commandLine));
  for (int frame = 0; frame < commandLine.frames; ++frame) session.RunFrame(FRAME_TIME);
  return unsaved.Report("", "the run", std::cerr) ? 1 : 0;
}

}  // namespace app
