#include "platform/Layers.h"

#include <array>

namespace platform {

namespace {
constexpr std::array<std::string_view, 4> kNames = {"Default", "Ignore Raycast", "UI", "UiX"};
}

int Layers::NameToLayer(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
  return std::string(kNames[static_cast<std::size_t>(layer)]);
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= LayerMask{1} << layer;
  }
  return mask;
}

}  // namespace platform
