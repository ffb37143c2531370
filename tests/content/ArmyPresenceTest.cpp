#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "BattleGround.h"
#include "battle/ArmyPresence.h"
#include "platform/Collider.h"
#include "platform/Layers.h"
#include "platform/Physics.h"

using testing_support::BattleGround;

namespace {

constexpr platform::LayerMask kUnitBodies = platform::LayerMask{1} << platform::Layers::IGNORE_RAYCAST;

// Whether the sensing query itself finds a body of another side than `team`.
bool QueryFindsEnemyOf(platform::Scene& scene, TeamTypes team, const glm::vec3& center, float radius) {
  std::vector<platform::Collider*> found;
  scene.System<platform::Physics>().OverlapSphere(center, radius, found, kUnitBodies);
  for (platform::Collider* body : found) {
    const UnitManager* unit = body->GetGameObject()->GetComponent<UnitManager>();
    if (unit && unit->teamType != team) return true;
  }
  return false;
}

// The shortcut may only ever say "none" where the query would find none, while the armies move and fall.
TEST(ArmyPresence, NeverDeniesAnEnemyTheSensingQueryWouldFind) {
  BattleGround ground;
  std::mt19937 random(11);
  std::uniform_real_distribution<float> x(-3.0f, 3.0f);
  std::uniform_real_distribution<float> z(-3.0f, 4.0f);
  for (int i = 0; i < 6; ++i) {
    ground.Ally(i % 2 ? UnitTypes::ARCHER : UnitTypes::INFANTRY, x(random) * 0.5f + 1.5f, z(random));
    ground.Enemy(i % 2 ? UnitTypes::CAVALRY : UnitTypes::PIKEMAN, x(random) * 0.5f - 1.5f, z(random));
  }
  ground.Start();
  std::uniform_real_distribution<float> radius(0.2f, 4.0f);
  auto& presence = ground.scene.System<ArmyPresence>();
  int denied = 0;
  int agreed = 0;
  for (int frame = 0; frame < 900; ++frame) {
    ground.Frames(1);
    for (int q = 0; q < 20; ++q) {
      const TeamTypes team = q % 2 ? TeamTypes::ONE : TeamTypes::TWO;
      const glm::vec3 center{x(random) * 3.0f, BattleGround::GROUND, z(random) * 3.0f};
      const float r = radius(random);
      const bool found = QueryFindsEnemyOf(ground.scene, team, center, r);
      const bool may = presence.MayHoldEnemyOf(team, center, r, kUnitBodies);
      ASSERT_TRUE(may || !found) << "frame " << frame << " query " << q;
      denied += may ? 0 : 1;
      agreed += found ? 1 : 0;
    }
  }
  // Both answers came up often enough for the check to mean something.
  EXPECT_GT(denied, 1000);
  EXPECT_GT(agreed, 1000);
}

}  // namespace
