#include "app/Program.h"

#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/HeadlessBattle.h"
#include "app/HeadlessGame.h"
#include "app/InputError.h"
#include "app/ScriptRunner.h"

namespace app {

int Program::Main(const std::vector<std::string>& args) {
  try {
    CommandLine commandLine = CommandLine::Parse(args);
    switch (commandLine.mode) {
      case CommandLine::Mode::HELP:
        std::cout << CommandLine::Usage();
        return 0;
      case CommandLine::Mode::HEADLESS:
        return HeadlessGame::Run(commandLine);
      case CommandLine::Mode::RUN:
        return ScriptRunner::Run(commandLine);
      case CommandLine::Mode::BATTLE:
        return HeadlessBattle::Run(commandLine);
      case CommandLine::Mode::WINDOW:
        // Until the window exists, show what the scene does for one second of game time.
        std::cerr << "elvenguard: the window is not built yet; running the scene headless for 60 frames\n";
        commandLine.frames = 60;
        return HeadlessGame::Run(commandLine);
    }
  } catch (const UsageError& error) {
    std::cerr << "elvenguard: " << error.what() << "\n\n" << CommandLine::Usage();
    return 2;
  } catch (const InputError& error) {
    std::cerr << "elvenguard: " << error.what() << "\n";
    return 2;
  } catch (const SetupError& error) {
    std::cerr << "elvenguard: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
