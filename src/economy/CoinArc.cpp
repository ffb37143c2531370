/*
 * Each frame measures how far the coin has come along its path and shifts the face sideways by a
 * sine of that fraction, or centres it while there is no target.
 */
#include "economy/CoinArc.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "economy/BlueGold.h"
#include "economy/CanvasPosition.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"

void CoinArc::OnUpdate() {
  if (!coin || !face) return;
  glm::vec2 bend(0.0f);
  if (coin->isThereTarget) {
    const glm::vec2 here(CanvasPosition::Get(*GetGameObject()));
    if (!started) {
      // Kept from the first frame with a target, since the whole path is measured from here.
      start = here;
      started = true;
    }
    const glm::vec2 path = glm::vec2(coin->target) - start;
    const float length = glm::length(path);
    if (length > 0.0f) {
      const float along = std::clamp(glm::dot(here - start, path) / (length * length), 0.0f, 1.0f);
      // To the left of the path, so coins rising to the wallet swing out and drop in.
      const glm::vec2 side = glm::vec2(-path.y, path.x) / length;
      // For a path of (0, 100) the side is (-1, 0), so half way the bend is (-25, 0).
      bend = side * (BEND * length * std::sin(glm::pi<float>() * along));
    }
  }
  const platform::Canvas* canvas = face->GetCanvas();
  const glm::vec2 units = bend / (canvas ? canvas->ScaleFactor() : 1.0f);
  face->offsetMin = units;
  face->offsetMax = units;
}
