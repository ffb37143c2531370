// Reads a file of the data folder as the game does: the save, printing its blue gold, or with --settings or --armies
// the settings or the last armies, printing "whole". Exits 1 with the reader's message when the file is not whole.
// The durability test runs it after every kill.
#include <exception>
#include <iostream>
#include <string>

#include "core/ArmyBook.h"
#include "core/FileLimits.h"
#include "core/SaveText.h"
#include "platform/Files.h"
#include "platform/PlayerSettings.h"

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if ((argc != 2 && argc != 3) || (argc == 3 && kind != "--settings" && kind != "--armies")) {
    std::cerr << "usage: durability_save_check [--settings | --armies] FILE\n";
    return 2;
  }
  const std::string path = argv[argc - 1];
  try {
    if (kind == "--settings") {
      platform::PlayerSettings::Parse(platform::Files::ReadAllText(path, FileLimits::SETTINGS));
      std::cout << "whole\n";
    } else if (kind == "--armies") {
      ArmyBook::Parse(platform::Files::ReadAllText(path, FileLimits::ARMIES));
      std::cout << "whole\n";
    } else {
      std::cout << VoGameData::SaveText::Parse(platform::Files::ReadAllText(path, FileLimits::SAVE))->blueGold << "\n";
    }
  } catch (const std::exception& error) {
    std::cerr << path << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
