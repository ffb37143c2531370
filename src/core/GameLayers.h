// The game's own layer beside the engine's: interface elements on it keep a press from the board below.
#pragma once

class GameLayers {
 public:
  GameLayers() = delete;

  static constexpr int UIX = 3;
  static constexpr char UIX_NAME[] = "UiX";

  // Gives the game's layer its name, for masks by name and for the state dump.
  static void Name();
};
