// Any text given to the reader of share codes: a clear ShareCodeError, or a fight whose code, written again, is the
// text as the reader took it (capitals, without spaces and hyphens, look-alikes read as digits).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzGame.h"
#include "core/LevelText.h"
#include "progression/LevelManager.h"
#include "progression/ShareCode.h"

namespace {

const ShareCode& Codes() {
  static const LevelManager generator;
  static const ShareCode codes = [] {
    std::vector<std::shared_ptr<TableData>> story;
    for (const std::string& text : fuzz::FuzzGame::Content().storyLevels) story.push_back(LevelText::Parse(text));
    return ShareCode(story, generator);
  }();
  return codes;
}

std::string AsRead(const std::string& text) {
  std::string code;
  for (char c : text) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == ' ' || upper == '-') continue;
    code.push_back(upper == 'O' ? '0' : upper == 'I' || upper == 'L' ? '1' : upper);
  }
  return code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  SharedFight fight;
  try {
    fight = Codes().Read(text);
  } catch (const ShareCodeError&) {
    return 0;
  }
  std::string again;
  try {
    again = Codes().Write(*fight.level, fight.army);
  } catch (const ShareCodeError& error) {
    std::fprintf(stderr, "a fight read from a code has no code: %s\n%s\n", error.what(), text.c_str());
    std::abort();
  }
  if (again != AsRead(text)) {
    std::fprintf(stderr, "a code read and written again differs:\n%s\n%s\n", AsRead(text).c_str(), again.c_str());
    std::abort();
  }
  return 0;
}
