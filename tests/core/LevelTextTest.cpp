/*
 * Checks how level text is read and written: a JSON object is parsed into a table of columns and
 * tiles, compared field by field, and written back to be compared as text. Wrap supplies a
 * complete header around given columns, and Board builds whole grids on top of it, so a case
 * spells out little more than the part it is about. Refusals are checked as a thrown
 * LevelTextError whose key path must match, while its message needs only to contain a fragment.
 * The tests share no state and can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LevelCheck.h"
#include "core/LevelText.h"

namespace {

// The header has its keys in the order Write uses and no spaces, so a wrapped text can be compared
// directly with Write's output. The columns go in between the brackets as they are: several must
// already be joined by commas.
std::string Wrap(const std::string& columns) {
  return R"({"title":"T","redGold":500,"blueGold":3,"enemyCount":2,)"
         R"("levelState":{"levelId":"id","isCompleted":false},"tableData":[)" +
         columns + "]}";
}

TEST(TileData, NewTileIsNormalAllyTileWithoutUnit) {
  const TileData tile;
  EXPECT_EQ(tile.tileType, TileTypes::NORMAL);
  EXPECT_EQ(tile.teamType, TeamTypes::ONE);
  EXPECT_EQ(tile.raceType, RaceTypes::ELF);
  EXPECT_EQ(tile.unitType, UnitTypes::NONE);

  // A tile object without keys is the same tile.
  const auto table = LevelText::Parse(R"({"tableData":[{"columnData":[{}]}]})");
  // at() throws on a missing column or tile, so a board read too small fails the test instead of
  // being read past its end.
  const TileData& parsed = *table->tableData.at(0)->columnData.at(0);
  EXPECT_EQ(parsed.tileType, TileTypes::NORMAL);
  EXPECT_EQ(parsed.teamType, TeamTypes::ONE);
  EXPECT_EQ(parsed.raceType, RaceTypes::ELF);
  EXPECT_EQ(parsed.unitType, UnitTypes::NONE);
}

TEST(LevelText, ColumnOfAnAllyTileAndAnEnemyPikeman) {
  // NONE is written as 7, not 0, so even a tile without a unit carries a number of its own. The
  // first tile here holds the same values as a new tile, the second differs from it in team, race
  // and unit.
  const std::string column = R"({"columnData":[{"tileType":0,"teamType":1,"raceType":1,"unitType":7},)"
                             R"({"tileType":0,"teamType":2,"raceType":3,"unitType":4}]})";
  const std::string text = Wrap(column);

  const auto table = LevelText::Parse(text);
  EXPECT_EQ(table->title, "T");
  EXPECT_EQ(table->redGold, 500);
  EXPECT_EQ(table->blueGold, 3);
  EXPECT_EQ(table->enemyCount, 2);
  EXPECT_EQ(table->levelState->levelId, "id");
  EXPECT_FALSE(table->levelState->isCompleted);
  // The sizes are asserted, not merely expected, because the lines after them index into the
  // vectors.
  ASSERT_EQ(table->tableData.size(), 1u);
  const auto& tiles = table->tableData[0]->columnData;
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->tileType, TileTypes::NORMAL);
  EXPECT_EQ(tiles[0]->teamType, TeamTypes::ONE);
  EXPECT_EQ(tiles[0]->raceType, RaceTypes::ELF);
  EXPECT_EQ(tiles[0]->unitType, UnitTypes::NONE);
  EXPECT_EQ(tiles[1]->tileType, TileTypes::NORMAL);
  EXPECT_EQ(tiles[1]->teamType, TeamTypes::TWO);
  EXPECT_EQ(tiles[1]->raceType, RaceTypes::UNDEAD);
  EXPECT_EQ(tiles[1]->unitType, UnitTypes::PIKEMAN);

  // Written back in the same layout, keys in field order.
  EXPECT_EQ(LevelText::Write(*table), text);
}

TEST(LevelText, EveryNamedEnumerationValueIsCarriedAsWritten) {
  // MAGE and HERO, ALL, NATURAL: all kept, none mapped to another.
  const struct {
    // The rows take in both ends of the ranges that reading accepts: 0 to 3 for tile and race
    // types, 0 to 7 for teams and unit types.
    int tileType, teamType, raceType, unitType;
  } tiles[] = {{0, 0, 0, 0}, {1, 3, 1, 3}, {2, 5, 2, 5}, {3, 7, 3, 6}, {3, 7, 3, 7}};
  for (const auto& t : tiles) {
    const std::string column = R"({"columnData":[{"tileType":)" + std::to_string(t.tileType) + R"(,"teamType":)" +
                               std::to_string(t.teamType) + R"(,"raceType":)" + std::to_string(t.raceType) +
                               R"(,"unitType":)" + std::to_string(t.unitType) + "}]}";
    SCOPED_TRACE(column);
    const auto table = LevelText::Parse(Wrap(column));
    const TileData& tile = *table->tableData.at(0)->columnData.at(0);
    EXPECT_EQ(static_cast<int>(tile.tileType), t.tileType);
    EXPECT_EQ(static_cast<int>(tile.teamType), t.teamType);
    EXPECT_EQ(static_cast<int>(tile.raceType), t.raceType);
    EXPECT_EQ(static_cast<int>(tile.unitType), t.unitType);
    // Comparing the text as well catches a value that is read correctly but written as another
    // number or under another key.
    EXPECT_EQ(LevelText::Write(*table), Wrap(column));
  }
}

// Boards of `columns` columns of `tiles` ally tiles each, the tile at (column, row) written as `odd`.
std::string Board(std::size_t columns, std::size_t tiles, std::size_t column = 0, std::size_t row = 0,
                  const std::string& odd = "{}") {
  // A plain tile is written as {} and so relies on the defaults for missing keys. Column and row
  // count from 0: Board(2, 7, 1, 4, odd) puts odd in the fifth tile of the second column.
  std::string text;
  for (std::size_t c = 0; c < columns; ++c) {
    // The comma goes before every column but the first, so zero columns add nothing and the board
    // stays an empty array.
    text += c ? R"(,{"columnData":[)" : R"({"columnData":[)";
    for (std::size_t r = 0; r < tiles; ++r) text += std::string(r ? "," : "") + (c == column && r == row ? odd : "{}");
    text += "]}";
  }
  return Wrap(text);
}

TEST(LevelText, ABoardUpToThirtyTwoColumnsOfThirtyTwoTilesIsRead) {
  // A board of exactly the largest size is still accepted. The plain 32 in the checks below pins
  // the two constants, so changing one of them alone makes this test fail.
  const auto table = LevelText::Parse(Board(LevelCheck::MAX_COLUMNS, LevelCheck::MAX_TILES_PER_COLUMN));
  EXPECT_EQ(table->tableData.size(), 32u);
  EXPECT_EQ(table->tableData.back()->columnData.size(), 32u);
  EXPECT_TRUE(LevelText::Parse(Board(0, 0))->tableData.empty());
}

TEST(LevelText, ALargerBoardUnevenColumnsAndUnnamedTypesAreRefusedWithTheColumnTheRowAndTheValue) {
  std::string uneven = Board(3, 7);
  // rfind finds the last tile together with the bracket that closes its column. Replacing those
  // three characters gives column 2 eight tiles while columns 0 and 1 keep seven.
  uneven.replace(uneven.rfind("{}]"), 3, "{},{}]");  // the last column a tile longer
  const struct {
    std::string text;
    // A board too wide is reported at tableData, a column too long or uneven at that column, and a
    // bad value at the tile's own key.
    const char* keyPath;
    const char* message;
  } cases[] = {
      {Board(33, 7), "tableData",
       "level text, tableData: the board has 33 columns of 7 tiles; a board has at most 32 columns of at most 32 "
       "tiles"},
      {Board(1000, 1), "tableData", "the board has 1000 columns of 1 tiles"},
      {Board(8, 33), "tableData[0].columnData", "column 0 has 33 tiles; a board has at most 32 columns"},
      {uneven, "tableData[2].columnData", "column 2 has 8 tiles, column 0 has 7; every column must hold as many tiles"},
      {Board(2, 7, 1, 4, R"({"unitType":99})"), "tableData[1].columnData[4].unitType",
       "level text, tableData[1].columnData[4].unitType: column 1, row 4: unitType 99 is no unit type (0 to 7)"},
      {Board(2, 7, 0, 6, R"({"unitType":-1})"), "tableData[0].columnData[6].unitType",
       "column 0, row 6: unitType -1 is no unit type"},
      {Board(2, 7, 1, 0, R"({"tileType":4})"), "tableData[1].columnData[0].tileType",
       "column 1, row 0: tileType 4 is no tile type (0 to 3)"},
      {Board(2, 7, 0, 2, R"({"teamType":8})"), "tableData[0].columnData[2].teamType",
       "column 0, row 2: teamType 8 is no team (0 to 7)"},
      {Board(2, 7, 1, 3, R"({"raceType":2147483647})"), "tableData[1].columnData[3].raceType",
       "column 1, row 3: raceType 2147483647 is no race (0 to 3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Throws fails when nothing is thrown or the exception has another type. Since the message is
    // matched by fragment, some cases leave out its opening words.
    EXPECT_THAT([&] { LevelText::Parse(c.text); },
                testing::Throws<LevelTextError>(
                    testing::AllOf(testing::Field(&LevelTextError::keyPath, c.keyPath),
                                   testing::Property(&std::exception::what, testing::HasSubstr(c.message)))));
  }
}

TEST(LevelText, KeysAreMatchedByNameAndMissingOrUnknownKeysChangeNothing) {
  // These four numbers all differ from a new tile's defaults, which are 0, 1, 1 and 7, so a key
  // that went unread would show in the comparison.
  const std::string ordered = Wrap(R"({"columnData":[{"tileType":1,"teamType":2,"raceType":3,"unitType":0}]})");
  const std::string shuffled =
      R"({"tableData":[{"extra":[1,2],"columnData":[{"unitType":0,"raceType":3,"teamType":2,"tileType":1}]}],)"
      R"("levelState":{"isCompleted":false,"levelId":"id"},"enemyCount":2,"blueGold":3,"redGold":500,)"
      R"("unknown":{"deep":[null]},"title":"T"})";
  // One comparison covers three rules: known keys are found in any order, unknown ones are dropped
  // both at the top and inside a column, and Write puts the rest back in its own order.
  EXPECT_EQ(LevelText::Write(*LevelText::Parse(shuffled)), ordered);

  const auto sparse = LevelText::Parse(R"({"blueGold":4})");
  EXPECT_EQ(sparse->title, "");
  EXPECT_EQ(sparse->redGold, 0);
  EXPECT_EQ(sparse->blueGold, 4);
  EXPECT_EQ(sparse->enemyCount, 0);
  // The level state exists even when its key is absent. The assertion stops the test before the
  // next line would follow a null pointer.
  ASSERT_NE(sparse->levelState, nullptr);
  EXPECT_EQ(sparse->levelState->levelId, "");
  EXPECT_TRUE(sparse->tableData.empty());
}

TEST(LevelText, IntegersWrittenAnotherWayAreReadAsTheirValue) {
  const struct {
    // What counts is the value, not the spelling: 7.0 and 1e2 are whole numbers and are accepted.
    // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 is itself too large
    // for an int.
    const char* written;
    int expected;
  } cases[] = {
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"7.0", 7}, {"1e2", 100}, {"-0.0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(LevelText::Parse(std::string(R"({"redGold":)") + c.written + "}")->redGold, c.expected);
  }
}

TEST(LevelText, WrittenRecordReadsBackEqual) {
  TableData table;
  // The quotes and the backslash have to be escaped in JSON, and the bytes C3 A9 form one UTF-8
  // character. The title holds no space, so a space found in the compact text could come only from
  // the layout.
  table.title = "Night\"raid\"\xC3\xA9\\";
  table.redGold = -5;
  table.blueGold = 2147483647;
  table.enemyCount = 9;
  table.levelState->levelId = "last";
  table.levelState->isCompleted = true;
  for (int c = 0; c < 3; ++c) {
    auto column = std::make_shared<ColumnData>();
    for (int t = 0; t < 2; ++t) {
      auto tile = std::make_shared<TileData>();
      tile->tileType = static_cast<TileTypes>(t);
      tile->teamType = static_cast<TeamTypes>(c);
      // c + t runs from 0 to 3, which stays inside the unit types that Parse accepts; a number
      // beyond 7 would make the reading below throw.
      tile->unitType = static_cast<UnitTypes>(c + t);
      column->columnData.push_back(tile);
    }
    table.tableData.push_back(column);
  }
  const std::string compact = LevelText::Write(table);
  EXPECT_EQ(compact.find_first_of(" \n"), std::string::npos);
  EXPECT_EQ(LevelText::Write(*LevelText::Parse(compact)), compact);
  // Whatever layout the second argument gives, reading it back must yield the same record, and so
  // the same compact text.
  EXPECT_EQ(LevelText::Write(*LevelText::Parse(LevelText::Write(table, 2))), compact);
}

TEST(LevelText, FaultsSayWhereTheyAre) {
  const struct {
    // The case with a NUL passes its length, 16, because a string built from the bare literal
    // would end before that byte.
    std::string text;
    // Broken syntax is placed by line and column, both counted from 1. Well-formed text with wrong
    // content has 0 for both and is placed by its key path instead.
    int line;
    // Columns count characters, not bytes: ten characters stand before é, then é, €, the quote and
    // the comma take 11 to 14, so the x is at 15, where bytes would give 18.
    int column;
    const char* keyPath;
    // The tile type 4294967297 is 2^32 + 1 and would become a valid 1 if cut to 32 bits, so the
    // range has to be checked before narrowing.
    const char* fragment;
  } cases[] = {
      {"", 1, 1, "", "unexpected end of input"},
      {"{\"title\": \"x\",\n \"redGold\": 10,\n \"blueGold\": }", 3, 14, "", "unexpected '}'"},
      {"{\"title\":\"\xC3\xA9\xE2\x82\xAC\",x}", 1, 15, "", "invalid literal"},
      {"{\"redGold\":1}\n x", 2, 2, "", "expected end of input"},
      {"{\"redGold\":1e999}", 1, 12, "", "number overflow"},
      {std::string("{\"redGold\":1}\n\0{", 16), 2, 1, "", "unexpected NUL character"},
      {"[]", 0, 0, "", "level text, top value: expected an object, found an array"},
      {"\"level\"", 0, 0, "", "top value: expected an object, found a string"},
      {R"({"tableData":{}})", 0, 0, "tableData", "tableData: expected an array, found an object"},
      {R"({"tableData":[null]})", 0, 0, "tableData[0]", "tableData[0]: expected an object, found null"},
      {R"({"tableData":[[]]})", 0, 0, "tableData[0]", "expected an object, found an array"},
      {R"({"tableData":[{"columnData":7}]})", 0, 0, "tableData[0].columnData", "expected an array, found an integer"},
      {R"({"tableData":[{},{},{"columnData":[{},{},{},{},{},{"unitType":"4"}]}]})", 0, 0,
       "tableData[2].columnData[5].unitType",
       "level text, tableData[2].columnData[5].unitType: expected an integer, found a string"},
      {R"({"tableData":[{"columnData":[{"teamType":true}]}]})", 0, 0, "tableData[0].columnData[0].teamType",
       "expected an integer, found a boolean"},
      {R"({"redGold":2147483648})", 0, 0, "redGold", "2147483648, which is out of range"},
      {R"({"redGold":-2147483649})", 0, 0, "redGold", "-2147483649, which is out of range"},
      {R"({"enemyCount":1e10})", 0, 0, "enemyCount", "out of range"},
      {R"({"blueGold":1.5})", 0, 0, "blueGold", "expected an integer, found 1.5, which has a fraction"},
      {R"({"tableData":[{"columnData":[{"tileType":4294967297}]}]})", 0, 0, "tableData[0].columnData[0].tileType",
       "out of range"},
      {R"({"title":null})", 0, 0, "title", "title: expected a string, found null"},
      {R"({"levelState":{"isCompleted":1}})", 0, 0, "levelState.isCompleted",
       "expected true or false, found an integer"},
      {R"({"levelState":"id"})", 0, 0, "levelState", "expected an object, found a string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A syntax fault also says where it is.
    const std::string where =
        c.line > 0 ? "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ":" : "";
    // The message must name the position only for syntax faults; for the others the fragment alone
    // decides.
    EXPECT_THAT([&] { LevelText::Parse(c.text); },
                testing::Throws<LevelTextError>(testing::AllOf(
                    testing::Field(&LevelTextError::line, c.line), testing::Field(&LevelTextError::column, c.column),
                    testing::Field(&LevelTextError::keyPath, c.keyPath),
                    testing::Property(&std::exception::what,
                                      testing::AllOf(testing::HasSubstr(c.fragment), testing::HasSubstr(where))))));
  }
}

}  // namespace
