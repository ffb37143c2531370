// The colours of the zone screens' panels, buttons and coins.
#pragma once

#include <glm/vec4.hpp>

namespace content {

struct ScreenColours {
  static constexpr glm::vec4 PANEL{0.10f, 0.11f, 0.15f, 0.88f};
  static constexpr glm::vec4 CARD{0.10f, 0.11f, 0.15f,
                                  1.0f};  // opaque: the unit card's figures read cleanly over the board
  static constexpr glm::vec4 NOTICE{0.10f, 0.10f, 0.10f, 0.85f};  // the warning box
  static constexpr glm::vec4 SELL{0.75f, 0.12f, 0.10f, 0.6f};     // the sign where a drop sells
  static constexpr glm::vec4 SCROLL{0.90f, 0.82f, 0.62f, 0.97f};
  static constexpr glm::vec4 INK{0.22f, 0.15f, 0.08f, 1.0f};
  static constexpr glm::vec4 ROW{0.18f, 0.19f, 0.24f, 0.9f};
  static constexpr glm::vec4 PRIMARY{0.20f, 0.55f, 0.28f, 1.0f};
  static constexpr glm::vec4 UNIT{0.16f, 0.42f, 0.85f, 1.0f};           // the unit buttons and the blacksmith's arrows
  static constexpr glm::vec4 PORTRAIT_BACK{0.80f, 0.87f, 0.93f, 1.0f};  // a pale sky behind the units' portraits
  static constexpr glm::vec4 SECONDARY{0.22f, 0.38f, 0.70f, 1.0f};
  static constexpr glm::vec4 QUIET{0.32f, 0.32f, 0.36f, 0.95f};
  static constexpr glm::vec4 CHALLENGE{0.66f, 0.42f, 0.10f, 1.0f};  // the daily challenge: amber, apart from the rest
  // A button whose press cannot do what it offers: faded grey, still pressed for the warning that says why.
  static constexpr glm::vec4 DISABLED{0.38f, 0.38f, 0.38f, 0.55f};
  static constexpr glm::vec4 DANGER{0.62f, 0.16f, 0.12f, 1.0f};
  static constexpr glm::vec4 GOLD_TEXT{1.0f, 0.86f, 0.35f, 1.0f};
  static constexpr glm::vec4 TITLE{1.0f, 0.96f, 0.86f, 1.0f};
  static constexpr glm::vec4 BLUE_GOLD{0.16f, 0.36f, 0.78f, 0.9f};
  static constexpr glm::vec4 RED_GOLD{0.72f, 0.18f, 0.14f, 0.9f};
  static constexpr glm::vec4 SLIDER_BACK{0.2f, 0.2f, 0.2f, 0.8f};
  static constexpr glm::vec4 SLIDER_FILL{0.85f, 0.75f, 0.35f, 1.0f};
  // The upgrade rows' icons that have no coin colour of their own.
  static constexpr glm::vec4 STEEL{0.80f, 0.84f, 0.90f, 1.0f};
  static constexpr glm::vec4 LEAF{0.55f, 0.85f, 0.45f, 1.0f};
  // The coins beside every amount: blue gold is earned and kept, red gold is a level's budget.
  static constexpr glm::vec4 BLUE_COIN{0.35f, 0.65f, 1.0f, 1.0f};
  static constexpr glm::vec4 RED_COIN{0.95f, 0.35f, 0.25f, 1.0f};
};

}  // namespace content
