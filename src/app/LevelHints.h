// The hints of the game's levels: a story level's is the cheaper army of the proof shipped beside it, read when first
// asked for; a random level's is the cheapest winner a small search finds on a thread of its own, with the player's
// upgrades, while the frames go on. The browser fights its battles on the one thread it has, so there random levels
// get no hint.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/UnitStatistics.h"
#include "screens/IHintArmies.h"

namespace app {

class LevelHints final : public IHintArmies {
 public:
  // Battles a random level's search may fight: a few seconds on two cores.
  static constexpr int SEARCH_BUDGET = 600;
  static constexpr int SEARCH_JOBS = 2;

  // `assetsFolder` holds levels/proofs/NN.json beside levels/story/NN.json.
  LevelHints(std::vector<content::UnitStatistics> statistics, std::string assetsFolder);
  // Stops the searches still running and waits for the generation each is fighting: the game closes at once.
  ~LevelHints() override;
  LevelHints(const LevelHints&) = delete;
  LevelHints& operator=(const LevelHints&) = delete;

  void Seek(const TableData& level, int storyIndex, const VoGameData::GameData& progress) override;
  std::optional<std::vector<ArmyUnit>> Found(const TableData& level) override;

  // Until every search started so far has ended: for tests and tools.
  void WaitForSearches();

 private:
  // Empty when the proof cannot be read, which is logged.
  std::optional<std::vector<ArmyUnit>> ReadProof(int storyIndex) const;
  void Search(std::string levelId, std::string levelText, std::string progressText);

  std::vector<content::UnitStatistics> statistics;
  std::string assetsFolder;
  std::mutex guard;
  // By level identifier: sought, with its army once found (none found leaves it empty).
  std::map<std::string, std::optional<std::vector<ArmyUnit>>> hints;
  std::vector<std::thread> searches;
  std::atomic<bool> stopping{false};
};

}  // namespace app
