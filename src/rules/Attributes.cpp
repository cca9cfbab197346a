/*
 * Computes how attributes and the HP and MP factors rise with level, using saturating sums in
 * GrowAttributes.
 */
#include "rules/Attributes.h"

#include "engine/Saturate.h"

#include <algorithm>

namespace ombrekin {

int GrowthStep(int baseAttribute) {
    if (baseAttribute >= 20)
        return 3;
    return baseAttribute >= 18 ? 2 : 1;
}

int LevelMultiplier(int level, bool monster) {
    constexpr int levelsPerBand = 5;
    constexpr std::array monsterBands{2, 3, 4, 6, 7, 8, 9, 10};
    // Bands start at multiples of 5, and from level 35 the last one holds: a hero of level 12 is
    // in band 2, so 4 + 1 = 5.
    const int band = std::clamp<int>(level / levelsPerBand, 0, monsterBands.size() - 1);
    return monsterBands[band] + (monster ? 0 : 1);
}

void GrowAttributes(CharacterData& character) {
    const int levelsGained = engine::SatSub(character.Level, 1);
    for (const auto& [base, grown] : Attributes) {
        const int perLevel = engine::SatAdd(character.BaseGrowth, GrowthStep(character.*base));
        character.*grown = engine::SatAdd(character.*base, engine::SatMul(perLevel, levelsGained));
    }
}

} // namespace ombrekin
