#include "platform/PlayerSettings.h"

#include "platform/Json.h"

namespace platform {

namespace {

template <class T>
void ReadField(const Json& object, const char* key, T& out) {
  const auto found = object.find(key);
  if (found == object.end()) return;
  try {
    ReadValue(*found, out);
  } catch (const JsonError& error) {
    throw error.InField(key);
  }
}

}  // namespace

PlayerSettings& PlayerSettings::Current() {
  static PlayerSettings current;
  return current;
}

std::string PlayerSettings::ToText() const {
  Json json = Json::object();
  json["volume"] = ToJson(volume);  // the shortest form: 0.22, not 0.2199999988
  json["muted"] = muted;
  json["damageNumbers"] = damageNumbers;
  json["frameRateCap"] = frameRateCap;
  json["colourBlindSides"] = colourBlindSides;
  json["leftHanded"] = leftHanded;
  return json.dump(2) + "\n";
}

PlayerSettings PlayerSettings::Parse(const std::string& text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw JsonError("", "expected an object, found " + DescribeJsonType(json));
  PlayerSettings settings;
  ReadField(json, "volume", settings.volume);
  ReadField(json, "muted", settings.muted);
  ReadField(json, "damageNumbers", settings.damageNumbers);
  ReadField(json, "frameRateCap", settings.frameRateCap);
  ReadField(json, "colourBlindSides", settings.colourBlindSides);
  ReadField(json, "leftHanded", settings.leftHanded);
  if (!(settings.volume >= 0.0f && settings.volume <= 1.0f)) throw JsonError("volume", "expected a number from 0 to 1");
  if (settings.frameRateCap != LOW_FRAME_RATE && settings.frameRateCap != HIGH_FRAME_RATE)
    throw JsonError("frameRateCap", "expected 30 or 60");
  return settings;
}

}  // namespace platform
