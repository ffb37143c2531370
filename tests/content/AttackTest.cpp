/*
 * Checks how damage passes from one unit to another, in three ways that come closer and closer to
 * a real battle. Some tests hand the attacker's damage collider straight to the victim's
 * TakeDamage, some call the animation events by hand, and others run frames so that swings and
 * arrows make contact by themselves. Each test builds its own BattleGround, where units stay inert
 * until woken, so what a test doesn't wake or call doesn't interfere. Range adds an archer to such
 * a ground, shoots one arrow and follows it.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "BattleGround.h"
#include "battle/BaseAnimationManager.h"
#include "battle/HealthBar.h"
#include "battle/TakeDamage.h"
#include "platform/BoxCollider.h"
#include "platform/Image.h"
#include "platform/Slider.h"

using testing_support::BattleGround;

namespace {

// Units are placed around this z, so the distance between two on the lane is simply the difference
// of their x.
constexpr float kLane = 1.0f;

platform::Collider& DamageBox(const UnitManager& unit) {
  return *unit.damageObject->GetComponent<platform::BoxCollider>();
}

// A touch as the physics reports it: the attacker's damage object meets the victim's body.
void Touch(UnitManager& victim, const UnitManager& attacker) {
  // Calling the handler directly needs no frame and no real overlap, so results can be read on the
  // next line and units may stand far apart.
  victim.GetComponent<TakeDamage>()->OnTriggerBegin(DamageBox(attacker));
}

TEST(Hits, OnlyTheAttackersCurrentTargetIsHurt) {
  BattleGround ground;
  UnitManager& attacker = ground.Ally(UnitTypes::INFANTRY, -2.0f, kLane);
  UnitManager& target = ground.Enemy(UnitTypes::INFANTRY, -1.0f, kLane);
  UnitManager& bystander = ground.Enemy(UnitTypes::INFANTRY, -1.0f, kLane + 0.5f);
  UnitManager& friendly = ground.Ally(UnitTypes::INFANTRY, -1.0f, kLane - 0.5f);
  attacker.target = target;
  const int before = target.health;
  const int friendlyBefore = friendly.health;
  // The target is touched last, so the bystander and the friendly unit are touched while it is
  // still unhurt. All three touches come from the same damage box; only the attacker's target
  // tells them apart.
  for (UnitManager* unit : {&bystander, &friendly, &target}) Touch(*unit, attacker);
  // A tile's collider belongs to no unit. Touching it must cost nothing, which is why the target
  // below has lost exactly one attackDamage.
  target.GetComponent<TakeDamage>()->OnTriggerBegin(*ground.desk.tilePoints[0]->GetComponent<platform::BoxCollider>());

  EXPECT_EQ(target.health, before - attacker.attackDamage);
  EXPECT_EQ(bystander.health, before);
  EXPECT_EQ(friendly.health, friendlyBefore);
  EXPECT_FALSE(bystander.isSelected);
  EXPECT_EQ(bystander.target, nullptr);
}

TEST(Hits, AVictimWithoutTargetTurnsOnItsAttackerWhateverTheDistance) {
  struct Case {
    float distance;
    UnitActionStates expected;
  };
  // The victim stands at x -2.2, 5 and 27. Only the nearest may strike back at once; the other two
  // must run to the attacker first.
  for (const Case& c :
       {Case{0.8f, UnitActionStates::ATTACK}, Case{8.0f, UnitActionStates::RUN}, Case{30.0f, UnitActionStates::RUN}}) {
    SCOPED_TRACE(c.distance);
    BattleGround ground;
    UnitManager& attacker = ground.Ally(UnitTypes::INFANTRY, -3.0f, kLane);
    UnitManager& victim = ground.Enemy(UnitTypes::INFANTRY, -3.0f + c.distance, kLane);
    attacker.target = victim;
    Touch(victim, attacker);
    EXPECT_EQ(victim.target, &attacker);
    EXPECT_TRUE(victim.isTargetAttacking);
    EXPECT_EQ(victim.unitState, c.expected);
    // One running step is where a distant target could be dropped, so the target is checked again
    // after it.
    victim.UpdateRun(BattleGround::FRAME);
    EXPECT_EQ(victim.target, &attacker) << "never given up for distance";
  }

  BattleGround ground;
  UnitManager& attacker = ground.Ally(UnitTypes::INFANTRY, -3.0f, kLane);
  UnitManager& victim = ground.Enemy(UnitTypes::INFANTRY, -2.0f, kLane);
  UnitManager& ownTarget = ground.Ally(UnitTypes::ARCHER, 2.0f, kLane);
  // Set before the touch, because the touch makes an attacker the target only of a victim that has
  // none.
  victim.target = ownTarget;
  attacker.target = victim;
  Touch(victim, attacker);
  EXPECT_EQ(victim.target, &ownTarget) << "a victim with a target keeps it";
  EXPECT_FALSE(victim.isTargetAttacking);
}

TEST(Hits, TheFirstHitShowsTheBarAndHealthMayFallBelowZero) {
  BattleGround ground;
  UnitManager& attacker = ground.Ally(UnitTypes::INFANTRY, -3.0f, kLane);
  UnitManager& victim = ground.Enemy(UnitTypes::INFANTRY, 3.0f, kLane);
  const platform::GameObject& body = *victim.GetGameObject();
  const platform::GameObject& bar = *victim.healthBar->GetGameObject();
  // Waking the victim and running two frames shows that the bar stays hidden in a living, unhurt
  // unit, not just in an inert one.
  BattleGround::Wake(victim);
  ground.Frames(2);
  EXPECT_FALSE(bar.ActiveSelf());

  attacker.target = victim;
  attacker.attackDamage = 7;
  // Chosen so that the second hit overshoots: 12 - 7 = 5, then 5 - 7 = -2. Health is not clamped,
  // but the slider stops at its minimum.
  victim.health = 12;
  Touch(victim, attacker);
  ground.Frames(1);
  EXPECT_TRUE(bar.ActiveSelf());

  Touch(victim, attacker);
  EXPECT_EQ(victim.health, -2);
  const platform::Slider& slider = *victim.healthBar->slider;
  EXPECT_FLOAT_EQ(slider.Value(), slider.MinValue()) << "an empty bar";
  EXPECT_EQ(victim.healthBar->fill->color, victim.healthBar->gradient.Evaluate(0.0f));
  // Death is not handled inside the touch but in the following frame. The body is moved under
  // destroyedUnits, not deleted at once, so the reference taken above is still good.
  ground.Frames(1);
  EXPECT_EQ(body.Parent(), ground.desk.destroyedUnits.Get()) << "dies in its next step";
}

// The whole chain of a swing: the attack animation's event, the strike, the damage object's contact.
TEST(Hits, EveryMeleeSwingHitsItsTargetOnce) {
  BattleGround ground;
  UnitManager& attacker = ground.Ally(UnitTypes::INFANTRY, -2.0f, kLane);
  UnitManager& target = ground.Enemy(UnitTypes::INFANTRY, -1.0f, kLane);
  // Only the attacker is woken. The target neither walks off nor hits back, and the attacker has
  // to find it without the test's help.
  BattleGround::Wake(attacker);
  int swings = 0, hits = 0;
  bool shown = false;
  int health = target.health;
  for (int frame = 0; frame < 240; ++frame) {
    ground.Frames(1);
    const bool nowShown = attacker.damageObject->ActiveSelf();
    // Counts the change from hidden to shown, so a damage object that stays visible for many
    // frames is one swing.
    swings += nowShown && !shown;
    shown = nowShown;
    // Comparing with the last known health finds a hit in the frame it lands. Two hits in one
    // frame would show as a double loss and fail the check on attackDamage.
    if (target.health != health) {
      EXPECT_EQ(health - target.health, attacker.attackDamage) << "frame " << frame;
      ++hits;
      health = target.health;
    }
  }
  EXPECT_GE(swings, 2);
  EXPECT_EQ(hits, swings);
}

TEST(Strikes, AStrikeShowsTheDamageObjectForAMomentAndOnlyForALivingUnit) {
  BattleGround ground;
  UnitManager& unit = ground.Ally(UnitTypes::PIKEMAN, -2.0f, kLane);
  BaseAnimationManager& animation = *unit.animationManager;
  // Started by hand so that the strike has a running check to stop.
  unit.attackCoroutine = unit.StartRoutine(unit.CheckAttackState());

  animation.AttackCourotine();
  EXPECT_TRUE(unit.damageObject->ActiveSelf());
  EXPECT_TRUE(unit.attackState);
  EXPECT_FALSE(ground.scene.Routines().IsRunning(unit.attackCoroutine)) << "a strike stops the check";
  // The two waits bracket the showing time: still visible after 0.25 s, hidden after 0.35 s.
  ground.Seconds(0.25f);
  EXPECT_TRUE(unit.damageObject->ActiveSelf());
  ground.Seconds(0.1f);
  EXPECT_FALSE(unit.damageObject->ActiveSelf());

  unit.health = 0;
  animation.AttackCourotine();
  EXPECT_FALSE(unit.damageObject->ActiveSelf()) << "no strike without health";
}

TEST(Strikes, TheDeathEventDisarmsOnlyALivingUnit) {
  for (int health : {1, 0}) {
    SCOPED_TRACE(health);
    BattleGround ground;
    UnitManager& unit = ground.Ally(UnitTypes::INFANTRY, -2.0f, kLane);
    // Kept as the game object, since the animation component reached through the unit may be gone
    // when the model is asked for it.
    platform::GameObject& model = *unit.animationManager->GetGameObject();
    unit.damageObject->SetActive(true);
    unit.health = health;
    unit.animationManager->OnDeathWarrior();
    ground.Frames(1);
    // With health 1 the event hides the damage object and removes the animation component; with
    // health 0 it leaves both alone.
    EXPECT_EQ(unit.damageObject->ActiveSelf(), health < 1);
    EXPECT_EQ(model.GetComponent<BaseAnimationManager>() == nullptr, health >= 1);
  }
}

// An archer at the west end of the lane facing east, with units to shoot at further along it.
struct Range {
  BattleGround ground;
  // Must stay below ground, because members are initialised in order of declaration and this one
  // is created from it.
  UnitManager& archer = ground.Ally(UnitTypes::ARCHER, -3.0f, kLane);

  UnitManager& Enemy(float x) { return ground.Enemy(UnitTypes::INFANTRY, x, kLane); }
  // Target and rotation are set before the arrow is made. The newest arrow is the last in the
  // list, so back() is the one just shot.
  platform::GameObject& Shoot(UnitManager& at) {
    archer.target = at;
    archer.SetRotation(at.GetGameObject()->Position());
    archer.ShowAndCreateArrowObject();
    return *ground.Arrows().back();
  }
  // Frames until the arrow is gone or the time is up; the easternmost point it reached.
  float Fly(platform::GameObject& arrow, float seconds) {
    // The reference turns false once the arrow is destroyed. The loop tests it before each read of
    // the position, so a destroyed arrow is never touched.
    const platform::Ref<platform::GameObject> watched(arrow);
    float reached = arrow.Position().x;
    for (int frame = 0; frame < static_cast<int>(seconds / BattleGround::FRAME) && watched; ++frame) {
      reached = std::max(reached, arrow.Position().x);
      ground.Frames(1);
    }
    return reached;
  }
};

TEST(Arrows, HurtOnlyTheArchersTargetAndStopAtTheirOwn) {
  Range range;
  UnitManager& bystander = range.Enemy(-1.0f);
  UnitManager& newTarget = range.Enemy(1.0f);
  UnitManager& aimedAt = range.Enemy(3.0f);
  const int full = aimedAt.health;
  platform::GameObject& arrow = range.Shoot(aimedAt);
  // The arrow passes x -1 harmlessly, hurts the new target at 1 and ends at the unit it was aimed
  // at, at 3, which loses nothing.
  range.archer.target = newTarget;  // the archer turned to another enemy while the arrow flies
  const platform::Ref<platform::GameObject> watched(arrow);

  const float reached = range.Fly(arrow, 1.0f);
  EXPECT_FALSE(watched) << "destroyed by touching its own target";
  EXPECT_GT(reached, 1.5f) << "flew on past the bystander and the archer's new target";
  EXPECT_LT(reached, 3.0f);
  EXPECT_EQ(bystander.health, full);
  EXPECT_EQ(newTarget.health, full - range.archer.attackDamage);
  EXPECT_EQ(aimedAt.health, full);
}

TEST(Arrows, AFallenArchersArrowStillHitsWithItsDamage) {
  Range range;
  UnitManager& target = range.Enemy(1.0f);
  const int full = target.health;
  // Read while the archer still lives, because its update with zero health takes it out of the
  // battle before the arrow lands.
  const int damage = range.archer.attackDamage;
  platform::GameObject& arrow = range.Shoot(target);
  range.archer.health = 0;
  range.archer.OnUpdate();
  range.Fly(arrow, 1.0f);

  EXPECT_EQ(target.health, full - damage);
  EXPECT_EQ(target.target, nullptr) << "the archer is gone";
  EXPECT_TRUE(target.isTargetAttacking);
}

TEST(Arrows, AMissIsDestroyedThreeSecondsAfterTheArrowFirstRan) {
  Range range;
  UnitManager& target = range.Enemy(1.0f);
  const int full = target.health;
  const platform::Ref<platform::GameObject> arrow(range.Shoot(target));
  // Moves the target 2.5 sideways after the shot, so the arrow flies through the empty place until
  // its time runs out.
  target.GetGameObject()->SetPosition(target.GetGameObject()->Position() + glm::vec3(0.0f, 0.0f, 2.5f));
  range.ground.Seconds(2.95f);
  EXPECT_TRUE(arrow) << "still flying";
  range.ground.Seconds(0.1f);
  EXPECT_FALSE(arrow);
  EXPECT_EQ(target.health, full);
}

TEST(Arrows, AShotWithoutTargetIsDestroyedAtTheEndOfItsFrame) {
  Range range;
  // Called directly because Shoot would give the archer a target.
  range.archer.ShowAndCreateArrowObject();
  ASSERT_EQ(range.ground.Arrows().size(), 1u);
  range.ground.Frames(1);
  EXPECT_TRUE(range.ground.Arrows().empty());
}

}  // namespace
