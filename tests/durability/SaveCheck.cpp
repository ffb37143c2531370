// Reads a save file as the game does and prints its blue gold; exits 1 with the reader's message when the file
// is not a whole save. The durability test runs it after every kill.
#include <exception>
#include <iostream>
#include <string>

#include "core/FileLimits.h"
#include "core/SaveText.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: durability_save_check SAVE_FILE\n";
    return 2;
  }
  const std::string path = argv[1];
  try {
    std::cout << VoGameData::SaveText::Parse(platform::Files::ReadAllText(path, FileLimits::SAVE))->blueGold << "\n";
  } catch (const std::exception& error) {
    std::cerr << path << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
