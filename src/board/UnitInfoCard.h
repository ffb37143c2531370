// The unit info card: a press held still on a unit button or a placed unit shows the kind's figures with the
// bought upgrades and the next blacksmith step of each, and that press neither buys nor moves anything. Held on an
// enemy, it shows the enemy's figures.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "core/UnitTypes.h"
#include "core/UnitUpgrade.h"
#include "platform/Component.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

class DeskManager;
class DummyUnitCreation;
class UnitManager;
class UnitTile;
class UpgradeManager;

// What the card says about one kind, line by line.
struct UnitInfoLines {
  std::string name, role, health, damage, secondsBetweenBlows, damagePerSecond, attackRange, movementSpeed, price;
};

class UnitInfoCard final : public platform::Component {
 public:
  static constexpr float LONG_PRESS_SECONDS = 0.5f;
  static constexpr float SHOWN_SECONDS = 4.0f;

  platform::Ref<UpgradeManager> upgradeManager;
  platform::Ref<DeskManager> deskManager;
  platform::Ref<DummyUnitCreation> dummyUnitCreation;
  // Placed units only show their card while the purchase panel is up, in the planning phase.
  platform::Ref<platform::GameObject> pnlUnitSelection;
  platform::Ref<platform::GameObject> pnlUnitInfo;
  platform::Ref<platform::Text> txtName, txtRole, txtHealth, txtDamage, txtSecondsBetweenBlows, txtDamagePerSecond,
      txtAttackRange, txtMovementSpeed, txtPrice;

  void OnUpdate() override;

  // True from the moment the current press showed the card until the next press: the unit buttons and tiles
  // leave such a press alone, release included.
  bool TookPress() const;
  bool IsShown() const;
  void Hide();

  // The figures of a unit whose statistics already carry the bought levels, with the step the blacksmith sells
  // next; a property at its top level says so instead.
  static UnitInfoLines Describe(UnitTypes type, const UnitManager& unit, const VoGameData::UnitUpgrade& levels);
  // A unit kind's template statistics raised by the bought levels, as a purchase raises them.
  static UnitInfoLines DescribeKind(UnitTypes type, const UnitManager& unitTemplate,
                                    const VoGameData::UnitUpgrade& levels);
  // An enemy's figures as they stand: the undead buy nothing at the blacksmith.
  static UnitInfoLines DescribeEnemy(UnitTypes type, const UnitManager& unit);

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  void BeginPress(glm::vec2 position);
  void Show(const UnitInfoLines& lines);
  platform::GameObject* EnemyOn(const UnitTile& tile) const;

  enum class Target { NONE, BUTTON, UNIT, ENEMY };
  Target target = Target::NONE;
  UnitTypes pressedKind = UnitTypes::NONE;
  platform::Ref<UnitTile> pressedTile;
  platform::Ref<platform::GameObject> pressedEnemy;
  glm::vec2 pressPosition{0.0f};
  double pressTime = 0.0;
  double shownTime = 0.0;
  bool tookPress = false;
  std::vector<platform::UiRaycastResult> hits;  // kept, so a press allocates nothing once it has grown
};
