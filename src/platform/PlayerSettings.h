// The player's choices that outlive a scene: sound, frame rate, graphics, what the battle shows and how its
// controls lie.
// The window reads them each frame, so they reach the audio device and the frame pacer without the game knowing
// either.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

// How finely the 3D scene is drawn on a dense screen: always at every device pixel, as finely as the frame rate
// allows, or at the screen's size in points (CSS pixels) to spare the battery. The interface is always sharp.
enum class Graphics { SHARP, BALANCED, BATTERY };

struct PlayerSettings {
  static constexpr int LOW_FRAME_RATE = 30;
  static constexpr int HIGH_FRAME_RATE = 60;

  float volume = 1.0f;  // 0..1, over every sound
  bool muted = false;
  bool damageNumbers = true;
  int frameRateCap = HIGH_FRAME_RATE;  // LOW_FRAME_RATE or HIGH_FRAME_RATE
  bool colourBlindSides = false;
  bool leftHanded = false;         // the battle controls mirrored on a screen wider than tall
  bool askUnspentRedGold = true;   // whether Start Battle asks when much of the red gold is left
  bool placementHintSeen = false;  // the first-time hint of the game zone is done with once a unit stands
  Graphics graphics = Graphics::BALANCED;

  // The names the file and the settings panel use, in the order of the enumeration.
  static constexpr std::array<std::string_view, 3> GRAPHICS_NAMES = {"Sharp", "Balanced", "Battery"};
  static std::string_view GraphicsName(Graphics graphics);

  bool operator==(const PlayerSettings&) const = default;

  // The one set the running game uses (on the thread that runs it); scenes come and go, it stays.
  static PlayerSettings& Current();

  // One JSON object, keys in the order of the fields.
  std::string ToText() const;
  // Throws JsonError naming the key at fault; keys left out keep their defaults, so older files still read.
  static PlayerSettings Parse(const std::string& text);
};

}  // namespace platform
