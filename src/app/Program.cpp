/*
 * Turns the arguments into a CommandLine and hands it to the one command its mode names, whose
 * result becomes the exit code. Commands report bad input and failed starts by throwing, and the
 * handlers here print the message to the error stream and choose the code: 2 for usage and input
 * errors, 1 for setup and rendering errors.
 */
#include "app/Program.h"

#include <iostream>

#include "app/CommandLine.h"
#include "app/GameSetup.h"
#include "app/HeadlessBattle.h"
#include "app/HeadlessGame.h"
#include "app/InputError.h"
#include "app/LevelOperand.h"
#include "app/ScreenShot.h"
#include "app/ScriptRunner.h"
#include "app/WindowedGame.h"
#include "app/solver/SolveCommand.h"
#include "app/solver/ValidateLevelsCommand.h"
#include "render/RenderError.h"

namespace app {

int Program::Main(const std::vector<std::string>& args) {
  try {
    const CommandLine commandLine = CommandLine::Parse(args);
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
      case CommandLine::Mode::SOLVE:
        return solver::SolveCommand::Run(commandLine);
      case CommandLine::Mode::VALIDATE_LEVELS:
        return solver::ValidateLevelsCommand::Run(commandLine);
      case CommandLine::Mode::CODE:
        return LevelOperand::RunCode(commandLine);
      case CommandLine::Mode::SHOT:
        return ScreenShot::Run(commandLine);
      case CommandLine::Mode::WINDOW:
        return WindowedGame::Run(commandLine);
    }
  } catch (const UsageError& error) {
    // Only here does the usage text follow the message.
    std::cerr << "elvenguard: " << error.what() << "\n\n" << CommandLine::Usage();
    return 2;
  } catch (const InputError& error) {
    std::cerr << "elvenguard: " << error.what() << "\n";
    return 2;
  } catch (const SetupError& error) {
    std::cerr << "elvenguard: " << error.what() << "\n";
    return 1;
  } catch (const render::RenderError& error) {
    std::cerr << "elvenguard: " << error.what() << "\n";
    return 1;
  }
  // Each case and each handler returns, so this is reached only by a mode value that no case
  // names.
  return 0;
}

}  // namespace app
