#include "board/GhostArmy.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>

#include "battle/BattleStateStartSubject.h"
#include "board/DeskManager.h"
#include "board/UnitTile.h"
#include "core/UnitKinds.h"
#include "platform/Layers.h"
#include "platform/Scene.h"
#include "platform/Visual.h"

using BattleState::Subjects::BattleStateStartSubject;

namespace {

// The looks of `from` and of its children, and nothing that acts: a ghost neither fights nor takes a press.
void CopyLooks(platform::Scene& scene, const platform::GameObject& from, platform::GameObject& to) {
  if (const auto* visual = from.GetComponent<platform::Visual>()) {
    auto& copy = to.AddComponent<platform::Visual>();
    copy.mesh = visual->mesh;
    copy.colour =
        glm::vec4(glm::mix(glm::vec3(visual->colour), glm::vec3(1.0f), GhostArmy::WHITENED), GhostArmy::ALPHA);
  }
  for (const auto& child : from.Children()) {
    if (!child->ActiveSelf() || !child->GetComponentInChildren<platform::Visual>()) continue;
    platform::GameObject& part = scene.CreateObject(child->name, &to);
    part.SetLayer(to.Layer());
    part.localPosition = child->localPosition;
    part.localRotation = child->localRotation;
    part.localScale = child->localScale;
    CopyLooks(scene, *child, part);
  }
}

}  // namespace

GhostArmy::GhostArmy() { AnswerEvent("BuyGhostArmy", &GhostArmy::BuyGhostArmy); }

void GhostArmy::OnCreate() {
  if (!btBuyGhostArmy) return;
  // The button does not belong to this object, so the reference makes no cycle.
  btBuyGhostArmy->onClick.AddListener([self = platform::Ref<GhostArmy>(this)] {
    if (self) self->BuyGhostArmy();
  });
  btBuyGhostArmy->GetGameObject()->SetActive(false);
}

void GhostArmy::OnEnable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Join({this, &IBattleStart::OnBattleStart});
}

void GhostArmy::OnDisable() {
  BattleStateStartSubject::onStartBattle(GetScene()).Leave({this, &IBattleStart::OnBattleStart});
}

void GhostArmy::OnLateUpdate() {
  // A board built anew has new tiles: the ghosts of the old one go with it.
  std::erase_if(ghosts, [this](const Ghost& ghost) {
    if (ghost.tile) return false;
    if (platform::GameObject* model = ghost.model.Get()) GetScene().Destroy(*model);
    return true;
  });
  for (const Ghost& ghost : ghosts)
    if (platform::GameObject* model = ghost.model.Get()) {
      const bool shown = !ghost.tile->unit;
      if (model->ActiveSelf() != shown) model->SetActive(shown);
    }
  if (!btBuyGhostArmy) return;
  platform::GameObject& button = *btBuyGhostArmy->GetGameObject();
  const bool offered = pnlUnitSelection && pnlUnitSelection->ActiveInHierarchy() && AnyOnFreeTile();
  if (button.ActiveSelf() != offered) button.SetActive(offered);
}

void GhostArmy::OnBattleStart() { Dismiss(); }

void GhostArmy::Show(const std::vector<ArmyUnit>& army) {
  Dismiss();
  if (!deskManager || !deskManager->tableData) return;
  for (const ArmyUnit& unit : army) {
    UnitTile* tile = deskManager->TileAt(unit.column, unit.row);
    if (!tile || !tile->tileData || tile->tileData->tileType != TileTypes::NORMAL ||
        tile->tileData->teamType != TeamTypes::ONE)
      continue;
    // One ghost a tile: a second on the same tile could never be bought.
    if (std::any_of(ghosts.begin(), ghosts.end(), [tile](const Ghost& ghost) { return ghost.tile.Get() == tile; }))
      continue;
    platform::GameObject& model = MakeModel(unit, *tile);
    model.SetActive(!tile->unit);
    ghosts.push_back({unit, tile, model});
  }
}

void GhostArmy::Dismiss() {
  for (const Ghost& ghost : ghosts)
    if (platform::GameObject* model = ghost.model.Get()) GetScene().Destroy(*model);
  ghosts.clear();
  if (btBuyGhostArmy) btBuyGhostArmy->GetGameObject()->SetActive(false);
}

void GhostArmy::BuyGhostArmy() {
  for (const Ghost* ghost : FrontFirst()) {
    UnitTile* tile = ghost->tile.Get();
    if (tile && tile->IsFreeAllyTile()) deskManager->CreateUnitFromUI(ghost->unit.unitType, *tile);
  }
}

platform::GameObject& GhostArmy::MakeModel(const ArmyUnit& unit, const UnitTile& tile) {
  const platform::GameObject& original = deskManager->AllyTemplate(unit.unitType);
  platform::GameObject& model =
      GetScene().CreateObject("Ghost" + std::string(UnitKinds::OrInfantry(unit.unitType).name), ghostUnits.Get());
  model.SetLayer(platform::Layers::IGNORE_RAYCAST);
  // Where and how a purchase would stand it: on the tile, turned to face the enemy.
  const platform::GameObject& place = *tile.GetGameObject();
  model.SetPosition(place.Position());
  model.SetRotation(place.Rotation() * glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  model.localScale = original.localScale;
  CopyLooks(GetScene(), original, model);
  return model;
}

std::vector<const GhostArmy::Ghost*> GhostArmy::FrontFirst() const {
  std::vector<std::pair<float, const Ghost*>> byDistance;
  for (const Ghost& ghost : ghosts) {
    if (!ghost.tile) continue;
    const glm::vec3 place = ghost.tile->GetGameObject()->Position();
    float nearest = std::numeric_limits<float>::max();
    for (const auto& enemy : deskManager->enemyUnits->Children())
      nearest = std::min(nearest, glm::distance(place, enemy->Position()));
    byDistance.emplace_back(nearest, &ghost);
  }
  // Stable, so that ghosts as near as each other keep the army's order.
  std::stable_sort(byDistance.begin(), byDistance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Ghost*> order;
  for (const auto& entry : byDistance) order.push_back(entry.second);
  return order;
}

bool GhostArmy::IsShown() const {
  // Ghosts of tiles gone with their board are gone too, whether or not this frame has cleared them yet.
  return std::any_of(ghosts.begin(), ghosts.end(), [](const Ghost& ghost) { return static_cast<bool>(ghost.tile); });
}

bool GhostArmy::AnyOnFreeTile() const {
  return std::any_of(ghosts.begin(), ghosts.end(),
                     [](const Ghost& ghost) { return ghost.tile && ghost.tile->IsFreeAllyTile(); });
}

void GhostArmy::VisitReferences(platform::RefVisitor& visit) {
  visit(deskManager)(ghostUnits)(btBuyGhostArmy)(pnlUnitSelection);
  for (Ghost& ghost : ghosts) visit(ghost.tile)(ghost.model);
}
