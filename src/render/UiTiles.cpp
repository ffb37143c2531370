/*
 * Keeps one record for each tile of a picture, saying how that tile may be laid, and gathers like
 * tiles into rectangles. Clearing and drawing overwrite the records, Age counts the frames since,
 * Due reports the tiles that have waited long enough, and Sort reads their pixels and ends the
 * wait. Where a place is cleared and then drawn on, Cleared has to be called before Drawn, or the
 * tiles inside would stay marked clear.
 */
#include "render/UiTiles.h"

#include <algorithm>
#include <cstddef>

namespace render {

namespace {

constexpr std::uint32_t kAlpha = 0xff000000u;

}  // namespace

void UiTiles::Resize(int pictureWidth, int pictureHeight) {
  width = pictureWidth;
  height = pictureHeight;
  // Rounded up, so that a part tile at the edge has a record too: a width of 20 gives 27 / 8 = 3
  // columns, the last one 4 pixels wide.
  columns = (width + SIZE - 1) / SIZE;
  rows = (height + SIZE - 1) / SIZE;
  tiles.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), Tile{});
}

void UiTiles::Sort(const std::vector<std::uint32_t>& texels, const PixelRect& rect) {
  const PixelRect within = rect.Within(width, height);
  if (within.Empty()) return;
  // The ends x1 and y1 lie one past the last pixel, hence the - 1: a rectangle that ends at x = 16
  // stops at column 15 / 8 = 1.
  for (int row = within.y0 / SIZE; row <= (within.y1 - 1) / SIZE; ++row)
    for (int column = within.x0 / SIZE; column <= (within.x1 - 1) / SIZE; ++column) {
      const int x0 = column * SIZE, y0 = row * SIZE;
      const int x1 = std::min(x0 + SIZE, width), y1 = std::min(y0 + SIZE, height);
      const std::uint32_t first =
          texels[static_cast<std::size_t>(y0) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0)];
      bool same = true, opaque = true;
      // The whole tile is read even where the rectangle only cuts it, because its record speaks
      // for all its pixels.
      for (int y = y0; y < y1; ++y) {
        const std::uint32_t* line = &texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        for (int x = x0; x < x1; ++x) {
          same = same && line[x] == first;
          opaque = opaque && (line[x] & kAlpha) == kAlpha;
        }
      }
      Tile& tile = tiles[static_cast<std::size_t>(row * columns + column)];
      // Only a texel of exactly 0 makes a tile clear; one colour with no alpha but other bits set
      // stays FLAT. Each outcome sets `unsorted` to 0, which takes the tile out of Due.
      if (same)
        tile = first == 0 ? Tile{} : Tile{Kind::FLAT, opaque, first, 0};
      else
        tile = Tile{Kind::MIXED, opaque, 0, 0};
    }
}

void UiTiles::Cleared(const PixelRect& rect) {
  const PixelRect within = rect.Within(width, height);
  if (within.Empty()) return;
  for (int row = within.y0 / SIZE; row <= (within.y1 - 1) / SIZE; ++row)
    for (int column = within.x0 / SIZE; column <= (within.x1 - 1) / SIZE; ++column) {
      // Trimmed to the picture, so that an edge tile can count as inside: at a width of 20 the
      // third tile is 16 to 20, and a clear up to 20 covers it.
      const PixelRect tile =
          PixelRect{column * SIZE, row * SIZE, (column + 1) * SIZE, (row + 1) * SIZE}.Within(width, height);
      const bool inside = tile.x0 >= within.x0 && tile.y0 >= within.y0 && tile.x1 <= within.x1 && tile.y1 <= within.y1;
      tiles[static_cast<std::size_t>(row * columns + column)] = inside ? Tile{} : Tile{Kind::MIXED, false, 0, 1};
    }
}

// Starts the count again at 1 even for tiles already waiting, so a tile drawn on at every frame
// does not come due.
void UiTiles::Drawn(const PixelRect& rect) {
  const PixelRect within = rect.Within(width, height);
  if (within.Empty()) return;
  for (int row = within.y0 / SIZE; row <= (within.y1 - 1) / SIZE; ++row)
    for (int column = within.x0 / SIZE; column <= (within.x1 - 1) / SIZE; ++column)
      tiles[static_cast<std::size_t>(row * columns + column)] = Tile{Kind::MIXED, false, 0, 1};
}

void UiTiles::Age() {
  // Eight calls take a tile from 1 to 9, which is past the limit and so due. It stays at 9 until
  // it is sorted or drawn anew, and a sorted tile stays at 0.
  for (Tile& tile : tiles)
    if (tile.unsorted > 0 && tile.unsorted <= FRAMES_BEFORE_SORTING) ++tile.unsorted;
}

std::vector<PixelRect> UiTiles::Due() const {
  std::vector<PixelRect> due;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const int first = column;
      while (column < columns &&
             tiles[static_cast<std::size_t>(row * columns + column)].unsorted > FRAMES_BEFORE_SORTING)
        ++column;
      // The loop's own ++column then skips the tile that ended the run, which is already known not
      // to be due.
      if (column > first)
        UiDamage::Add(due, PixelRect{first * SIZE, row * SIZE, column * SIZE, (row + 1) * SIZE}.Within(width, height));
    }
  return due;
}

std::vector<UiTiles::Area> UiTiles::Areas() const {
  std::vector<Area> areas;
  // The areas that reach the top of the row below, each as the run of tiles it spans: a run just like it in the
  // next row makes it taller.
  std::vector<std::size_t> open, stillOpen;
  for (int row = 0; row < rows; ++row) {
    stillOpen.clear();
    std::size_t next = 0;  // into `open`, which runs from left to right
    // No step here: the inner loop passes at least the tile it began with.
    for (int column = 0; column < columns;) {
      const Tile tile = tiles[static_cast<std::size_t>(row * columns + column)];
      const int first = column;
      while (column < columns && tiles[static_cast<std::size_t>(row * columns + column)].LaysLike(tile)) ++column;
      if (tile.kind == Kind::CLEAR) continue;
      const PixelRect run = PixelRect{first * SIZE, row * SIZE, column * SIZE, (row + 1) * SIZE}.Within(width, height);
      while (next < open.size() && areas[open[next]].rect.x0 < run.x0) ++next;
      Area* below = next < open.size() ? &areas[open[next]] : nullptr;
      // Only a run with the same ends and the same look may extend an area, which keeps it a
      // rectangle: columns 2 to 4 alike in rows 0 and 1 give one area, x 16 to 40 and y 0 to 16.
      if (below && below->rect.x0 == run.x0 && below->rect.x1 == run.x1 && below->kind == tile.kind &&
          below->opaque == tile.opaque && below->texel == tile.texel) {
        below->rect.y1 = run.y1;
        stillOpen.push_back(open[next]);
      } else {
        // This may move the areas in memory, which is why `open` holds indexes and `below` is not
        // used after it.
        areas.push_back({run, tile.kind, tile.opaque, tile.texel});
        stillOpen.push_back(areas.size() - 1);
      }
    }
    // Areas that this row did not extend drop out, so none grows across a gap.
    open.swap(stillOpen);
  }
  return areas;
}

}  // namespace render
