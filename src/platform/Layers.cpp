/*
 * Translates between layer numbers and names through one table per thread, and builds masks from
 * names. A name set on one thread is unknown to the others, so each thread calls SetName before
 * its lookups.
 */
#include "platform/Layers.h"

#include "platform/Contract.h"

#include <array>

namespace platform {

namespace {

constexpr int ENGINE_LAYERS = 3;

std::array<std::string, Layers::COUNT>& Names() {
  // Each thread names them for the scenes it builds: battles fight side by side on a tool's threads.
  static thread_local std::array<std::string, Layers::COUNT> names = {"Default", "Ignore Raycast", "UI"};
  return names;
}

}  // namespace

void Layers::SetName(int layer, std::string_view name) {
  PLATFORM_EXPECT(layer >= ENGINE_LAYERS && layer < COUNT, "the engine's layers keep their names");
  Names()[static_cast<std::size_t>(layer)] = name;
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= COUNT) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  for (auto name : names) {
    const int layer = NameToLayer(name);
    // Unknown names add no bit; "Default" and "UI" are layers 0 and 2, giving 1 | 4 = 5.
    if (layer >= 0) mask |= LayerMask{1} << layer;
  }
  return mask;
}

}  // namespace platform
