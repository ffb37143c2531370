// The interface's picture sorted into small tiles by what laying it over the scene takes: nothing where it is
// clear, one colour with no texel to fetch where every pixel of the tile is the same, its texels where they differ;
// and whether the tile is opaque, so that it can go in before the scene. Neighbouring tiles alike are gathered into
// rectangles, each a draw's quad. A tile drawn anew is laid by its texels until it has stood still for a few frames
// and is sorted again: reading the picture back stalls a graphics card, so it is read once a change has settled,
// not at every frame of a text that keeps changing.
#pragma once

#include <cstdint>
#include <vector>

#include "render/UiDamage.h"

namespace render {

class UiTiles {
 public:
  // In pixels each way: small enough that the clear pixels around texts and shapes cost little, large enough that
  // the rectangles stay few.
  static constexpr int SIZE = 8;

  enum class Kind : std::uint8_t { CLEAR, FLAT, MIXED };
  struct Area {
    PixelRect rect;
    Kind kind = Kind::CLEAR;
    bool opaque = false;
    std::uint32_t texel = 0;  // a flat area's, as the picture holds it: red in the lowest byte

    bool operator==(const Area&) const = default;
  };

  // Frames a tile drawn anew stands still before it is due to be sorted again.
  static constexpr int FRAMES_BEFORE_SORTING = 8;

  // All clear, on a picture of width x height.
  void Resize(int width, int height);
  // `rect` of the picture was cleared to be drawn anew: the tiles wholly inside it are clear, those it cuts are laid
  // by their texels, blended, until they are sorted again.
  void Cleared(const PixelRect& rect);
  // Something was drawn on `rect`: the tiles it touches are laid by their texels until they are sorted again.
  void Drawn(const PixelRect& rect);
  // One frame more since the tiles not yet sorted were drawn.
  void Age();
  // Rectangles that hold every tile that has stood still for FRAMES_BEFORE_SORTING frames and is not sorted yet
  // (they may hold others too, which sorting then does no harm to: the picture is whole).
  std::vector<PixelRect> Due() const;
  // Sorts the tiles `rect` touches again, from `texels`: the picture's rows from the bottom, each `width` texels.
  void Sort(const std::vector<std::uint32_t>& texels, const PixelRect& rect);
  // Every tile that is not clear, in rectangles of tiles of one kind (and one texel, when flat), none overlapping.
  std::vector<Area> Areas() const;

 private:
  struct Tile {
    Kind kind = Kind::CLEAR;
    bool opaque = false;
    std::uint32_t texel = 0;
    int unsorted = 0;  // frames since it was drawn anew, and 1 more; 0 once sorted

    // Alike as far as laying them goes.
    bool LaysLike(const Tile& other) const {
      return kind == other.kind && opaque == other.opaque && texel == other.texel;
    }
  };

  int width = 0, height = 0, columns = 0, rows = 0;
  std::vector<Tile> tiles;
};

}  // namespace render
