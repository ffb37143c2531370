#include "economy/UpgradeManager.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/TakeDamage.h"
#include "battle/UnitBattleStartObserver.h"
#include "battle/UnitManager.h"
#include "core/GameDataController.h"
#include "core/GameDataLoadSubject.h"
#include "economy/OnUpgrade.h"
#include "platform/CapsuleCollider.h"
#include "platform/Log.h"
#include "platform/NavigationAgent.h"
#include "platform/PhysicsBody.h"
#include "platform/Scene.h"

using VoGameData::Subjects::GameDataLoadSubject;

namespace {

template <class T>
void RemoveComponent(platform::GameObject& object) {
  if (T* component = object.GetComponent<T>()) object.GetScene().DestroyImmediate(*component);
}

}  // namespace

UpgradeManager::UpgradeManager() {
  AnswerEvent("CreateUnitForUpgrade", &UpgradeManager::CreateUnitForUpgrade);
  AnswerEvent("ClearUnitForUpgrade", &UpgradeManager::ClearUnitForUpgrade);
}

void UpgradeManager::OnEnable() { GameDataLoadSubject::onLoadData.Join({this, &ILoadData::OnLoadData}); }

void UpgradeManager::OnDisable() { GameDataLoadSubject::onLoadData.Leave({this, &ILoadData::OnLoadData}); }

void UpgradeManager::OnLoadData(std::shared_ptr<VoGameData::GameData> gd) {
  gameData = std::move(gd);
  infantryUpgrades = gameData->infantryUpgrades;
  archerUpgrades = gameData->archerUpgrades;
  pikemanUpgrades = gameData->pikemanUpgrades;
  cavalryUpgrades = gameData->cavalryUpgrades;
  platform::Log::Info("Upgrades are loaded");
}

void UpgradeManager::CreateUnitForUpgrade() {
  const platform::GameObject& shown = *TemplateOf(currentType);
  onUpgrade->SetTitle(TitleOf(currentType));
  onUpgrade->SetUpgradePanel(UpgradesOf(currentType), *shown.GetComponent<UnitManager>());
  CreateUnit(shown);
}

void UpgradeManager::ClearUnitForUpgrade() {
  platform::GameObject& node = *GetGameObject();
  while (node.ChildCount() > 0) GetScene().DestroyImmediate(node.Child(0));
}

void UpgradeManager::GetNextUnit() {
  switch (currentType) {
    case UnitTypes::INFANTRY:
      currentType = UnitTypes::PIKEMAN;
      break;
    case UnitTypes::PIKEMAN:
      currentType = UnitTypes::ARCHER;
      break;
    case UnitTypes::ARCHER:
      currentType = UnitTypes::CAVALRY;
      break;
    default:
      currentType = UnitTypes::INFANTRY;
      break;
  }
  CreateUnitForUpgrade();
}

void UpgradeManager::GetPreviousUnit() {
  switch (currentType) {
    case UnitTypes::INFANTRY:
      currentType = UnitTypes::CAVALRY;
      break;
    case UnitTypes::CAVALRY:
      currentType = UnitTypes::ARCHER;
      break;
    case UnitTypes::ARCHER:
      currentType = UnitTypes::PIKEMAN;
      break;
    default:
      currentType = UnitTypes::INFANTRY;
      break;
  }
  CreateUnitForUpgrade();
}

void UpgradeManager::CreateUnit(const platform::GameObject& obj) {
  ClearUnitForUpgrade();
  platform::GameObject& unit = GetScene().Instantiate(obj);
  spawnedUnit = unit;
  unit.GetComponent<UnitManager>()->SetEnabled(false);
  RemoveComponent<TakeDamage>(unit);
  RemoveComponent<platform::CapsuleCollider>(unit);
  RemoveComponent<platform::PhysicsBody>(unit);
  RemoveComponent<platform::NavigationAgent>(unit);
  // A battle start would wake the unit otherwise, and the unit on display has nothing left to act with.
  RemoveComponent<UnitBattleStartObserver>(unit);
  unit.SetParent(GetGameObject(), false);
  unit.localPosition = glm::vec3(0.0f);
  unit.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  unit.localScale = glm::vec3(1.0f);
}

void UpgradeManager::RotateUnit(glm::vec2 direction) {
  platform::GameObject* unit = spawnedUnit.Get();
  if (!unit) return;
  unit->localRotation = unit->localRotation * glm::angleAxis(glm::radians(direction.y), glm::vec3(0.0f, 1.0f, 0.0f));
}

void UpgradeManager::UpgradeProperty(UpgradeTypes type) {
  const bool recorded = HasRecord(currentType);
  if (recorded) {
    VoGameData::UnitUpgrade& record = *UpgradesOf(currentType);
    switch (type) {
      case UpgradeTypes::ATTACK_DAMAGE:
        ++record.attackDamageLevel;
        break;
      case UpgradeTypes::ATTACK_SPEED:
        ++record.attackSpeedLevel;
        break;
      case UpgradeTypes::ATTACK_RANGE:
        ++record.attackRangeLevel;
        break;
      case UpgradeTypes::HEALT:
        ++record.healthLevel;
        break;
      case UpgradeTypes::MOVEMENT_SPEED:
        ++record.movementSpeedLevel;
        break;
    }
  }
  gameDataController->saveSubject->NotifyObservers();
  if (recorded) onUpgrade->SetUpgradePanel(UpgradesOf(currentType), *spawnedUnit->GetComponent<UnitManager>());
}

const std::shared_ptr<VoGameData::UnitUpgrade>& UpgradeManager::UpgradesOf(UnitTypes type) const {
  switch (type) {
    case UnitTypes::ARCHER:
      return archerUpgrades;
    case UnitTypes::CAVALRY:
      return cavalryUpgrades;
    case UnitTypes::PIKEMAN:
      return pikemanUpgrades;
    default:
      return infantryUpgrades;
  }
}

const platform::Ref<platform::GameObject>& UpgradeManager::TemplateOf(UnitTypes type) const {
  switch (type) {
    case UnitTypes::ARCHER:
      return archerElf;
    case UnitTypes::CAVALRY:
      return cavalryElf;
    case UnitTypes::PIKEMAN:
      return pikemanElf;
    default:
      return infantryElf;
  }
}

std::string UpgradeManager::TitleOf(UnitTypes type) {
  switch (type) {
    case UnitTypes::ARCHER:
      return "Archer Upgrades";
    case UnitTypes::CAVALRY:
      return "Cavalry Upgrades";
    case UnitTypes::PIKEMAN:
      return "Pikeman Upgrades";
    default:
      return "Infantry Upgrades";
  }
}

bool UpgradeManager::HasRecord(UnitTypes type) {
  return type == UnitTypes::ARCHER || type == UnitTypes::INFANTRY || type == UnitTypes::CAVALRY ||
         type == UnitTypes::PIKEMAN;
}

void UpgradeManager::VisitReferences(platform::RefVisitor& visit) {
  visit(gameDataController)(goldManager)(onUpgrade);
  visit(infantryElf)(pikemanElf)(archerElf)(cavalryElf)(spawnedUnit);
}
