/*
 * Runs one unit from creation to death. Each frame OnUpdate checks health first and then runs one
 * state: idle senses for the nearest enemy, run pursues it, attack faces it until it leaves reach
 * or is gone, and death strips the object down to a body. Target, unitState and health are shared
 * between that loop and calls from outside: OnTakeDamage lowers health and may choose a target,
 * and the next update acts on both. Statistics reach the agent, the animations and the health bar
 * only when they are pushed there, in OnCreate, OnStart and SetUpgrade.
 */
#include "battle/UnitManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "battle/ArmyPresence.h"
#include "battle/Arrow.h"
#include "battle/BaseAnimationManager.h"
#include "battle/BaseAnimationStates.h"
#include "battle/DamageCube.h"
#include "battle/DamageTally.h"
#include "battle/HealthBar.h"
#include "battle/TakeDamage.h"
#include "core/Tags.h"
#include "core/UpgradeConstants.h"
#include "core/UpgradeLevels.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/CapsuleCollider.h"
#include "platform/Layers.h"
#include "platform/NavigationAgent.h"
#include "platform/Physics.h"
#include "platform/PhysicsBody.h"
#include "platform/Rotations.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"

namespace {

// At or below this speed UpdateRun leaves the rotation alone, because a velocity of almost no
// length has no usable direction to normalize.
constexpr float kStillVelocity = 0.00001f;
constexpr float kCheckAttackSeconds = 2.0f;
// Every unit's body lies on this layer from its creation on, so sensing on it alone finds the same units as
// sensing on all layers, without testing the tiles under them.
constexpr platform::LayerMask kUnitBodies = platform::LayerMask{1} << platform::Layers::IGNORE_RAYCAST;

}  // namespace

void UnitManager::OnCreate() {
  platform::GameObject& self = *GetGameObject();
  self.SetLayer(platform::Layers::IGNORE_RAYCAST);
  // The group is worked out from teamType once, here, so teamType must be right before creation;
  // changing it later would leave the colliders in the old side's group.
  for (const auto& component : self.Components())
    if (auto* body = dynamic_cast<platform::Collider*>(component.get()))
      body->SetQueryGroup(ArmyPresence::QueryGroupOf(teamType));
  platform::Scene& scene = GetScene();
  deathWarriors = scene.FindWithTag(Tags::DESTROYED_UNITS);
  allyWarriorsParent = scene.FindWithTag(Tags::ALLY_UNITS);
  enemyWarriorsParent = scene.FindWithTag(Tags::ENEMY_UNITS);
  agent = GetComponent<platform::NavigationAgent>();
  // The default movementSpeed of 5 gives the agent a speed of 0.05. SetUpgrade repeats this
  // division, so both places must change together.
  agent->speed = movementSpeed / 100.0f;
  // The unit is turned by UpdateRun and SetRotation; an agent that also turned it would work
  // against them.
  agent->updateRotation = false;
}

void UnitManager::OnStart() {
  animationManager->SetAttackSpeed(attackSpeed);
  animationManager->SetMovementSpeed(movementSpeed);
  healthBar->SetMaxHealth(health);
  CheckSelected();
}

void UnitManager::OnUpdate() {
  if (isDeath) return;
  const float deltaTime = GetScene().Time().deltaTime;
  // Tested before the state switch, so a unit out of health dies whatever it was doing. The death
  // work runs once this way, since isDeath ends every later update at the top.
  if (health <= 0) {
    unitState = UnitActionStates::DEATH;
    isDeath = true;
    UpdateDeath(deltaTime);
  } else {
    switch (unitState) {
      case UnitActionStates::IDLE:
        UpdateIdle(deltaTime);
        break;
      case UnitActionStates::RUN:
        UpdateRun(deltaTime);
        break;
      case UnitActionStates::EXPLORE:
        UpdateExplore(deltaTime);
        break;
      case UnitActionStates::ATTACK:
        UpdateAttack(deltaTime);
        break;
      case UnitActionStates::DEATH:
        UpdateDeath(deltaTime);
        break;
    }
  }
  CheckSelected();
}

