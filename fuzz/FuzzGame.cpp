/*
 * Gives the fuzz targets one prepared game and one temporary folder for the whole process.
 * Content() prepares the game from Command(), which creates the folder on first use, and later
 * calls reuse both.
 */
#include "FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameSetup.h"

namespace fuzz {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

// Made on first use and removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() : path((std::filesystem::temp_directory_path() / "elvenguard-fuzz-XXXXXX").string()) {
    // mkdtemp writes the generated name over the X's in place, so path names the real folder
    // afterwards.
    if (!mkdtemp(path.data())) Fail("cannot make a scratch data folder");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string path;
};

const std::string& DataFolder() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

const content::GameContent& FuzzGame::Content() {
  // The folder is complete before the content is, so at exit it is destroyed after the content.
  static const content::GameContent content = app::GameSetup::Prepare(Command());
  return content;
}

app::CommandLine FuzzGame::Command() {
  app::CommandLine commandLine;
  commandLine.dataDir = DataFolder();
  commandLine.seed = app::GameSetup::DEFAULT_SEED;
  return commandLine;
}

void FuzzGame::ClearData() {
  std::error_code ignored;
  // Removes the entries but keeps the folder, whose path stays in use until exit.
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace fuzz
