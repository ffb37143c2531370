// A coin of the collect effect is drawn on an arc while its counted position flies straight to the wallet.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "ScriptedGameTest.h"
#include "app/ObjectPath.h"
#include "economy/BlueGold.h"
#include "economy/CanvasPosition.h"
#include "economy/CoinArc.h"

namespace {

class CoinArcTest : public testing_support::ScriptedGameTest {};

TEST_F(CoinArcTest, TheFaceSwingsOffTheStraightFlightAndLandsOnIt) {
  Play("step\ncollect 1\nstep\n");
  platform::GameObject* coin = app::ObjectPath::Find(session.GetScene(), "Canvas/CoinEffects/BlueGoldCoin");
  ASSERT_NE(coin, nullptr);
  const CoinArc& arc = *coin->GetComponent<CoinArc>();
  const glm::vec2 start(CanvasPosition::Get(*coin));
  const glm::vec2 target(coin->GetComponent<BlueGold>()->target);
  const glm::vec2 path = glm::normalize(target - start);
  float widest = 0.0f;
  while (coin->GetComponent<BlueGold>()->isThereTarget) {
    Play("step\n");
    const glm::vec2 body(CanvasPosition::Get(*coin));
    const glm::vec2 face = arc.face->CanvasRect().Center();
    // The counted position stays on the line; the face strays across it only.
    EXPECT_NEAR(path.x * (body - start).y - path.y * (body - start).x, 0.0f, 1.0f);
    EXPECT_NEAR(glm::dot(face - body, path), 0.0f, 1.0f);
    widest = std::max(widest, glm::length(face - body));
  }
  EXPECT_GT(widest, 0.1f * glm::length(target - start));
  Play("step\n");
  EXPECT_LT(glm::length(arc.face->CanvasRect().Center() - glm::vec2(CanvasPosition::Get(*coin))), 0.5f);
}

}  // namespace