// Each raised value is written back over the value it came from, so a second call raises the
// already raised statistics. It needs the agent that OnCreate finds, and it pushes the new values
// on because the earlier ones may already have been handed out.
void UnitManager::SetUpgrade(const VoGameData::UnitUpgrade& upgrade) {
  using C = UpgradeConstants;
  using VoGameData::UpgradeLevels;
  attackSpeed = UpgradeLevels::Raised(attackSpeed, upgrade.attackSpeedLevel, C::attackSpeedPL);
  attackDamage = UpgradeLevels::Raised(attackDamage, upgrade.attackDamageLevel, C::attackDamagetPL);
  attackRange = UpgradeLevels::Raised(attackRange, upgrade.attackRangeLevel, C::attackRangePL);
  movementSpeed =
      UpgradeLevels::Raised(movementSpeed, upgrade.movementSpeedLevel, static_cast<float>(C::movementSpeedPL));
  health = UpgradeLevels::Raised(health, upgrade.healthLevel, C::healthPL);
  agent->speed = movementSpeed / 100.0f;
  animationManager->SetAttackSpeed(attackSpeed);
  animationManager->SetMovementSpeed(movementSpeed);
  healthBar->SetMaxHealth(health);
}

void UnitManager::CheckSelected() { healthBar->GetGameObject()->SetActive(isSelected); }

void UnitManager::UpdateIdle(float) {
  RequestAnimation(BaseAnimationStates::IDLE);
  CheckEnemyInSensingArea();
  // Even when SetTarget chose ATTACK: an enemy sensed within reach is reached through one frame of RUN.
  if (target) unitState = UnitActionStates::RUN;
}

void UnitManager::UpdateRun(float) {
  RequestAnimation(BaseAnimationStates::RUN);
  if (!target) {
    StopAgent();
    unitState = UnitActionStates::IDLE;
    return;
  }
  // The unit faces the way it really moves, which on a path round an obstacle is not the way to
  // the target.
  const glm::vec3 velocity = agent->Velocity();
  if (glm::length(velocity) > kStillVelocity)
    GetGameObject()->SetRotation(platform::Rotations::LookRotation(glm::normalize(velocity)));
  const glm::vec3 targetPosition = target->GetGameObject()->Position();
  // Off the mesh it cannot walk there; the pursuit asks again every frame.
  static_cast<void>(agent->SetDestination(targetPosition));
  const float d = CalculateDistance(targetPosition);
  // A pursuit the unit began itself ends beyond releaseRange: with the defaults an enemy is sensed
  // within 10, kept at 12 and dropped at 15.1. After a hit has made the attacker its target,
  // isTargetAttacking lifts that limit.
  if (!isTargetAttacking && d > releaseRange) {
    StopAgent();
    target = nullptr;
    unitState = UnitActionStates::IDLE;
  } else if (d < attackRange) {
    StopAgent();
    // Cleared before the routine starts, so that only a strike made after this point counts when
    // the routine looks at it.
    attackState = false;
    attackCoroutine = StartRoutine(CheckAttackState());
    unitState = UnitActionStates::ATTACK;
  }
}

void UnitManager::UpdateExplore(float) { RequestAnimation(BaseAnimationStates::RUN); }

void UnitManager::UpdateAttack(float) {
  RequestAnimation(BaseAnimationStates::ATTACK);
  if (!target) {
    // The blow that felled the target ends with it: still out, it would strike the next enemy as the unit turns.
    if (damageObject) damageObject->SetActive(false);
    unitState = UnitActionStates::IDLE;
    return;
  }
  const glm::vec3 targetPosition = target->GetGameObject()->Position();
  SetRotation(targetPosition);
  // Run enters attack strictly below attackRange and attack leaves strictly above it. A target at
  // exactly 1.0 with a range of 1.0 changes neither state, so the unit does not flicker between
  // them.
  if (CalculateDistance(targetPosition) > attackRange) unitState = UnitActionStates::RUN;
}

// Leaves the object in the scene as a body under deathWarriors and removes what let it move,
// collide and be hit. The new tag matters at once: sensing accepts only objects tagged UNIT, so
// nobody picks the corpse while its components are still there.
void UnitManager::UpdateDeath(float) {
  RequestAnimation(BaseAnimationStates::DEATH);
  isSelected = false;
  isDeath = true;
  platform::GameObject& self = *GetGameObject();
  self.SetTag(Tags::DESTROYED_UNITS);
  self.SetParent(deathWarriors.Get());
  // No hits from a corpse: a strike under way when the unit fell ends here.
  if (damageObject) damageObject->SetActive(false);
  platform::Scene& scene = GetScene();
  // Uses Destroy and not DestroyImmediate, because this component is itself on the list and
  // OnUpdate still calls CheckSelected after UpdateDeath returns. The null test covers units that
  // lack one of the parts.
  const auto removeLater = [&](platform::Component* component) {
    if (component) scene.Destroy(*component);
  };
  removeLater(self.GetComponent<platform::CapsuleCollider>());
  removeLater(self.GetComponent<platform::PhysicsBody>());
  removeLater(self.GetComponent<platform::NavigationAgent>());
  removeLater(self.GetComponent<TakeDamage>());
  removeLater(this);
}

