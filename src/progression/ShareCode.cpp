/*
 * Packs a level and an army into bits, cuts them into five-bit symbols and spells those with
 * ALPHABET, then undoes this for a received text. The bits run version, level kind, level, army,
 * with no marks between fields, so the writing and reading halves must visit tiles in the same
 * order. The level comes before the army because its free tiles set how many bits the army takes.
 * Input that does not fit is refused with a ShareCodeError.
 */
#include "progression/ShareCode.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "core/LevelText.h"
#include "core/UnitKinds.h"
#include "progression/LevelManager.h"

namespace {

constexpr int kSymbolBits = 5;
constexpr int kCheckBits = 10;
constexpr int kCheckSymbols = kCheckBits / kSymbolBits;
// CRC-10 of the symbols' bits: any error within ten neighbouring bits (one symbol, or two neighbours swapped)
// leaves a remainder. The register starts at ones, so zeros put in front of a code are seen too.
constexpr std::uint32_t kCheckPolynomial = 0x233;  // x^10 + x^9 + x^5 + x^4 + x + 1, its top term left out
constexpr std::uint32_t kCheckStart = 0x3ff;

// These numbers are written into codes, so a kind must keep its value; two bits leave 2 and 3,
// which Read refuses as unknown.
enum class LevelKind : std::uint32_t { STORY = 0, RANDOM_BOARD = 1 };
constexpr int kLevelKindBits = 2;
// Holds the number less one, so story levels 1 to 32 fit.
constexpr int kStoryNumberBits = 5;
// A story code without an army takes 5 + 2 + 5 + 20 + 1 = 33 bits: seven symbols and two check
// characters, nine in all.
constexpr int kStoryDigestBits = 20;

class BitWriter {
 public:
  // Highest bit first: Put(5, 3) appends 1, 0, 1. Bits of the value above the count are dropped,
  // so callers must pass values that fit.
  void Put(std::uint32_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) this->bits.push_back((value >> i) & 1u);
  }
  // The bits in whole symbols, the last one filled up with zeros.
  std::vector<int> Symbols() const {
    std::vector<int> symbols;
    for (std::size_t at = 0; at < bits.size(); at += kSymbolBits) {
      int symbol = 0;
      // The six bits 1 0 1 1 0 1 become the symbols 10110 = 22 and 10000 = 16.
      for (std::size_t i = at; i < at + kSymbolBits; ++i) symbol = symbol << 1 | (i < bits.size() ? bits[i] : 0);
      symbols.push_back(symbol);
    }
    return symbols;
  }

 private:
  std::vector<int> bits;
};

class BitReader {
 public:
  explicit BitReader(const std::vector<int>& symbols) {
    for (int symbol : symbols)
      for (int i = kSymbolBits - 1; i >= 0; --i) bits.push_back((symbol >> i) & 1);
  }
  std::uint32_t Take(int count) {
    // Tested before a bit is read, so `at` never passes the end and the subtraction in ExpectEnd
    // can't wrap.
    if (at + static_cast<std::size_t>(count) > bits.size()) throw ShareCodeError("the code ends too soon");
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 1 | static_cast<std::uint32_t>(bits[at++]);
    return value;
  }
  // Only the zeros that fill up the last symbol may follow what was read.
  void ExpectEnd() const {
    // Five or more bits left would be a symbol BitWriter had no need to write. After 33 bits in
    // seven symbols two are left, and both must be zero.
    const bool fill = bits.size() - at < kSymbolBits &&
                      std::all_of(bits.begin() + static_cast<std::ptrdiff_t>(at), bits.end(), [](int b) { return !b; });
    if (!fill) throw ShareCodeError("the code goes on past its end");
  }

 private:
  std::vector<int> bits;
  std::size_t at = 0;
};

std::uint32_t Check(const std::vector<int>& symbols) {
  std::uint32_t crc = kCheckStart;
  for (int symbol : symbols)
    for (int i = kSymbolBits - 1; i >= 0; --i) {
      const std::uint32_t top = (crc >> (kCheckBits - 1)) & 1u;
      crc = (crc << 1) & ((1u << kCheckBits) - 1);
      // From 0x3ff, a 0 bit finds the top bit 1: the shift leaves 0x3fe and the polynomial turns
      // it into 0x1cd. A 1 bit cancels the top bit, and 0x3fe stands.
      if (top ^ ((static_cast<std::uint32_t>(symbol) >> i) & 1u)) crc ^= kCheckPolynomial;
    }
  return crc;
}

