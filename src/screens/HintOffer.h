// The Hint for a stuck player: after two defeats in a row on a level, its scroll and the defeat panel offer an army
// that wins it, shown as ghosts on the board to buy with one press or to ignore. A victory on the level takes the
// offer back. The count lives as long as the game runs; the hint pays nothing and the save never hears of it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/IBattleEnd.h"
#include "battle/IBattleStart.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/RectTransform.h"
#include "screens/IHintArmies.h"

class BattleReplay;
class DeskManager;
class GhostArmy;
class LevelManager;
class OnGameEnd;
class OnLevel;

class HintOffer final : public platform::Component,
                        public BattleState::Interfaces::IBattleStart,
                        public BattleState::Interfaces::IBattleEnd {
 public:
  static constexpr int DEFEATS_BEFORE_HINT = 2;

  platform::Ref<DeskManager> deskManager;
  platform::Ref<LevelManager> levelManager;
  platform::Ref<GhostArmy> ghostArmy;
  platform::Ref<BattleReplay> battleReplay;
  platform::Ref<OnLevel> onLevel;
  platform::Ref<OnGameEnd> onGameEnd;
  // On the scroll, beside the battle button, which stands alone or moves aside for it.
  platform::Ref<platform::Button> btLevelHint;
  platform::RectTransform::Placement battleAlone;
  platform::RectTransform::Placement battleBesideHint;
  // On the defeat panel, where Share stands in the middle alone or faces the Hint across it.
  platform::Ref<platform::Button> btDefeatHint;
  platform::RectTransform::Placement shareAlone;
  std::shared_ptr<IHintArmies> hintArmies;

  // Answers TakeHint by name, for scripts and scene controls: the hint of whichever panel shows it.
  HintOffer();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Each button shows while its panel does and the hint of the level there is found.
  void OnUpdate() override;
  void OnBattleStart() override;
  void OnBattleEnd(bool isVictory) override;

  // Defeats in a row on the level, since its last victory.
  int DefeatsInARow(const std::string& levelId) const;
  // Into the game zone with the hint's ghosts on the board.
  void OnClickLevelHint();
  // The level planned again, as Retry does, with the hint's ghosts on the board.
  void OnClickDefeatHint();
  void TakeHint();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  // The place of the level in the story; -1 for a random level.
  int StoryIndex(const TableData& level) const;
  // The hint army to offer for the level: found, and earned by its defeats.
  std::optional<std::vector<ArmyUnit>> Offered(const TableData* level) const;
  const TableData* ScrollLevel() const;
  void PlaceBattleButton(bool besideHint);
  void PlaceDefeatShare(bool besideHint);

  std::map<std::string, int> defeatsInARow;
  // A replay's end is no defeat of the player's.
  bool watchingReplay = false;
};
