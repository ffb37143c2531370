// What each enemy kind has taken from the player's units in the battle under way: what the defeat panel names as
// the kind that beat the player. It only counts; no unit reads it, so no battle goes otherwise for it.
#pragma once

#include <cstdint>
#include <optional>

#include "core/UnitKinds.h"
#include "platform/Scene.h"
#include "platform/SceneSystem.h"

class DamageTally final : public platform::SceneSystem {
 public:
  explicit DamageTally(platform::Scene&) {}
  static DamageTally& Of(platform::Scene& scene) { return scene.System<DamageTally>(); }

  void Clear() { taken = {}; }
  // A blow of an enemy unit of the kind that took `health` from one of the player's units.
  void Count(UnitTypes attacker, std::int64_t health);
  std::int64_t Taken(UnitTypes attacker) const;
  // The kind that took the most, the first in the kinds' table on a tie; none when nothing was taken.
  std::optional<UnitTypes> Strongest() const;

 private:
  PerKind<std::int64_t> taken{};
};
