/*
 * Prepares one session and steps it in equal frames, drawing nothing and returning zero
 * afterwards.
 */
#include "app/HeadlessGame.h"

#include "app/GameSession.h"
#include "app/GameSetup.h"

namespace app {

int HeadlessGame::Run(const CommandLine& commandLine) {
  GameSession session(GameSetup::Prepare(commandLine));
  for (int frame = 0; frame < commandLine.frames; ++frame) session.RunFrame(FRAME_TIME);
  return 0;
}

}  // namespace app
