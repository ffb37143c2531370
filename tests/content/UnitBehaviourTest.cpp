/*
 * Checks how a unit decides what to do: sensing an enemy, running to it, attacking, letting go and
 * dying. Units are made disabled, so a test either wakes them and runs whole frames, or leaves
 * them asleep and calls a single step such as UpdateRun or CheckEnemyInSensingArea, which keeps
 * other updates from disturbing the result. A target leads from IDLE to RUN and then to ATTACK,
 * and losing it leads back to IDLE. Several tests count frames exactly, so a change in the order
 * of updates shows up here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleGround.h"
#include "battle/BaseAnimationManager.h"
#include "battle/HealthBar.h"
#include "battle/TakeDamage.h"
#include "battle/UnitBattleStartObserver.h"
#include "platform/CapsuleCollider.h"
#include "platform/NavigationAgent.h"
#include "platform/Physics.h"
#include "platform/PhysicsBody.h"
#include "platform/SoundSource.h"

using testing_support::BattleGround;

namespace {

constexpr float kLane = 1.0f;  // z of the units' lane across the board

// The distance tests against attackRange and releaseRange, each on its own side of the boundary.
TEST(UnitBehaviour, AttackAndReleaseRangesAreStrictBoundaries) {
  enum class Step { RUN, ATTACK, SET_TARGET };
  struct Case {
    const char* what;
    Step step;
    float distance;
    bool hitWhileTargetless;
    UnitActionStates expected;
    bool keepsTarget;
  };
  // Chosen so that the boundary rows are exact: -3 + 2 and -3 + 6 have no rounding in float, so
  // the distance equals the range instead of falling just beside it.
  constexpr float kAttack = 2.0f, kRelease = 6.0f;
  const Case cases[] = {
      {"running, at exactly attack range", Step::RUN, kAttack, false, UnitActionStates::RUN, true},
      {"running, within attack range", Step::RUN, 1.99f, false, UnitActionStates::ATTACK, true},
      {"attacking, at exactly attack range", Step::ATTACK, kAttack, false, UnitActionStates::ATTACK, true},
      {"attacking, beyond attack range", Step::ATTACK, 2.01f, false, UnitActionStates::RUN, true},
      {"targeting at exactly attack range", Step::SET_TARGET, kAttack, false, UnitActionStates::ATTACK, true},
      {"targeting beyond attack range", Step::SET_TARGET, 2.01f, false, UnitActionStates::RUN, true},
      {"running, at exactly release range", Step::RUN, kRelease, false, UnitActionStates::RUN, true},
      {"running, beyond release range", Step::RUN, 6.01f, false, UnitActionStates::IDLE, false},
      {"running beyond release range after a hit", Step::RUN, 6.01f, true, UnitActionStates::RUN, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleGround ground;
    UnitManager& unit = ground.Ally(UnitTypes::INFANTRY, -3.0f, kLane);
    UnitManager& enemy = ground.Enemy(UnitTypes::INFANTRY, -3.0f + c.distance, kLane);
    unit.attackRange = kAttack;
    unit.releaseRange = kRelease;
    // Stands in for a hit taken. In the last row it alone makes the difference: at 6.01 the unit
    // keeps running to its target instead of dropping it.
    unit.isTargetAttacking = c.hitWhileTargetless;
    // Starts as true, so that its clearing on the way into ATTACK can be seen.
    unit.attackState = true;
    // SetTarget chooses the state from the distance by itself. For the other steps the target and
    // state are put in by hand, so one update is tested without the sensing before it.
    if (c.step == Step::SET_TARGET) {
      unit.SetTarget(enemy);
    } else {
      unit.target = enemy;
      unit.unitState = c.step == Step::RUN ? UnitActionStates::RUN : UnitActionStates::ATTACK;
      (c.step == Step::RUN ? unit.UpdateRun(BattleGround::FRAME) : unit.UpdateAttack(BattleGround::FRAME));
    }
    EXPECT_EQ(unit.unitState, c.expected);
    EXPECT_EQ(unit.target == &enemy, c.keepsTarget);
    // Staying in ATTACK is not entering it: the row that attacks at exactly 2.0 keeps attackState
    // and starts no routine.
    const bool enteredAttack = c.step != Step::ATTACK && c.expected == UnitActionStates::ATTACK;
    EXPECT_EQ(!unit.attackState, enteredAttack) << "entering ATTACK clears attackState";
    EXPECT_EQ(ground.scene.Routines().IsRunning(unit.attackCoroutine), enteredAttack);
  }
}

// Pursuit ends within attack range, for the slow kinds too, whether the enemy stands or comes on.
TEST(UnitBehaviour, EveryKindClosesInOnItsEnemyUntilItAttacks) {
  for (UnitTypes kind : {UnitTypes::INFANTRY, UnitTypes::PIKEMAN, UnitTypes::CAVALRY, UnitTypes::ARCHER}) {
    for (bool enemyComesOn : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + (enemyComesOn ? ", enemy coming on" : ", enemy standing"));
      BattleGround ground;
      UnitManager& unit = ground.Ally(kind, -3.0f, kLane);
      // Six units along the board and two aside, about 6.3 away, so the unit has to approach at an
      // angle.
      UnitManager& enemy = ground.Enemy(UnitTypes::INFANTRY, 3.0f, kLane + 2.0f);
      BattleGround::Wake(unit);
      if (enemyComesOn) BattleGround::Wake(enemy);
      // The limit ends the loop for a unit that stops short of its range; the expectation below
      // then reports how far away it stood.
      for (int frame = 0; frame < 600 && unit.unitState != UnitActionStates::ATTACK; ++frame) ground.Frames(1);
      EXPECT_EQ(unit.unitState, UnitActionStates::ATTACK)
          << "stopped " << unit.CalculateDistance(enemy.GetGameObject()->Position()) << " away, attack range "
          << unit.attackRange;
    }
  }
}

// The first frame senses the enemy and starts an attack routine, yet ends in RUN. The second frame
// runs once, finds the enemy within range and enters ATTACK with a routine of its own.
TEST(UnitBehaviour, AnEnemySensedWithinReachIsReachedThroughOneFrameOfRun) {
  BattleGround ground;
  UnitManager& unit = ground.Ally(UnitTypes::INFANTRY, -2.0f, kLane);
  UnitManager& enemy = ground.Enemy(UnitTypes::INFANTRY, -1.0f, kLane);
  ASSERT_LT(unit.CalculateDistance(enemy.GetGameObject()->Position()), unit.attackRange);
  BattleGround::Wake(unit);

  ground.Frames(1);
  EXPECT_EQ(unit.target, &enemy);
  EXPECT_EQ(unit.unitState, UnitActionStates::RUN);
  // Kept because entering ATTACK in the next frame puts a new handle into attackCoroutine, while
  // this routine is still running.
  const platform::RoutineHandle first = unit.attackCoroutine;
  EXPECT_TRUE(ground.scene.Routines().IsRunning(first)) << "the targeting chose ATTACK";

  ground.Frames(1);
  EXPECT_EQ(unit.unitState, UnitActionStates::ATTACK);
  EXPECT_LT(glm::distance(unit.agent->Destination(), enemy.GetGameObject()->Position()), 0.1f)
      << "the frame of RUN aimed the agent at the enemy";
  EXPECT_FALSE(unit.agent->HasPath()) << "stopped on the way into ATTACK";
  EXPECT_FALSE(unit.attackCoroutine == first);
  EXPECT_TRUE(ground.scene.Routines().IsRunning(first));
  EXPECT_TRUE(ground.scene.Routines().IsRunning(unit.attackCoroutine));
}

TEST(UnitBehaviour, WhenItsTargetDiesAUnitStopsThenSensesTheNextEnemy) {
  BattleGround ground;
  UnitManager& unit = ground.Ally(UnitTypes::INFANTRY, -3.0f, kLane);
  UnitManager& first = ground.Enemy(UnitTypes::INFANTRY, 1.0f, kLane);
  UnitManager& second = ground.Enemy(UnitTypes::INFANTRY, 3.0f, kLane);
  BattleGround::Wake(unit);
  ground.Frames(1);
  // Distances are 4 and 6, so the nearer enemy is taken first and the other is left for later.
  ASSERT_EQ(unit.target, &first);

  first.health = 0;
  // An enemy made asleep would not notice that its health is gone; awake, it dies in its own
  // update during the next frame.
  BattleGround::Wake(first);
  ground.Frames(1);
  EXPECT_EQ(unit.unitState, UnitActionStates::RUN) << "its target fell during this frame";
  // The loss and the new choice take separate frames: this one finds the target gone, stops the
  // agent and goes to IDLE, and the next one senses the second enemy.
  ground.Frames(1);
  EXPECT_EQ(unit.unitState, UnitActionStates::IDLE);
  EXPECT_EQ(unit.target, nullptr);
  EXPECT_FALSE(unit.agent->HasPath());
  ground.Frames(1);
  EXPECT_EQ(unit.target, &second);
  EXPECT_EQ(unit.unitState, UnitActionStates::RUN);
}

TEST(UnitBehaviour, SensingTakesTheNearestEnemyWhoseBodyReachesIntoTheSphere) {
  struct Other {
    bool enemy;
    float x;  // along the lane, from the sensing unit at 0
    bool dead = false;
  };
  struct Case {
    const char* what;
    std::vector<Other> others;
    int expected;  // index into others, -1 for none
  };
  // The last two rows bracket the edge: a body centred at 10.2 still reaches into the sphere and
  // one at 10.4 does not, so the body's size counts and not just its centre.
  const Case cases[] = {
      {"the nearest of several", {{true, 4.0f}, {true, 2.0f}, {true, 3.0f}}, 1},
      {"allies are no candidates", {{false, 1.0f}, {true, 5.0f}}, 1},
      {"the fallen are no candidates", {{true, 1.0f, true}, {true, 5.0f}}, 1},
      {"a body reaching in from beyond the range", {{true, 10.2f}}, 0},
      {"a body wholly outside", {{true, 10.4f}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleGround ground;
    UnitManager& unit = ground.Ally(UnitTypes::INFANTRY, 0.0f, kLane);
    std::vector<UnitManager*> others;
    for (const Other& other : c.others) {
      // Made in the order of the table, so that expected can index this list.
      others.push_back(other.enemy ? &ground.Enemy(UnitTypes::INFANTRY, other.x, kLane)
                                   : &ground.Ally(UnitTypes::INFANTRY, other.x, kLane));
      if (other.dead) {
        others.back()->health = 0;
        others.back()->OnUpdate();  // fallen in this very frame: its body is still there
      }
    }
    // Called directly on a sleeping unit, so only the choice of target is tested and nobody moves
    // first.
    unit.CheckEnemyInSensingArea();
    EXPECT_EQ(unit.target.Get(), c.expected < 0 ? nullptr : others[static_cast<std::size_t>(c.expected)]);
  }
}

// Where distances do not decide (a tie, or everyone 10000 or more away), the enemy the sphere query returned
// first wins, whichever was made first.
TEST(UnitBehaviour, SensingFallsBackOnTheOrderOfTheQuery) {
  struct Case {
    const char* what;
    float first, second;  // along the lane, from the sensing unit at 0
    float sensingRange;
  };
  // In the second row 10100 is nearer than 10500, but neither comes below 10000, so distance does
  // not choose between them. The sensing range of 20000 lets the query reach both.
  const Case cases[] = {{"equally near", -2.0f, 2.0f, 10.0f},
                        {"everyone 10000 or more away", 10100.0f, -10500.0f, 20000.0f}};
  for (const Case& c : cases) {
    // Swapping which enemy is made first separates the order of creation from the order of the
    // query.
    for (bool inOrder : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (inOrder ? "" : ", made the other way round"));
      BattleGround ground;
      UnitManager& unit = ground.Ally(UnitTypes::INFANTRY, 0.0f, kLane);
      unit.sensingRange = c.sensingRange;
      UnitManager& made = ground.Enemy(UnitTypes::INFANTRY, inOrder ? c.first : c.second, kLane);
      UnitManager& other = ground.Enemy(UnitTypes::INFANTRY, inOrder ? c.second : c.first, kLane);
      std::vector<platform::Collider*> found;
      // Repeats the query with the unit's own position and range, to learn the order that the
      // sensing will meet.
      ground.scene.System<platform::Physics>().OverlapSphere(unit.GetGameObject()->Position(), c.sensingRange, found);
      UnitManager* firstFound = nullptr;
      for (platform::Collider* body : found) {
        auto* candidate = body->GetGameObject()->GetComponent<UnitManager>();
        // The sphere also covers the sensing unit itself, so hits other than the two enemies are
        // passed over.
        if (!firstFound && (candidate == &made || candidate == &other)) firstFound = candidate;
      }
      unit.CheckEnemyInSensingArea();
      EXPECT_EQ(unit.target.Get(), firstFound);
    }
  }
}

TEST(UnitBehaviour, AFallenUnitLeavesItsArmyAtOnceAndLosesItsFightingPartsAtTheEndOfTheFrame) {
  for (UnitActionStates state : {UnitActionStates::IDLE, UnitActionStates::RUN, UnitActionStates::EXPLORE,
                                 UnitActionStates::ATTACK, UnitActionStates::DEATH}) {
    SCOPED_TRACE(static_cast<int>(state));
    BattleGround ground;
    UnitManager& unit = ground.Enemy(UnitTypes::PIKEMAN, 0.0f, kLane);
    // A second enemy that stays, so the count below can tell one unit leaving from an emptied
    // army.
    ground.Enemy(UnitTypes::PIKEMAN, 2.0f, kLane);
    platform::GameObject& body = *unit.GetGameObject();
    unit.unitState = state;
    unit.isSelected = true;
    unit.healthBar->GetGameObject()->SetActive(true);
    // A health of 1 shows that the state alone is enough to bring death, and -2 that health need
    // not be exactly 0.
    unit.health = state == UnitActionStates::DEATH ? 1 : -2;  // DEATH as a state runs the death step too

    // Called outside a frame, so the immediate effects can be checked while the components due for
    // removal are still attached.
    unit.OnUpdate();
    EXPECT_EQ(unit.unitState, UnitActionStates::DEATH);
    EXPECT_TRUE(unit.isDeath);
    EXPECT_FALSE(unit.isSelected);
    EXPECT_EQ(body.Tag(), "DestroyedUnits");
    EXPECT_EQ(body.Parent(), ground.desk.destroyedUnits.Get());
    EXPECT_EQ(ground.desk.enemyUnits->ChildCount(), 1u) << "left its army at once";
    EXPECT_EQ(body.GetComponent<UnitManager>(), &unit) << "removed only at the end of the frame";
    EXPECT_FALSE(unit.healthBar->GetGameObject()->ActiveSelf());

    // The end of this frame carries out the removals. What is left is what the body still needs to
    // lie there and show its death animation.
    ground.Frames(1);
    EXPECT_EQ(body.GetComponent<platform::CapsuleCollider>(), nullptr);
    EXPECT_EQ(body.GetComponent<platform::PhysicsBody>(), nullptr);
    EXPECT_EQ(body.GetComponent<platform::NavigationAgent>(), nullptr);
    EXPECT_EQ(body.GetComponent<TakeDamage>(), nullptr);
    EXPECT_EQ(body.GetComponent<UnitManager>(), nullptr);
    EXPECT_NE(body.GetComponentInChildren<BaseAnimationManager>(), nullptr);
    EXPECT_NE(body.GetComponentInChildren<HealthBar>(), nullptr);
    EXPECT_NE(body.GetComponent<UnitBattleStartObserver>(), nullptr);
    EXPECT_NE(body.GetComponent<platform::SoundSource>(), nullptr);
    EXPECT_EQ(body.Parent(), ground.desk.destroyedUnits.Get()) << "the body stays";
    EXPECT_EQ(body.GetComponentInChildren<platform::Animator>()->GetInteger("state"),
              static_cast<int>(BaseAnimationStates::DEATH));
  }
}

TEST(UnitBehaviour, TheBattleStartWakesEveryUnit) {
  BattleGround ground;
  std::vector<UnitManager*> units = {&ground.Ally(UnitTypes::ARCHER, -2.0f, kLane),
                                     &ground.Enemy(UnitTypes::CAVALRY, 2.0f, kLane)};
  // Set on one unit only, so the start has to clear this flag as well as enable the component.
  units.back()->isDeath = true;  // the other inert switch
  for (UnitManager* unit : units) ASSERT_FALSE(unit->IsEnabled());
  ground.Start();
  for (UnitManager* unit : units) {
    EXPECT_TRUE(unit->IsEnabled());
    EXPECT_FALSE(unit->isDeath);
  }
}

}  // namespace
