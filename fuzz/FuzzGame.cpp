#include "FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameSetup.h"

namespace fuzz {

namespace {

const std::string& DataFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "elvenguard-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) FuzzGame::Fail("cannot make a scratch data folder");
    return pattern;
  }();
  return folder;
}

}  // namespace

const content::GameContent& FuzzGame::Content() {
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
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

void FuzzGame::Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
