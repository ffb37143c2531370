/*
 * Gathers the story's level files, reads each and tries it through the parser, so that one broken
 * level stops the whole load.
 */
#include "content/StoryLevels.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "content/ContentError.h"
#include "core/FileLimits.h"
#include "core/LevelText.h"
#include "platform/Files.h"

namespace content {

std::vector<std::string> StoryLevels::Load(const std::string& assetsFolder) {
  const std::filesystem::path folder = std::filesystem::path(assetsFolder) / "levels" / "story";
  std::error_code failure;
  std::vector<std::string> paths;
  // The error code keeps an unreadable folder from throwing here: the loop ends and the failure is
  // told below, with the folder's name.
  for (std::filesystem::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure))
    if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path().string());
  if (failure) throw ContentError("cannot read the story levels in " + folder.string() + ": " + failure.message());
  // A directory is listed in no set order, and the sort makes the levels' order the same
  // everywhere.
  std::sort(paths.begin(), paths.end());

  std::vector<std::string> texts;
  for (const auto& path : paths) {
    try {
      texts.push_back(platform::Files::ReadAllText(path, FileLimits::LEVEL_TEXT));
      // Parsed only for the errors it throws; the result is dropped and the text itself is kept.
      LevelText::Parse(texts.back());
    } catch (const platform::FileError& error) {
      throw ContentError(error.what());
    } catch (const LevelTextError& error) {
      throw ContentError(path + ": " + error.what());
    }
  }
  return texts;
}

}  // namespace content
