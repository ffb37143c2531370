/*
 * Converts a level's id and completion flag to and from JSON. One field table drives both
 * directions, so a field added there is written and read alike.
 */
#include "core/LevelState.h"

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"levelId", &LevelState::levelId},
    platform::Field{"isCompleted", &LevelState::isCompleted},
};

}  // namespace

void to_json(platform::Json& json, const LevelState& state) { json = platform::WriteFields(state, kFields); }

void from_json(const platform::Json& json, LevelState& state) { platform::ReadFields(json, state, kFields); }
