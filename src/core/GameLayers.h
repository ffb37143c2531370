// The game's own layers beside the engine's: interface elements on "UiX" keep a press from the board below; the
// board's tiles lie on "Tiles", the one layer that placing a unit looks at.
#pragma once

class GameLayers {
 public:
  GameLayers() = delete;

  static constexpr int UIX = 3;
  static constexpr char UIX_NAME[] = "UiX";
  static constexpr int TILES = 4;
  static constexpr char TILES_NAME[] = "Tiles";

  // Gives the game's layers their names, for masks by name and for the state dump.
  static void Name();
};