void UnitManager::CheckEnemyInSensingArea() {
  if (target) return;
  UnitManager* nearest = NearestEnemyInSphere(sensingRange);
  if (!nearest) return;
  target = nullptr;
  SetTarget(nearest);
}

// Asks ArmyPresence first, so the physics query is skipped when no enemy can be in the sphere.
// Distance is measured to the object's position while the sphere tests bodies, so a unit may be
// found slightly beyond the radius.
UnitManager* UnitManager::NearestEnemyInSphere(float radius) {
  const glm::vec3 center = Position();
  platform::Scene& scene = GetScene();
  if (!scene.System<ArmyPresence>().MayHoldEnemyOf(teamType, center, radius, kUnitBodies)) return nullptr;
  sensed.clear();
  scene.System<platform::Physics>().OverlapSphere(center, radius, sensed, kUnitBodies);
  UnitManager* first = nullptr;
  UnitManager* best = nullptr;
  float bestDistance = 10000.0f;
  for (platform::Collider* body : sensed) {
    platform::GameObject* object = body->GetGameObject();
    if (!object || object->Tag() != Tags::UNIT) continue;
    UnitManager* unit = object->GetComponent<UnitManager>();
    if (!unit || unit->teamType == teamType) continue;
    if (!first) first = unit;
    const float d = CalculateDistance(object->Position());
    // Strictly less, so the earlier of two equally near enemies stays: distances 4, 2.5 and 2.5
    // give the second unit. If none is nearer than the starting 10000, the first enemy found is
    // returned instead.
    if (d < bestDistance) {
      bestDistance = d;
      best = unit;
    }
  }
  return best ? best : first;
}

// The first target wins: while one is held, further calls change nothing. Otherwise the distance
// picks the state, so with a range of 1 an enemy at 0.8 is attacked and one at 3 is pursued.
void UnitManager::SetTarget(platform::Ref<UnitManager> wm) {
  if (target || !wm) return;
  target = wm;
  if (CalculateDistance(wm->GetGameObject()->Position()) > attackRange) {
    unitState = UnitActionStates::RUN;
  } else {
    unitState = UnitActionStates::ATTACK;
    attackState = false;
    attackCoroutine = StartRoutine(CheckAttackState());
  }
}

// Wakes two seconds after an attack begins. If ShowDamageObject has not been called by then, it
// looks for an enemy again, which has an effect only when the target is gone, as
// CheckEnemyInSensingArea returns while one is held.
platform::Routine UnitManager::CheckAttackState() {
  co_await platform::WaitSeconds{kCheckAttackSeconds};
  if (!attackState) CheckEnemyInSensingArea();
}

void UnitManager::StopAgent() {
  agent->ResetPath();
  agent->SetVelocity(glm::vec3(0.0f));
}

void UnitManager::SetRotation(const glm::vec3& point) {
  platform::GameObject& self = *GetGameObject();
  const glm::vec3 direction = point - self.Position();
  // Standing exactly on the point gives no direction, and normalizing a zero vector would yield an
  // invalid rotation, so the unit keeps its facing.
  if (glm::length(direction) == 0.0f) return;
  // Turning is meant to be eased, but its factor is far past the end of the interpolation: the unit
  // faces the point at once.
  if (!facedDirection || std::memcmp(&*facedDirection, &direction, sizeof direction) != 0) {
    // Reached on the first call and whenever the direction differs in any bit. The byte comparison
    // is strict on purpose: 0.0 and -0.0 count as different, which costs one more calculation but
    // never reuses a wrong rotation.
    facedDirection = direction;
    facedRotation = platform::Rotations::LookRotation(glm::normalize(direction));
  }
  self.SetRotation(facedRotation);
}

float UnitManager::CalculateDistance(const glm::vec3& point) const { return glm::distance(Position(), point); }

void UnitManager::SetMovementDestination(const glm::vec3& destination) {
  if (target) return;
  // A unit off the mesh stands where it is until it senses an enemy, as one with no command does.
  static_cast<void>(agent->SetDestination(destination));
  unitState = UnitActionStates::RUN;
}

