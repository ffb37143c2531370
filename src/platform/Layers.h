// Named layers of scene objects and the masks that queries filter by.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

using LayerMask = std::uint32_t;

class Layers {
 public:
  static constexpr int DEFAULT = 0;
  static constexpr int IGNORE_RAYCAST = 1;
  static constexpr int UI = 2;
  static constexpr int COUNT = 32;
  static constexpr LayerMask ALL = ~LayerMask{0};
  // What an unlimited ray cast hits: everything except "Ignore Raycast".
  static constexpr LayerMask DEFAULT_RAYCAST = ALL & ~(LayerMask{1} << IGNORE_RAYCAST);

  // Names one of the layers the engine leaves unnamed; the engine's own three keep theirs.
  static void SetName(int layer, std::string_view name);
  // -1 for a name that is no layer.
  static int NameToLayer(std::string_view name);
  // Empty for a layer without a name.
  static std::string LayerToName(int layer);
  // Unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static bool InMask(int layer, LayerMask mask) { return layer >= 0 && layer < COUNT && (mask >> layer) & 1u; }
};

}  // namespace platform
