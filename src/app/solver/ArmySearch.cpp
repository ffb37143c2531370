/*
 * Searches for winning armies by fighting drafts first and then generations of mutated copies of
 * the best ones. Each batch passes through Fresh, which drops what is empty, too dear or already
 * fought, and then through Judge, which records the verdicts in the list that the next parents are
 * chosen from. Run repeats this until the budget is spent, new armies stop appearing or the caller
 * asks it to stop. At the end it picks the widest and the cheapest winner from everything fought.
 */
#include "app/solver/ArmySearch.h"

#include <algorithm>

#include "app/solver/ArmyDraft.h"

namespace app::solver {

namespace {

constexpr std::size_t kBeam = 8;
constexpr int kRandomDrafts = 12;
constexpr float kDraftJitters[] = {0.0f, 0.5f, 1.0f};

// Sorts a copy by tile, so the same layout listed in another order gives the same key. A unit of
// type 1 at column 2, row 3 adds "1:2:3;".
std::string KeyOf(Army army) {
  std::sort(army.begin(), army.end(), [](const ArmyEntry& a, const ArmyEntry& b) {
    return std::tie(a.column, a.row, a.unitType) < std::tie(b.column, b.row, b.unitType);
  });
  std::string key;
  for (const ArmyEntry& entry : army)
    key += std::to_string(static_cast<int>(entry.unitType)) + ":" + std::to_string(entry.column) + ":" +
           std::to_string(entry.row) + ";";
  return key;
}

bool WiderMargin(const Found& a, const Found& b) {
  if (a.verdict.Score() != b.verdict.Score()) return a.verdict.Score() > b.verdict.Score();
  return a.verdict.cost < b.verdict.cost;
}

// Between equal costs, the army that keeps more health comes first.
bool Cheaper(const Found& a, const Found& b) {
  if (a.verdict.cost != b.verdict.cost) return a.verdict.cost < b.verdict.cost;
  return a.verdict.allyHealth > b.verdict.allyHealth;
}

}  // namespace

ArmySearch::ArmySearch(const LevelBoard& board, ArmyJudge& judge, std::uint64_t seed)
    : board(board), judge(judge), dice(seed) {}

// Makes one or two changes to a copy of the parent. A change that finds no possible target leaves
// the army as it was, so a child may equal its parent; Fresh then drops it.
Army ArmySearch::Mutate(const Army& parent, bool cheaper) {
  Army army = parent;
  const int changes = 1 + dice.Below(2);
  for (int n = 0; n < changes; ++n) {
    // Gold and open tiles are worked out anew for each change, since the one before may have
    // altered both.
    const int gold = board.budget - LevelBoard::Cost(army);
    const std::vector<Tile> open = board.OpenTiles(army);
    const auto pick = [&] { return static_cast<std::size_t>(dice.Below(static_cast<int>(army.size()))); };
    // The cheaper search draws only from the first three moves: dropping a unit, taking a cheaper
    // kind or stepping to a neighbouring tile. None of them raises the cost.
    const int move = cheaper ? dice.Below(3) : dice.Below(7);
    if (army.empty()) break;
    if (move == 0) {  // drop a unit
      // The last unit stays, since an empty army could neither fight nor be changed further.
      if (army.size() > 1) army.erase(army.begin() + static_cast<std::ptrdiff_t>(pick()));
    } else if (move == 1) {  // another kind, a cheaper one when cheaper is asked for
      ArmyEntry& entry = army[pick()];
      std::vector<UnitTypes> kinds;
      for (const UnitTypes kind : LevelBoard::KINDS) {
        // Only the difference in price has to be covered by the unspent gold: with 1 gold left, a
        // unit of price 3 may become one of price 4 but not of price 5.
        const int change = LevelBoard::Price(kind) - LevelBoard::Price(entry.unitType);
        if (kind != entry.unitType && change <= gold && (!cheaper || change < 0)) kinds.push_back(kind);
      }
      if (!kinds.empty()) entry.unitType = kinds[static_cast<std::size_t>(dice.Below(static_cast<int>(kinds.size())))];
    } else if (move == 2 || move == 3) {  // a step to a neighbouring tile, or anywhere
      ArmyEntry& entry = army[pick()];
      std::vector<Tile> targets;
      for (const Tile& tile : open)
        if (move == 3 || std::abs(tile.column - entry.column) + std::abs(tile.row - entry.row) == 1)
          targets.push_back(tile);
      if (!targets.empty()) {
        const Tile& to = targets[static_cast<std::size_t>(dice.Below(static_cast<int>(targets.size())))];
        entry.column = to.column;
        entry.row = to.row;
      }
    } else if (move == 4) {  // two units change places
      // Only the kinds are exchanged, so tiles and cost stay the same. Both picks may fall on the
      // same unit, and then nothing changes.
      ArmyEntry& a = army[pick()];
      ArmyEntry& b = army[pick()];
      std::swap(a.unitType, b.unitType);
    } else if (move == 5) {  // a unit more, if the purse allows
      std::vector<UnitTypes> kinds;
      for (const UnitTypes kind : LevelBoard::KINDS)
        if (LevelBoard::Price(kind) <= gold) kinds.push_back(kind);
      if (!kinds.empty() && !open.empty()) {
        const Tile& at = open[static_cast<std::size_t>(dice.Below(static_cast<int>(open.size())))];
        army.push_back(
            {kinds[static_cast<std::size_t>(dice.Below(static_cast<int>(kinds.size())))], at.column, at.row});
      }
    } else {  // the whole army a column forward or back
      const int step = dice.Below(2) == 0 ? 1 : -1;
      Army shifted = army;
      for (ArmyEntry& entry : shifted) entry.column += step;
      // Tested against all free tiles and not the open ones, because units may move onto tiles
      // their neighbours leave in the same step. If one unit does not fit, the whole shift is
      // dropped.
      const bool fits = std::all_of(shifted.begin(), shifted.end(), [&](const ArmyEntry& entry) {
        return std::find(board.freeTiles.begin(), board.freeTiles.end(), Tile{entry.column, entry.row}) !=
               board.freeTiles.end();
      });
      if (fits) army = shifted;
    }
  }
  return army;
}

// Compares each army with those already fought and with those accepted earlier in this batch, so
// no battle is spent twice on one layout.
std::vector<Army> ArmySearch::Fresh(const std::vector<Army>& candidates) {
  std::vector<Army> fresh;
  std::vector<std::string> keys;
  for (const Army& army : candidates) {
    if (army.empty() || LevelBoard::Cost(army) > board.budget) continue;
    const std::string key = KeyOf(army);
    if (std::binary_search(seenKeys.begin(), seenKeys.end(), key) ||
        std::find(keys.begin(), keys.end(), key) != keys.end())
      continue;
    keys.push_back(key);
    fresh.push_back(army);
  }
  return fresh;
}

void ArmySearch::Judge(const std::vector<Army>& armies) {
  const std::vector<Verdict> verdicts = judge.Judge(armies);
  for (std::size_t i = 0; i < armies.size(); ++i) {
    seen.push_back({armies[i], verdicts[i]});
    const std::string key = KeyOf(armies[i]);
    // Inserting at the upper bound keeps the keys sorted, which the binary search in Fresh relies
    // on. The positions here therefore do not match those in the list of verdicts.
    seenKeys.insert(std::upper_bound(seenKeys.begin(), seenKeys.end(), key), key);
  }
}

SearchResult ArmySearch::Run(int budget, const std::atomic<bool>* stop) {
  // The judge's counter may already hold earlier battles, so only the growth from here on counts
  // against the budget.
  const long start = judge.Battles();
  const auto spent = [&] { return judge.Battles() - start; };
  const ArmyDraft draft(board);

  std::vector<Army> drafts;
  for (const auto& kinds : draft.Compositions(dice, kRandomDrafts))
    for (const float jitter : kDraftJitters) drafts.push_back(draft.Place(kinds, dice, jitter));
  Judge(Fresh(drafts));
  // Nothing to breed from when no army fits the level.
  if (seen.empty()) return {};

  // Two battles per job, but at least 16: four jobs give 16, twelve give 24.
  const std::size_t generation = std::max<std::size_t>(static_cast<std::size_t>(judge.Jobs()) * 2, 16);
  int stale = 0;
  // The limits are tested between generations only, and the drafts above are fought whatever the
  // budget. Twenty generations in a row without a new army also end the search.
  while (spent() < budget && stale < 20 && !(stop && stop->load())) {
    std::vector<Found> winners;
    for (const Found& found : seen)
      if (found.verdict.Won()) winners.push_back(found);
    // The last third of the budget, once something wins, goes to cheaper winners.
    const bool cheaper = !winners.empty() && spent() * 3 >= static_cast<long>(budget) * 2;
    // With a budget of 3000 the turn to cheaper winners comes once 2000 battles are spent and
    // something has won. The list is a copy, so sorting and cutting it leaves the record of all
    // fights whole.
    std::vector<Found> parents = cheaper ? winners : seen;
    if (cheaper)
      std::sort(parents.begin(), parents.end(), Cheaper);
    else
      std::sort(parents.begin(), parents.end(), WiderMargin);
    parents.resize(std::min(parents.size(), kBeam));

    std::vector<Army> children;
    // The parents take turns, so eight of them share 16 children evenly. There is at least one
    // parent here, since the cheaper branch needs a winner and the other starts from a list that
    // is not empty.
    for (std::size_t i = 0; children.size() < generation && i < generation * 4; ++i)
      children.push_back(Mutate(parents[i % parents.size()].army, cheaper));
    // A little new blood against a beam that has settled on one idea.
    if (!cheaper)
      for (int i = 0; i < 2; ++i)
        children.push_back(draft.Place(draft.RandomComposition(dice, board.budget), dice, 1.0f));
    const std::vector<Army> fresh = Fresh(children);
    stale = fresh.empty() ? stale + 1 : 0;
    if (!fresh.empty()) Judge(fresh);
  }

  SearchResult result;
  result.battles = spent();
  // Both results stay unset when nothing won; on a full tie the army fought earlier is kept.
  for (const Found& found : seen) {
    if (!found.verdict.Won()) continue;
    if (!result.best || WiderMargin(found, *result.best)) result.best = found;
    if (!result.cheapest || Cheaper(found, *result.cheapest)) result.cheapest = found;
  }
  return result;
}

}  // namespace app::solver
