/*
 * Links the loaded progress, the upgrade panel and a stripped copy of the shown kind's template.
 * currentType picks all three: stepping to the next or previous kind changes it, then
 * CreateUnitForUpgrade rebuilds title, arrows, panel and copy. OnLoadData has to run before a
 * level is raised, because the record pointers are empty until then.
 */
#include "economy/UpgradeManager.h"

#include "economy/UpgradeKinds.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/TakeDamage.h"
#include "battle/UnitBattleStartObserver.h"
#include "battle/UnitManager.h"
#include "core/GameDataController.h"
#include "core/GameDataLoadSubject.h"
#include "core/UnitKinds.h"
#include "economy/OnUpgrade.h"
#include "platform/CapsuleCollider.h"
#include "platform/Log.h"
#include "platform/NavigationAgent.h"
#include "platform/PhysicsBody.h"
#include "platform/Scene.h"

using VoGameData::Subjects::GameDataLoadSubject;

namespace {

// Removes one T at once; an object without a T is left as it is.
template <class T>
void RemoveComponent(platform::GameObject& object) {
  if (T* component = object.GetComponent<T>()) object.GetScene().DestroyImmediate(*component);
}

// Both tables are indexed by a kind's slot, so their order has to follow the slots. Swapping two
// entries in only one table would pair one kind's model with another kind's levels.
constexpr PerKind<platform::Ref<platform::GameObject> UpgradeManager::*> kTemplates = {
    &UpgradeManager::archerElf, &UpgradeManager::infantryElf, &UpgradeManager::pikemanElf, &UpgradeManager::cavalryElf};
constexpr PerKind<std::shared_ptr<VoGameData::UnitUpgrade> UpgradeManager::*> kUpgrades = {
    &UpgradeManager::archerUpgrades, &UpgradeManager::infantryUpgrades, &UpgradeManager::pikemanUpgrades,
    &UpgradeManager::cavalryUpgrades};

}  // namespace

UpgradeManager::UpgradeManager() {
  AnswerEvent("CreateUnitForUpgrade", &UpgradeManager::CreateUnitForUpgrade);
  AnswerEvent("ClearUnitForUpgrade", &UpgradeManager::ClearUnitForUpgrade);
}

// OnDisable leaves with the same object and method pair, so the two calls have to change together.
void UpgradeManager::OnEnable() { GameDataLoadSubject::onLoadData(GetScene()).Join({this, &ILoadData::OnLoadData}); }

void UpgradeManager::OnDisable() { GameDataLoadSubject::onLoadData(GetScene()).Leave({this, &ILoadData::OnLoadData}); }

void UpgradeManager::OnLoadData(std::shared_ptr<VoGameData::GameData> gd) {
  gameData = std::move(gd);
  // Copies pointers, not records: a level raised here is at once a level in gameData.
  for (const UnitKind& kind : kUnitKinds) this->*kUpgrades[kind.slot] = (*gameData).*kind.upgrades;
  platform::Log::Info("Upgrades are loaded");
}

void UpgradeManager::CreateUnitForUpgrade() {
  const platform::GameObject& shown = *TemplateOf(currentType);
  onUpgrade->SetTitle(TitleOf(currentType));
  onUpgrade->SetNeighbours(TemplateOf(UnitKinds::NextOnBlacksmith(currentType)),
                           TemplateOf(UnitKinds::PreviousOnBlacksmith(currentType)));
  // The base values come from the template here, since the copy is made only afterwards.
  onUpgrade->SetUpgradePanel(UpgradesOf(currentType), *shown.GetComponent<UnitManager>());
  CreateUnit(shown);
}

void UpgradeManager::ClearUnitForUpgrade() {
  // The loop ends only because each child leaves the node during the call; a deferred destruction
  // would keep the count above zero.
  platform::GameObject& node = *GetGameObject();
  while (node.ChildCount() > 0) GetScene().DestroyImmediate(node.Child(0));
}

void UpgradeManager::GetNextUnit() {
  currentType = UnitKinds::NextOnBlacksmith(currentType);
  CreateUnitForUpgrade();
}

void UpgradeManager::GetPreviousUnit() {
  currentType = UnitKinds::PreviousOnBlacksmith(currentType);
  CreateUnitForUpgrade();
}

void UpgradeManager::CreateUnit(const platform::GameObject& obj) {
  ClearUnitForUpgrade();
  platform::GameObject& unit = GetScene().Instantiate(obj);
  spawnedUnit = unit;
  // Switched off but not removed: UpgradeProperty later reads the base values from this component
  // of the copy.
  unit.GetComponent<UnitManager>()->SetEnabled(false);
  RemoveComponent<TakeDamage>(unit);
  RemoveComponent<platform::CapsuleCollider>(unit);
  RemoveComponent<platform::PhysicsBody>(unit);
  RemoveComponent<platform::NavigationAgent>(unit);
  // A battle start would wake the unit otherwise, and the unit on display has nothing left to act with.
  RemoveComponent<UnitBattleStartObserver>(unit);
  unit.SetParent(GetGameObject(), false);
  // Placed after the parent is set, so these values are relative to the node. The quaternion takes
  // w first, which makes this one no rotation.
  unit.localPosition = glm::vec3(0.0f);
  unit.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  unit.localScale = glm::vec3(1.0f);
}

void UpgradeManager::RotateUnit(glm::vec2 direction) {
  platform::GameObject* unit = spawnedUnit.Get();
  if (!unit) return;
  // The new turn is the right-hand factor, so it acts in the unit's own axes and adds up: two
  // calls with direction.y at 45 leave it 90 degrees from where it was.
  unit->localRotation = unit->localRotation * glm::angleAxis(glm::radians(direction.y), glm::vec3(0.0f, 1.0f, 0.0f));
}

// Gold and the highest level are the caller's to check: for a kind with a record, each call adds
// one level.
void UpgradeManager::UpgradeProperty(UpgradeTypes type) {
  const bool recorded = HasRecord(currentType);
  if (recorded) {
    VoGameData::UnitUpgrade& record = *UpgradesOf(currentType);
    ++(record.*UpgradeKindOf(type).level);
  }
  // Told after the level is raised, so that observers find the new level in the record.
  gameDataController->saveSubject->NotifyObservers();
  if (recorded) onUpgrade->SetUpgradePanel(UpgradesOf(currentType), *spawnedUnit->GetComponent<UnitManager>());
}

const std::shared_ptr<VoGameData::UnitUpgrade>& UpgradeManager::UpgradesOf(UnitTypes type) const {
  return this->*kUpgrades[UnitKinds::OrInfantry(type).slot];
}

const platform::Ref<platform::GameObject>& UpgradeManager::TemplateOf(UnitTypes type) const {
  return this->*kTemplates[UnitKinds::OrInfantry(type).slot];
}

std::string UpgradeManager::TitleOf(UnitTypes type) {
  return std::string(UnitKinds::OrInfantry(type).name) + " Upgrades";
}

// Tells kinds with an entry of their own from those that the lookups above replace by infantry.
bool UpgradeManager::HasRecord(UnitTypes type) { return UnitKinds::Find(type) != nullptr; }

void UpgradeManager::VisitReferences(platform::RefVisitor& visit) {
  visit(gameDataController)(goldManager)(onUpgrade);
  visit(infantryElf)(pikemanElf)(archerElf)(cavalryElf)(spawnedUnit);
}