// Expects a capital, as Read makes it; gives -1 for a character outside the code, such as U.
int SymbolOf(char c) {
  switch (c) {
    case 'O':
      return 0;
    case 'I':
    case 'L':
      return 1;
    default:
      break;
  }
  const char* found = std::strchr(ShareCode::ALPHABET, c);
  // strchr also finds the closing zero of ALPHABET, so c is tested to keep a zero character from
  // becoming symbol 32.
  return c && found ? static_cast<int>(found - ShareCode::ALPHABET) : -1;
}

std::string Quoted(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x21 || byte > 0x7e) return "a character that is no letter or digit";
  return std::string("'") + c + "'";
}

// What a story level's fight depends on: the board and the red gold. A code made before a level changed is
// refused rather than played on another board.
std::uint32_t StoryDigest(const TableData& level) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  // Eight bytes, lowest first, whatever the value's own type, so the hash does not depend on the
  // machine's byte order.
  const auto mix = [&hash](std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash ^= static_cast<std::uint32_t>((value >> (8 * i)) & 0xff);
      hash *= 16777619u;
    }
  };
  // A change to what is mixed, or to its order, gives story levels new digests, and Read then
  // refuses codes made before.
  mix(level.redGold);
  mix(static_cast<std::int64_t>(level.tableData.size()));
  for (const auto& column : level.tableData) {
    // The size keeps column borders in the hash: two columns of three tiles are fed differently
    // from three columns of two.
    mix(static_cast<std::int64_t>(column->columnData.size()));
    for (const auto& tile : column->columnData) {
      mix(static_cast<std::int64_t>(tile->tileType));
      mix(static_cast<std::int64_t>(tile->teamType));
      mix(static_cast<std::int64_t>(tile->raceType));
      mix(static_cast<std::int64_t>(tile->unitType));
    }
  }
  return hash & ((1u << kStoryDigestBits) - 1);
}

bool IsFreeAllyTile(const TileData& tile) {
  return tile.tileType == TileTypes::NORMAL && tile.teamType == TeamTypes::ONE && tile.unitType == UnitTypes::NONE;
}

struct Place {
  int column, row;
};

// The tiles an army may stand on, column by column, row by row.
std::vector<Place> FreeAllyTiles(const TableData& level) {
  // A tile's index here is its bit in an army's mask, so this order is part of the format.
  std::vector<Place> places;
  for (std::size_t c = 0; c < level.tableData.size(); ++c) {
    const auto& tiles = level.tableData[c]->columnData;
    for (std::size_t r = 0; r < tiles.size(); ++r)
      if (IsFreeAllyTile(*tiles[r])) places.push_back({static_cast<int>(c), static_cast<int>(r)});
  }
  return places;
}

// The slot comes from two bits, 0 to 3, so kUnitKinds needs an entry for each, at the index equal
// to its slot.
const UnitKind& KindInCode(std::uint32_t slot) { return kUnitKinds[slot]; }

// Writes one flag bit, then a bit per free ally tile, then two bits per unit: with 10 free tiles
// and 3 units, 1 + 10 + 6 = 17 bits.
void WriteArmy(BitWriter& out, const TableData& level, const std::vector<ArmyUnit>& army) {
  out.Put(army.empty() ? 0 : 1, 1);
  if (army.empty()) return;
  const std::vector<Place> places = FreeAllyTiles(level);
  // Placing the units by tile makes the code the same whatever order the army is listed in.
  std::vector<const UnitKind*> standing(places.size(), nullptr);
  int price = 0;
  for (const ArmyUnit& unit : army) {
    const auto place = std::find_if(places.begin(), places.end(),
                                    [&unit](const Place& p) { return p.column == unit.column && p.row == unit.row; });
    const UnitKind* kind = UnitKinds::Find(unit.unitType);
    const std::string where = "column " + std::to_string(unit.column) + ", row " + std::to_string(unit.row);
    if (!kind) throw ShareCodeError("the unit at " + where + " is of no kind a player can buy");
    if (place == places.end()) throw ShareCodeError("the unit at " + where + " does not stand on a free ally tile");
    const auto index = static_cast<std::size_t>(place - places.begin());
    if (standing[index]) throw ShareCodeError("two units stand at " + where);
    standing[index] = kind;
    price += kind->price;
  }
  if (price > level.redGold)
    throw ShareCodeError("the army costs " + std::to_string(price) + " red gold, more than the level's " +
                         std::to_string(level.redGold));
  for (const UnitKind* kind : standing) out.Put(kind ? 1 : 0, 1);
  for (const UnitKind* kind : standing)
    if (kind) out.Put(static_cast<std::uint32_t>(kind->slot), 2);
}

