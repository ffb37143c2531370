// The game's colours. The two sides are blue and orange, which stay apart for colour-blind players; a high-contrast
// pair is there for those who want the sides further apart.
#pragma once

#include <glm/vec4.hpp>

#include "platform/PlayerSettings.h"

namespace content {

struct Palette {
  static constexpr glm::vec4 ELF{0.16f, 0.42f, 0.85f, 1.0f};
  static constexpr glm::vec4 UNDEAD{0.90f, 0.50f, 0.10f, 1.0f};
  static constexpr glm::vec4 ALLY_TILE{0.62f, 0.74f, 0.86f, 1.0f};
  static constexpr glm::vec4 ENEMY_TILE{0.88f, 0.76f, 0.58f, 1.0f};
  static constexpr glm::vec4 OBSTACLE{0.35f, 0.35f, 0.38f, 1.0f};
  static constexpr glm::vec4 SKIN{0.93f, 0.82f, 0.70f, 1.0f};
  static constexpr glm::vec4 BONE{0.86f, 0.84f, 0.76f, 1.0f};
  static constexpr glm::vec4 WOOD{0.50f, 0.34f, 0.18f, 1.0f};
  static constexpr glm::vec4 STEEL{0.78f, 0.80f, 0.84f, 1.0f};
  static constexpr glm::vec4 HORSE{0.36f, 0.25f, 0.17f, 1.0f};
  static constexpr glm::vec4 HEALTH_BACK{0.10f, 0.10f, 0.10f, 0.8f};

  // The colours that tell the sides apart: units' bodies, their damage numbers and the tiles.
  struct Sides {
    glm::vec4 elf, undead, allyTile, enemyTile;
  };
  static constexpr Sides STANDARD_SIDES{ELF, UNDEAD, ALLY_TILE, ENEMY_TILE};
  // Dark blue against bright yellow: the blue-yellow axis survives red-green colour blindness, and the wide gap in
  // lightness keeps the sides apart where blue and yellow blur too (tritanopia) and in grey. The enemy tiles are a warm
  // grey, so the yellow of the undead and their damage numbers stands out on them.
  static constexpr Sides HIGH_CONTRAST_SIDES{{0.05f, 0.20f, 0.60f, 1.0f},
                                             {0.98f, 0.84f, 0.10f, 1.0f},
                                             {0.42f, 0.52f, 0.78f, 1.0f},
                                             {0.80f, 0.78f, 0.72f, 1.0f}};
  // The pair the player chose; read when the scene is composed.
  static const Sides& CurrentSides() {
    return platform::PlayerSettings::Current().colourBlindSides ? HIGH_CONTRAST_SIDES : STANDARD_SIDES;
  }
};

}  // namespace content
