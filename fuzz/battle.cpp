// A short battle from a fuzzed level and army: the input is a level text, a NUL byte and an army text. Texts the
// readers refuse end the input; the rest is fought headless for a few seconds of game time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "app/ArmyFile.h"
#include "app/HeadlessBattle.h"
#include "app/InputError.h"
#include "core/GameData.h"
#include "core/LevelText.h"

namespace {

constexpr float kMaxSeconds = 3.0f;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  if (split == std::string::npos) return -1;
  const content::GameContent& content = fuzz::FuzzGame::Content();
  std::shared_ptr<TableData> level;
  std::vector<app::ArmyEntry> army;
  try {
    level = LevelText::Parse(input.substr(0, split));
    army = app::ArmyFile::Parse(input.substr(split + 1), "army.json");
  } catch (const LevelTextError&) {
    return -1;
  } catch (const app::InputError&) {
    return -1;
  }
  try {
    app::HeadlessBattle::FightLevel(content.unitStatistics, level, army, *VoGameData::GameData::CreateDefault(),
                                    kMaxSeconds, "army.json");
  } catch (const app::InputError&) {
    return 0;
  }
  return 0;
}