// Mirrors WriteArmy and hands the units back in tile order. The level must already have its tiles
// and its redGold.
std::vector<ArmyUnit> ReadArmy(BitReader& in, const TableData& level) {
  std::vector<ArmyUnit> army;
  if (!in.Take(1)) return army;
  const std::vector<Place> places = FreeAllyTiles(level);
  std::vector<bool> standing;
  for (std::size_t i = 0; i < places.size(); ++i) standing.push_back(in.Take(1) != 0);
  int price = 0;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (!standing[i]) continue;
    const UnitKind& kind = KindInCode(in.Take(2));
    army.push_back(ArmyUnit{kind.type, places[i].column, places[i].row});
    price += kind.price;
  }
  // WriteArmy sets the flag for at least one unit, so a set flag with an empty mask is not its
  // work.
  if (army.empty()) throw ShareCodeError("the code's army has no unit");
  if (price > level.redGold)
    throw ShareCodeError("the code's army costs " + std::to_string(price) + " red gold, more than the level's " +
                         std::to_string(level.redGold));
  return army;
}

// A random level's board whole: its obstacles on the inner tiles, which of the enemy side's tiles hold undead, and
// their kinds.
void WriteRandomBoard(BitWriter& out, const TableData& level, const LevelManager& generator) {
  // The size is not in the code: writer and reader both ask the generator, so a new size there
  // would shift the meaning of random codes already made.
  const int columns = generator.RandomLevelColumns();
  const int rows = generator.RandomLevelRows();
  const auto tile = [&level](int c, int r) -> const TileData& {
    return *level.tableData[static_cast<std::size_t>(c)]->columnData[static_cast<std::size_t>(r)];
  };
  // Edge tiles take no bit, as IsRandomBoard allows no obstacle there: a board of 8 by 6 gives 6 x
  // 4 = 24 bits.
  for (int c = 1; c < columns - 1; ++c)
    for (int r = 1; r < rows - 1; ++r) out.Put(tile(c, r).tileType == TileTypes::OBSTACLE ? 1 : 0, 1);
  // Integer division gives the middle column of an odd board to the enemy: of columns 0 to 6, 3 to
  // 6. Obstacles take no bit, since the reader already knows them.
  for (int c = columns / 2; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      if (tile(c, r).tileType == TileTypes::NORMAL) out.Put(tile(c, r).unitType != UnitTypes::NONE ? 1 : 0, 1);
  for (int c = columns / 2; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      if (const UnitKind* kind = UnitKinds::Find(tile(c, r).unitType))
        out.Put(static_cast<std::uint32_t>(kind->slot), 2);
}

std::shared_ptr<TableData> ReadRandomBoard(BitReader& in, const LevelManager& generator) {
  const int columns = generator.RandomLevelColumns();
  const int rows = generator.RandomLevelRows();
  auto level = std::make_shared<TableData>();
  for (int c = 0; c < columns; ++c) {
    auto column = std::make_shared<ColumnData>();
    for (int r = 0; r < rows; ++r) {
      auto tile = std::make_shared<TileData>();
      if (c >= columns / 2) {
        tile->teamType = TeamTypes::TWO;
        tile->raceType = RaceTypes::UNDEAD;
      }
      column->columnData.push_back(std::move(tile));
    }
    level->tableData.push_back(std::move(column));
  }
  const auto tile = [&level](int c, int r) -> TileData& {
    return *level->tableData[static_cast<std::size_t>(c)]->columnData[static_cast<std::size_t>(r)];
  };
  // Obstacles must be in place before the enemy side is read, which takes a bit for normal tiles
  // alone.
  for (int c = 1; c < columns - 1; ++c)
    for (int r = 1; r < rows - 1; ++r)
      if (in.Take(1)) tile(c, r).tileType = TileTypes::OBSTACLE;
  // The tiles are owned by shared pointers in level, so these raw pointers stay valid; they keep
  // the mask's order for the kinds that follow.
  std::vector<TileData*> undead;
  for (int c = columns / 2; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      if (tile(c, r).tileType == TileTypes::NORMAL && in.Take(1)) undead.push_back(&tile(c, r));
  if (undead.empty()) throw ShareCodeError("the code's board has no undead");
  for (TileData* standing : undead) standing->unitType = KindInCode(in.Take(2)).type;
  level->enemyCount = static_cast<std::int32_t>(undead.size());
  // The gold is not in the code, so it is worked out from the finished board; ReadArmy then holds
  // the army to it.
  generator.PriceRandomLevel(*level);
  level->title = "New Random Level";
  return level;
}

}  // namespace

// The generator is kept by reference and must outlive this object.
ShareCode::ShareCode(std::vector<std::shared_ptr<TableData>> storyLevels, const LevelManager& generator)
    : storyLevels(std::move(storyLevels)), generator(generator) {}

// Compares contents by digest, not by id or pointer, so a copy of a story level is found too. The
// first match wins, and 0 means none.
int ShareCode::StoryNumberOf(const TableData& level) const {
  const std::uint32_t digest = StoryDigest(level);
  for (std::size_t i = 0; i < storyLevels.size(); ++i)
    if (StoryDigest(*storyLevels[i]) == digest) return static_cast<int>(i) + 1;
  return 0;
}

// Checks that WriteRandomBoard can carry the board: what that leaves out, such as teams, races and
// edge tiles, must be what ReadRandomBoard fills in.
bool ShareCode::IsRandomBoard(const TableData& level) const {
  const int columns = generator.RandomLevelColumns();
  const int rows = generator.RandomLevelRows();
  if (level.tableData.size() != static_cast<std::size_t>(columns)) return false;
  int undead = 0;
  for (int c = 0; c < columns; ++c) {
    const auto& tiles = level.tableData[static_cast<std::size_t>(c)]->columnData;
    if (tiles.size() != static_cast<std::size_t>(rows)) return false;
    const bool enemySide = c >= columns / 2;
    for (int r = 0; r < rows; ++r) {
      const TileData& tile = *tiles[static_cast<std::size_t>(r)];
      const bool inner = c > 0 && c < columns - 1 && r > 0 && r < rows - 1;
      if (tile.teamType != (enemySide ? TeamTypes::TWO : TeamTypes::ONE)) return false;
      if (tile.raceType != (enemySide ? RaceTypes::UNDEAD : RaceTypes::ELF)) return false;
      if (tile.tileType != TileTypes::NORMAL && !(tile.tileType == TileTypes::OBSTACLE && inner)) return false;
      if (tile.unitType == UnitTypes::NONE) continue;
      if (!enemySide || tile.tileType != TileTypes::NORMAL || !UnitKinds::Find(tile.unitType)) return false;
      ++undead;
    }
  }
  TableData priced;
  // Copies the list of shared columns, so the price is set on a local table and level keeps its
  // own gold.
  priced.tableData = level.tableData;
  generator.PriceRandomLevel(priced);
  // A board with other gold would come back changed, as ReadRandomBoard prices it afresh.
  return undead > 0 && priced.redGold == level.redGold;
}

std::string ShareCode::Write(const TableData& level, const std::vector<ArmyUnit>& army) const {
  BitWriter out;
  out.Put(VERSION, kSymbolBits);
  if (const int number = StoryNumberOf(level)) {
    out.Put(static_cast<std::uint32_t>(LevelKind::STORY), kLevelKindBits);
    out.Put(static_cast<std::uint32_t>(number - 1), kStoryNumberBits);
    out.Put(StoryDigest(level), kStoryDigestBits);
  } else if (IsRandomBoard(level)) {
    out.Put(static_cast<std::uint32_t>(LevelKind::RANDOM_BOARD), kLevelKindBits);
    WriteRandomBoard(out, level, generator);
  } else {
    throw ShareCodeError("the level is neither a story level nor a random level's board");
  }
  WriteArmy(out, level, army);

  std::string body;
  for (int symbol : out.Symbols()) body.push_back(ALPHABET[symbol]);
  std::string code = Seal(body);
  // The limit counts the check characters, so 77 symbols, or 385 bits, are left for the body.
  if (code.size() > MAX_LENGTH) throw ShareCodeError("the army is too large for a code");
  return code;
}

// Stricter than Read: lower case, spaces and look-alikes are refused, as the body must be in
// ALPHABET's own spelling.
std::string ShareCode::Seal(const std::string& body) {
  std::vector<int> symbols;
  for (char c : body) {
    const char* found = c ? std::strchr(ALPHABET, c) : nullptr;
    if (!found) throw ShareCodeError(Quoted(c) + " is not a character of a code");
    symbols.push_back(static_cast<int>(found - ALPHABET));
  }
  const std::uint32_t check = Check(symbols);
  std::string code = body;
  // High symbol first: a check of 0x1cd is 01110 01101, symbols 14 and 13, written as ED.
  for (int i = kCheckSymbols - 1; i >= 0; --i)
    code.push_back(ALPHABET[(check >> (i * kSymbolBits)) & ((1u << kSymbolBits) - 1)]);
  return code;
}

SharedFight ShareCode::Read(const std::string& text) const {
  std::vector<int> symbols;
  std::string canonical;
  for (char c : text) {
    if (c == ' ' || c == '-') continue;
    const int symbol = SymbolOf(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (symbol < 0) throw ShareCodeError(Quoted(c) + " is not a character of a code");
    symbols.push_back(symbol);
    // Respelled so that one code has one level id: o1-l and 011 both become 011.
    canonical.push_back(ALPHABET[symbol]);
  }
  if (symbols.empty()) throw ShareCodeError("the code is empty");
  if (symbols.size() > MAX_LENGTH)
    throw ShareCodeError("the code is longer than " + std::to_string(MAX_LENGTH) + " characters");
  // At least one symbol must stand before the check, which also keeps the iterators below inside
  // the list.
  if (symbols.size() <= kCheckSymbols) throw ShareCodeError("the code is too short");
  const std::vector<int> body(symbols.begin(), symbols.end() - kCheckSymbols);
  std::uint32_t check = 0;
  for (auto it = symbols.end() - kCheckSymbols; it != symbols.end(); ++it)
    check = check << kSymbolBits | static_cast<std::uint32_t>(*it);
  // Tested before the version, so a mistyped first character is not reported as an unknown
  // version.
  if (Check(body) != check) throw ShareCodeError("the check characters do not match");

  BitReader in(body);
  if (const std::uint32_t version = in.Take(kSymbolBits); version != VERSION)
    throw ShareCodeError("unknown version " + std::to_string(version) + " (this game reads version " +
                         std::to_string(VERSION) + ")");
  SharedFight fight;
  const std::uint32_t kind = in.Take(kLevelKindBits);
  if (kind == static_cast<std::uint32_t>(LevelKind::STORY)) {
    const int number = static_cast<int>(in.Take(kStoryNumberBits)) + 1;
    const std::uint32_t digest = in.Take(kStoryDigestBits);
    // Five bits can name levels up to 32, so the number is held against the list before it becomes
    // an index.
    if (number > static_cast<int>(storyLevels.size()))
      throw ShareCodeError("there is no story level " + std::to_string(number));
    const TableData& story = *storyLevels[static_cast<std::size_t>(number - 1)];
    if (StoryDigest(story) != digest)
      throw ShareCodeError("story level " + std::to_string(number) + " has changed since the code was made");
    // A copy with a state of its own: the progress's state of the level is not touched by this fight.
    fight.level = LevelText::Parse(LevelText::Write(story));
    fight.storyLevel = number;
  } else if (kind == static_cast<std::uint32_t>(LevelKind::RANDOM_BOARD)) {
    fight.level = ReadRandomBoard(in, generator);
  } else {
    throw ShareCodeError("unknown kind of level " + std::to_string(kind));
  }
  // Named by its code, so that a retry finds the army last fought on it, and never a level of the progress.
  fight.level->levelState = std::make_shared<LevelState>();
  fight.level->levelState->levelId = SHARED_LEVEL_PREFIX + canonical;
  fight.army = ReadArmy(in, *fight.level);
  // Comes last, once the fields have been taken: surplus symbols are refused even when the check
  // matches.
  in.ExpectEnd();
  return fight;
}

bool ShareCode::IsShared(const TableData& level) {
  return level.levelState->levelId.rfind(SHARED_LEVEL_PREFIX, 0) == 0;
}

std::string ShareCode::Link(const std::string& base, const std::string& code) {
  // Without a '#', find gives npos and substr keeps the whole base.
  return base.substr(0, base.find('#')) + LINK_MARK + code;
}

std::string ShareCode::CodeOf(const std::string& linkOrCode) {
  // The text page#c=ABC gives ABC, and a bare ABC comes back unchanged.
  const std::size_t mark = linkOrCode.find(LINK_MARK);
  return mark == std::string::npos ? linkOrCode : linkOrCode.substr(mark + std::string(LINK_MARK).size());
}
