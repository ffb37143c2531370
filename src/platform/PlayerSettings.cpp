/*
 * Turns the player's settings into JSON text and back through one table of fields, so a key listed
 * there is both written and read.
 */
#include "platform/PlayerSettings.h"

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
};

}  // namespace

PlayerSettings& PlayerSettings::Current() {
  // Built with the defaults on the first call; callers share the one object by reference, so a
  // change made through it shows everywhere.
  static PlayerSettings current;
  return current;
}

std::string PlayerSettings::ToText() const { return WriteFields(*this, kFields).dump(2) + "\n"; }

PlayerSettings PlayerSettings::Parse(const std::string& text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw JsonError("", "expected an object, found " + DescribeJsonType(json));
  PlayerSettings settings;
  ReadFields(json, settings, kFields);
  // The range test is negated so that NaN, which fails both comparisons, is rejected too; 0 and 1
  // themselves pass.
  if (!(settings.volume >= 0.0f && settings.volume <= 1.0f)) throw JsonError("volume", "expected a number from 0 to 1");
  if (settings.frameRateCap != LOW_FRAME_RATE && settings.frameRateCap != HIGH_FRAME_RATE)
    throw JsonError("frameRateCap", "expected 30 or 60");
  return settings;
}

}  // namespace platform
