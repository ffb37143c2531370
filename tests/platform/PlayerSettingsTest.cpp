// The settings' text: what it writes reads back the same, and every fault names its key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/Json.h"
#include "platform/PlayerSettings.h"

namespace {

using platform::PlayerSettings;

// Runs once with the defaults and once with changed values, comparing whole settings objects after
// a trip through text.
TEST(PlayerSettingsTest, WrittenSettingsReadBackTheSame) {
  PlayerSettings changed;
  changed.volume = 0.22f;
  changed.muted = true;
  changed.damageNumbers = false;
  changed.frameRateCap = PlayerSettings::LOW_FRAME_RATE;
  changed.colourBlindSides = true;
  changed.leftHanded = true;
  changed.askUnspentRedGold = false;
  changed.placementHintSeen = true;
  changed.graphics = platform::Graphics::BATTERY;
  for (const PlayerSettings& settings : {PlayerSettings{}, changed}) {
    const std::string text = settings.ToText();
    SCOPED_TRACE(text);
    EXPECT_EQ(PlayerSettings::Parse(text), settings);
  }
  // 0.22f is not exactly 0.22 and widens to about 0.2199999988 as a double. The search includes
  // the comma, so the text must hold the short form and nothing after it.
  EXPECT_NE(changed.ToText().find("\"volume\": 0.22,"), std::string::npos) << changed.ToText();
  EXPECT_NE(changed.ToText().find("\"graphics\": \"Battery\""), std::string::npos) << changed.ToText();
  // Keys left out keep their defaults, so a file from before a setting existed still reads.
  EXPECT_EQ(PlayerSettings::Parse("{}"), PlayerSettings{});
  EXPECT_EQ(PlayerSettings::Parse(R"({"muted": true})").muted, true);
}

// The rows cover wrong types, volumes just outside 0 to 1, and frame rates that are not accepted,
// whether whole or fractional.
TEST(PlayerSettingsTest, FaultsNameTheirKey) {
  const struct {
    const char* text;
    const char* keyPath;
  } cases[] = {
      {R"({"volume": "loud"})", "volume"},
      {R"({"volume": -0.1})", "volume"},
      {R"({"volume": 1.01})", "volume"},
      {R"({"muted": 1})", "muted"},
      {R"({"damageNumbers": null})", "damageNumbers"},
      {R"({"frameRateCap": 45})", "frameRateCap"},
      {R"({"frameRateCap": 60.5})", "frameRateCap"},

      {R"({"leftHanded": "yes"})", "leftHanded"},
      {R"({"askUnspentRedGold": 0})", "askUnspentRedGold"},
      {R"({"placementHintSeen": "no"})", "placementHintSeen"},
      {R"({"graphics": "Ultra"})", "graphics"},
      {R"({"graphics": 1})", "graphics"},
      {"[true]", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The call is wrapped in a lambda because the matcher has to run it itself to catch the
    // exception and look at its keyPath.
    EXPECT_THAT([&] { PlayerSettings::Parse(c.text); },
                testing::Throws<platform::JsonError>(testing::Field(&platform::JsonError::keyPath, c.keyPath)));
  }
  // Text that breaks off is a fault of syntax, so the line is checked here instead of a key. The
  // text has a single line, hence 1.
  EXPECT_THAT([&] { PlayerSettings::Parse(R"({"volume": 0.5,)"); },
              testing::Throws<platform::JsonError>(testing::Field(&platform::JsonError::line, 1)));
}

}  // namespace
