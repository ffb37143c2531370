// What the fuzz targets that play the game share: the shipped content loaded once and a scratch data folder
// that every input starts empty.
#pragma once

#include <string>

#include "app/CommandLine.h"
#include "content/GameContent.h"

namespace fuzz {

class FuzzGame {
 public:
  FuzzGame() = delete;

  // The shipped content, loaded on the first call; the data folder is the scratch one.
  static const content::GameContent& Content();
  // A command line for the scratch data folder and a fixed seed, so an input repeats.
  static app::CommandLine Command();
  // Empties the scratch data folder, so no input sees what an earlier one saved.
  static void ClearData();
};

}  // namespace fuzz
