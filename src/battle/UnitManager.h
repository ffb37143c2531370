// A unit on the board: its statistics, its behaviour state machine (sense, pursue, attack, die),
// its strikes and shots, and the hits it takes.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "battle/UnitActionStates.h"
#include "core/RaceTypes.h"
#include "core/TeamTypes.h"
#include "core/UnitTypes.h"
#include "core/UnitUpgrade.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace platform {
class Collider;
class NavigationAgent;
class SoundSource;
}  // namespace platform
class BaseAnimationManager;
class HealthBar;
enum class BaseAnimationStates : int;

class UnitManager final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> allyWarriorsParent;
  platform::Ref<platform::GameObject> enemyWarriorsParent;
  TeamTypes teamType = TeamTypes::ONE;
  RaceTypes raceType = RaceTypes::ELF;
  UnitTypes unitType = UnitTypes::ARCHER;
  platform::Ref<platform::GameObject> arrow;
  platform::Ref<platform::GameObject> arrowSpawnPoint;
  platform::Ref<platform::GameObject> damageObject;
  int attackDamage = 5;
  float attackSpeed = 1.0f;
  float movementSpeed = 5.0f;  // hundredths of the agent's speed
  // One swing or shot at attack speed 1, as the unit's attack animation plays it: a blow lands once each play-through,
  // so the seconds between blows are this over the attack speed. 0 without an attack animation.
  float SwingSeconds() const;
  float attackRange = 1.0f;
  float sensingRange = 10.0f;
  float releaseRange = 15.0f;
  platform::Ref<platform::NavigationAgent> agent;
  bool isTargetAttacking = false;
  int health = 100;
  platform::Ref<HealthBar> healthBar;
  platform::Ref<platform::SoundSource> sfxManager;
  platform::Ref<platform::GameObject> deathWarriors;
  platform::Ref<BaseAnimationManager> animationManager;
  UnitActionStates unitState = UnitActionStates::IDLE;
  bool isSelected = false;
  bool isDeath = false;
  platform::Ref<UnitManager> target;
  platform::RoutineHandle attackCoroutine;
  bool attackState = false;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void SetUpgrade(const VoGameData::UnitUpgrade& upgrade);
  // Kept as named; nothing in the game calls it yet.
  void OnSelect() { isSelected = true; }
  // Kept as named; nothing in the game calls it yet.
  void UnSelect() { isSelected = false; }
  void CheckSelected();

  void UpdateIdle(float deltaTime);
  void UpdateRun(float deltaTime);
  void UpdateExplore(float deltaTime);
  void UpdateAttack(float deltaTime);
  void UpdateDeath(float deltaTime);
  void CheckEnemyInSensingArea();
  void SetTarget(platform::Ref<UnitManager> wm);
  platform::Routine CheckAttackState();
  void StopAgent();
  void SetRotation(const glm::vec3& point);
  float CalculateDistance(const glm::vec3& point) const;
  void SetMovementDestination(const glm::vec3& destination);
  // Kept as named; nothing in the game calls it yet.
  void TellAttackingToAlly(const glm::vec3& point);
  void SetDestination(const glm::vec3& point);
  // Kept as named; nothing in the game calls it yet.
  glm::vec3 GetAgentDestinationPoint() const;
  // Kept as named; nothing in the game calls it yet.
  void ResetTarget() { target = nullptr; }
  // Kept as named; nothing in the game calls it yet.
  void SetTargetDeath(platform::Ref<UnitManager> wm);
  // Kept as named; nothing in the game calls it yet.
  bool CheckHealt();

  void ShowDamageObject(bool isShow);
  void ShowAndCreateArrowObject();
  void OnTakeDamage(platform::Ref<UnitManager> wm);

  void VisitReferences(platform::RefVisitor& visit) override;

 private:
  void RequestAnimation(BaseAnimationStates state);
  glm::vec3 Position() const;
  // Units of other sides whose bodies reach into the sphere, nearest first by the rule of the
  // first smallest distance; none when there is nobody.
  UnitManager* NearestEnemyInSphere(float radius);

  std::vector<platform::Collider*> sensed;  // scratch space of the sensing queries, kept to spare allocations
  // The last way faced and the rotation that faces it: a unit striking a foe that stands still faces the same way
  // frame after frame.
  std::optional<glm::vec3> facedDirection;
  glm::quat facedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
