/*
 * Converts the upgrade levels of one unit kind to and from JSON, with one field table for both
 * directions.
 */
#include "core/UnitUpgrade.h"

namespace VoGameData {

namespace {

// In the order of the files.
constexpr std::tuple kFields{
    platform::Field{"attackDamageLevel", &UnitUpgrade::attackDamageLevel},
    platform::Field{"healthLevel", &UnitUpgrade::healthLevel},
    platform::Field{"movementSpeedLevel", &UnitUpgrade::movementSpeedLevel},
    platform::Field{"attackRangeLevel", &UnitUpgrade::attackRangeLevel},
    platform::Field{"attackSpeedLevel", &UnitUpgrade::attackSpeedLevel},
};

}  // namespace

void to_json(platform::Json& json, const UnitUpgrade& upgrade) { json = platform::WriteFields(upgrade, kFields); }

// No range is checked here; ProgressLimits::HoldInRange is what brings the levels between 0 and
// the top level.
void from_json(const platform::Json& json, UnitUpgrade& upgrade) { platform::ReadFields(json, upgrade, kFields); }

}  // namespace VoGameData
