// An army shown on the board as ghosts of its units, see-through and not bought, which the player may buy with one
// press or ignore. A ghost hides while a unit stands on its tile and shows again once the tile is free; the ghosts go
// when the battle starts and when the board is built anew.
#pragma once

#include <vector>

#include "battle/IBattleStart.h"
#include "core/ArmyUnit.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

class DeskManager;
class UnitTile;

class GhostArmy final : public platform::Component, public BattleState::Interfaces::IBattleStart {
 public:
  // What a ghost's colour keeps of its unit's: mixed this far towards white, and this opaque.
  static constexpr float WHITENED = 0.35f;
  static constexpr float ALPHA = 0.45f;

  platform::Ref<DeskManager> deskManager;
  // Where the ghosts stand in the scene.
  platform::Ref<platform::GameObject> ghostUnits;
  // Shown while planning with a ghost on a free tile.
  platform::Ref<platform::Button> btBuyGhostArmy;
  platform::Ref<platform::GameObject> pnlUnitSelection;

  // Answers BuyGhostArmy by name, for scripts and scene controls.
  GhostArmy();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // After the frame's purchases and moves: ghosts follow their tiles, and the button the ghosts on free tiles.
  void OnLateUpdate() override;
  void OnBattleStart() override;

  // Shows `army` on the board now built, in place of any army shown. Units on tiles that take no unit, or off the
  // board, are left out.
  void Show(const std::vector<ArmyUnit>& army);
  // The ghosts go; nothing is bought.
  void Dismiss();
  // Whether any ghost is on the board, hidden under a unit or not.
  bool IsShown() const;
  // Buys each ghost's unit on its tile as a drop from its unit button would, the ghosts nearest the enemy first (a
  // front line still holds without the archers behind it); a unit the red gold left cannot pay is refused with the
  // drop's warning and the rest are still bought. Ghosts on tiles taken already are skipped.
  void BuyGhostArmy();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  struct Ghost {
    ArmyUnit unit;
    platform::Ref<UnitTile> tile;
    platform::Ref<platform::GameObject> model;
  };

  platform::GameObject& MakeModel(const ArmyUnit& unit, const UnitTile& tile);
  // The ghosts in the order a purchase takes them.
  std::vector<const Ghost*> FrontFirst() const;
  bool AnyOnFreeTile() const;

  std::vector<Ghost> ghosts;
};
