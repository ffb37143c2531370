// Bends a coin's flight to the wallet into an arc for the eye: the coin itself flies straight, as its landing is
// counted, and only its face is drawn off the straight line, furthest at half way and back on it at the landing.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/RectTransform.h"

class BlueGold;

class CoinArc final : public platform::Component {
 public:
  // How far the face strays at half way, as a part of the whole flight's length.
  static constexpr float BEND = 0.25f;

  platform::Ref<BlueGold> coin;
  platform::Ref<platform::RectTransform> face;

  void OnUpdate() override;

  void VisitReferences(platform::RefVisitor& visit) override { visit(coin)(face); }

 private:
  bool started = false;
  glm::vec2 start{0.0f};
};
