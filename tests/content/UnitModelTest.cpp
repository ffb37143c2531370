#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleGround.h"
#include "battle/DamageNumber.h"
#include "core/UnitTypes.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace {

using testing_support::BattleGround;

// Every kind of both sides, standing idle on the board a while: the head stays on the body (a rider's too, whose
// body sits in the saddle), and the health bar stands above the head with the damage numbers clear above it.
TEST(UnitModel, HeadStaysOnTheBodyAndTheHealthBarAboveItWhileTheUnitStandsIdle) {
  for (bool ally : {true, false})
    for (UnitTypes kind : {UnitTypes::INFANTRY, UnitTypes::ARCHER, UnitTypes::PIKEMAN, UnitTypes::CAVALRY}) {
      SCOPED_TRACE(std::string(ally ? "ally " : "enemy ") + std::to_string(static_cast<int>(kind)));
      BattleGround ground;
      UnitManager& unit = ally ? ground.Ally(kind, 0.0f, 3.0f) : ground.Enemy(kind, 0.0f, -3.0f);
      const platform::GameObject& model = *unit.GetGameObject()->Find("Model");
      const platform::GameObject& body = *model.Find("Body");
      const platform::GameObject& head = *model.Find("Head");
      const float seat = kind == UnitTypes::CAVALRY ? body.localPosition.y : 0.0f;
      ground.Seconds(1.3f);  // mid-bob of the idle animation
      EXPECT_NEAR(head.localPosition.y - body.localPosition.y, 1.0f, 0.04f);
      EXPECT_NEAR(body.localPosition.y, seat, 0.04f);
      if (kind == UnitTypes::CAVALRY) {
        EXPECT_GT(seat, 0.5f) << "in the saddle, not on the ground under the horse";
      }
      const float bar = unit.GetGameObject()->Find("HealthBar")->localPosition.y;
      EXPECT_GT(bar, head.localPosition.y + 0.6f) << "above the tip of a hood and the horns of a helmet";
    }
}

// Hits that come fast on one unit, a tall rider's too: each number clear above the health bar, side by side
// without touching, so two nines never read as ninety-nine.
TEST(UnitModel, DamageNumbersStandAboveTheHealthBarAndApartFromEachOther) {
  for (UnitTypes kind : {UnitTypes::INFANTRY, UnitTypes::CAVALRY}) {
    SCOPED_TRACE(static_cast<int>(kind));
    BattleGround ground;
    platform::GameObject& unit = *ground.Ally(kind, 0.0f, 3.0f).GetGameObject();
    for (int hit = 0; hit < 3; ++hit) DamageNumber::Show(unit, 9, {1.0f, 1.0f, 1.0f, 1.0f});
    const platform::GameObject& bar = *unit.Find("HealthBar");
    const float barTop = bar.localPosition.y + bar.GetComponent<platform::Canvas>()->worldSize.y / 2.0f;
    std::vector<const platform::GameObject*> numbers;
    for (const auto& child : unit.Children())
      if (child->name == "DamageNumber") numbers.push_back(child.get());
    ASSERT_EQ(numbers.size(), 3u);
    for (const platform::GameObject* number : numbers) {
      const glm::vec2 size = number->GetComponent<platform::Canvas>()->worldSize;
      EXPECT_GT(number->localPosition.y - size.y / 2.0f, barTop);
      for (const platform::GameObject* other : numbers) {
        if (other != number) {
          EXPECT_GE(std::abs(number->localPosition.x - other->localPosition.x), size.x);
        }
      }
    }
  }
}

}  // namespace
