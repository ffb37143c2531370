#include "platform/PlayerSettings.h"

#include <algorithm>

#include "platform/Json.h"

namespace platform {

namespace {

// In the order of the file; the volume is written in the shortest form: 0.22, not 0.2199999988.
constexpr std::tuple kFields{
    Field{"volume", &PlayerSettings::volume},
    Field{"muted", &PlayerSettings::muted},
    Field{"damageNumbers", &PlayerSettings::damageNumbers},
    Field{"frameRateCap", &PlayerSettings::frameRateCap},
    Field{"colourBlindSides", &PlayerSettings::colourBlindSides},
    Field{"leftHanded", &PlayerSettings::leftHanded},
    Field{"askUnspentRedGold", &PlayerSettings::askUnspentRedGold},
    Field{"placementHintSeen", &PlayerSettings::placementHintSeen},
};

}  // namespace

PlayerSettings& PlayerSettings::Current() {
  // One per thread, as the scene's other engine state: battles searched on worker threads read the defaults, never
  // values the settings panel is changing on the main thread.
  thread_local PlayerSettings current;
  return current;
}

std::string_view PlayerSettings::GraphicsName(Graphics graphics) {
  return GRAPHICS_NAMES.at(static_cast<std::size_t>(graphics));
}

std::string PlayerSettings::ToText() const {
  Json json = WriteFields(*this, kFields);
  // By name, so that the file reads as the settings panel does.
  json["graphics"] = std::string(GraphicsName(graphics));
  return json.dump(2) + "\n";
}

PlayerSettings PlayerSettings::Parse(const std::string& text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw JsonError("", "expected an object, found " + DescribeJsonType(json));
  PlayerSettings settings;
  ReadFields(json, settings, kFields);
  if (!(settings.volume >= 0.0f && settings.volume <= 1.0f)) throw JsonError("volume", "expected a number from 0 to 1");
  if (settings.frameRateCap != LOW_FRAME_RATE && settings.frameRateCap != HIGH_FRAME_RATE)
    throw JsonError("frameRateCap", "expected 30 or 60");
  std::string graphics(GraphicsName(settings.graphics));
  ReadField(json, "graphics", graphics);
  const auto named = std::find(GRAPHICS_NAMES.begin(), GRAPHICS_NAMES.end(), graphics);
  if (named == GRAPHICS_NAMES.end()) throw JsonError("graphics", "expected \"Sharp\", \"Balanced\" or \"Battery\"");
  settings.graphics = static_cast<Graphics>(named - GRAPHICS_NAMES.begin());
  return settings;
}

}  // namespace platform