void UnitManager::TellAttackingToAlly(const glm::vec3& point) {
  sensed.clear();
  // Reaches half as far again as the unit's own sensing: 15 for the default range of 10.
  GetScene().System<platform::Physics>().OverlapSphere(Position(), sensingRange * 1.5f, sensed, kUnitBodies);
  // Copied first: SetMovementDestination may sense again through the same buffer.
  const std::vector<platform::Collider*> bodies = sensed;
  for (platform::Collider* body : bodies) {
    platform::GameObject* object = body->GetGameObject();
    if (!object || object->Tag() != Tags::UNIT) continue;
    UnitManager* unit = object->GetComponent<UnitManager>();
    if (unit && unit->teamType == teamType) unit->SetMovementDestination(point);
  }
}

void UnitManager::SetDestination(const glm::vec3& point) {
  // Off the mesh the unit stands; its own pursuit moves it once it is back on.
  static_cast<void>(agent->SetDestination(point));
}

glm::vec3 UnitManager::GetAgentDestinationPoint() const { return agent->Destination(); }

void UnitManager::SetTargetDeath(platform::Ref<UnitManager> wm) {
  if (wm && wm->teamType != teamType && wm == target) {
    StopAgent();
    target = nullptr;
    unitState = UnitActionStates::IDLE;
  }
}

bool UnitManager::CheckHealt() {
  if (health > 0) return false;
  unitState = UnitActionStates::DEATH;
  isDeath = true;
  return true;
}

// Showing and hiding both count as a sign that the swing is under way, so either one sets
// attackState and cancels the waiting CheckAttackState. The sound belongs to showing alone.
void UnitManager::ShowDamageObject(bool isShow) {
  if (isShow && sfxManager) sfxManager->Play();
  attackState = true;
  if (attackCoroutine) StopRoutine(attackCoroutine);
  damageObject->SetActive(isShow);
}

void UnitManager::ShowAndCreateArrowObject() {
  if (sfxManager) sfxManager->Play();
  platform::Scene& scene = GetScene();
  platform::GameObject& shot = scene.Instantiate(*arrow, arrowSpawnPoint.Get());
  // Created at the spawn point and then detached, so that the shot does not move along with the
  // archer. The spawn point's rotation is applied after that, as the shot's direction in the
  // world.
  shot.SetParent(nullptr);
  shot.SetRotation(arrowSpawnPoint->Rotation());
  shot.GetComponent<DamageCube>()->unitManager = this;
  shot.GetComponent<Arrow>()->SetTarget(target);
}

// Needs a valid attacker, whose damage is read in every case. Setting isSelected makes the health
// bar appear at the next CheckSelected. Death is not handled here: the next OnUpdate sees health
// at or below 0.
void UnitManager::OnTakeDamage(platform::Ref<UnitManager> wm) {
  isSelected = true;
  if (teamType == TeamTypes::ONE && wm->teamType != TeamTypes::ONE)
    DamageTally::Of(GetScene()).Count(wm->unitType, std::min<std::int64_t>(health, wm->attackDamage));
  // Held inside int32_t: a blow on a unit already below 0 must not wrap round to health again.
  health = static_cast<int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(health) - wm->attackDamage,
                                                         std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
  healthBar->SetHealth(health);
  // Only a unit without a target turns on its attacker; one already fighting keeps its enemy.
  if (!target) {
    SetTarget(wm);
    isTargetAttacking = true;
  }
}

void UnitManager::RequestAnimation(BaseAnimationStates state) {
  // Stored before the call, which takes no argument and so cannot be told the state directly.
  animationManager->nextState = state;
  animationManager->NormalCourotine();
}

glm::vec3 UnitManager::Position() const { return GetGameObject()->Position(); }

// Clip length over state speed: a clip of 1.2 seconds played at speed 2 gives 0.6. A missing
// animator, controller, state or clip gives 0, and so does a speed of 0 or less, which keeps the
// division valid. Callers must therefore expect 0.
float UnitManager::SwingSeconds() const {
  const auto* animator = animationManager ? animationManager->GetComponent<platform::Animator>() : nullptr;
  if (!animator || !animator->controller) return 0.0f;
  const int state = animator->controller->FindState("ATTACK");
  if (state < 0) return 0.0f;
  const platform::AnimatorController::State& attack = animator->controller->States()[static_cast<std::size_t>(state)];
  return attack.clip && attack.speed > 0.0f ? attack.clip->length / attack.speed : 0.0f;
}

void UnitManager::VisitReferences(platform::RefVisitor& visit) {
  visit(allyWarriorsParent)(enemyWarriorsParent)(arrow)(arrowSpawnPoint)(damageObject)(agent)(healthBar);
  visit(sfxManager)(deathWarriors)(animationManager)(target);
}
