// The blacksmith panel: the shown kind's upgraded values and the prices of their next levels, and the buttons that
// buy a level or change the kind.
#pragma once

#include <array>

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "core/UnitUpgrade.h"
#include "economy/UpgradeTypes.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/ModelPicture.h"
#include "platform/Text.h"

class UnitManager;
class UpgradeManager;
class WarningManager;

class OnUpgrade final : public platform::Component {
 public:
  platform::Ref<UpgradeManager> upgradeManager;
  platform::Ref<WarningManager> warningManager;
  platform::Ref<platform::Text> txtTitle;
  platform::Ref<platform::Button> btNext, btPrevious;
  // On the arrows: the kinds they lead to.
  platform::Ref<platform::ModelPicture> imgNext, imgPrevious;
  platform::Ref<platform::Button> btAttackDamage, btAttackSpeed, btHealth, btMovementSpeed, btAttackRange;
  platform::Ref<platform::Text> txtAttackDamage, txtAttackSpeed, txtHealth, txtMovementSpeed, txtAttackRange;
  platform::Ref<platform::Text> txtAttackDamagePrice, txtAttackSpeedPrice, txtHealthPrice, txtMovementSpeedPrice,
      txtAttackRangePrice;
  // The record shown last; the buy buttons read the current levels from it.
  std::shared_ptr<VoGameData::UnitUpgrade> unitUpgrades;

  // The buy buttons' colour, and their look where a press cannot buy: the blue gold falls short, the property is at
  // its highest level, or it is the attack range of a kind other than archers. They still answer with a warning.
  glm::vec4 buyColour{1.0f};
  glm::vec4 disabledColour{1.0f};

  void OnCreate() override;
  void OnUpdate() override;

  void OnClickAttackDamage();
  void OnClickAttackSpeed();
  void OnClickAttackRange();
  void OnClickHealth();
  void OnClickMovementSpeed();
  void OnClickNext();
  void OnClickPrevious();

  // The unit's values are its template's base values; each text adds the bought levels and shows one more level's
  // increment.
  void SetUpgradePanel(std::shared_ptr<VoGameData::UnitUpgrade> unitUpgrades, const UnitManager& unitManager);
  void SetPricePanel(const VoGameData::UnitUpgrade& unitUpgrades);
  void SetTitle(const std::string& title);
  void SetNeighbours(const platform::Ref<platform::GameObject>& next,
                     const platform::Ref<platform::GameObject>& previous);
  void CreateUnitForUpgrade();
  void ClearUnitForUpgrade();

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  // The gold test comes before the level test, so a property at its top level with too little gold says so.
  void BuyLevel(UpgradeTypes type);
  bool CanBuy(UpgradeTypes type) const;

  struct PropertyWidgets {
    platform::Ref<platform::Button> OnUpgrade::*button;
    platform::Ref<platform::Text> OnUpgrade::*price;
  };
  static const std::array<PropertyWidgets, 5> kWidgets;
  void Listen(const platform::Ref<platform::Button>& button, void (OnUpgrade::*handler)());
};
