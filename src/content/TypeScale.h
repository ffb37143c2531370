// The sizes of every text of the interface, in canvas units of the 1080-unit short side; docs/style.md says where
// each is used.
#pragma once

namespace content {

struct TypeScale {
  static constexpr float DISPLAY = 150.0f;  // the game's name on the menu
  static constexpr float HEADLINE = 88.0f;  // the outcome of a battle
  static constexpr float TITLE = 72.0f;     // a screen's title
  static constexpr float HEADING = 64.0f;   // a level's name, the main buttons' captions, arrows
  static constexpr float LARGE = 56.0f;     // amounts of gold, wide buttons
  static constexpr float BODY = 48.0f;      // buttons, counts, prices
  static constexpr float TEXT = 40.0f;      // running text, rows, small buttons
  static constexpr float CAPTION = 36.0f;   // captions of sliders and panels, credits
  static constexpr float SMALL = 32.0f;     // captions of narrow buttons, diagnostics
};

}  // namespace content
