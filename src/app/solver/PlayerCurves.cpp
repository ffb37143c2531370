/*
 * Measures how each curve falls with the level by its rank correlation with level order.
 */
#include "app/solver/PlayerCurves.h"

#include <algorithm>

#include "app/solver/RankCorrelation.h"

namespace app::solver {

double PlayerCurves::NewPlayerFall() const {
  // A story shorter than the limit is used whole, which keeps the end iterator in range.
  const std::size_t levels = std::min(newPlayer.size(), static_cast<std::size_t>(NEW_PLAYER_LEVELS));
  return RankCorrelation::WithOrder({newPlayer.begin(), newPlayer.begin() + static_cast<std::ptrdiff_t>(levels)});
}

double PlayerCurves::SteadyPlayerFall() const { return RankCorrelation::WithOrder(steadyPlayer); }

}  // namespace app::solver
