/*
 * Turns grades and random rolls into socket counts and item values, and values into colours. A
 * roll is first scaled by grade, then looked up in a table of bands. FinalValue adds seal, merges
 * and efficiency to the innate value, and RankColor judges a result against the same formula run
 * at its limits.
 */
#include "items/ItemValues.h"

#include "core/records/ItemData.h"
#include "engine/Saturate.h"
#include "items/ItemSystem.h"
#include "items/Items.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ombrekin {
namespace {

/// A row applies to what is above its bound and not above that of the row before.
template <typename Result>
struct Band {
    float Above;
    Result Gives;
};

// Takes the first row whose bound is below the value, so the rows must run from the highest bound
// to the lowest. The bound itself is excluded: a quality of exactly 85 gives 3 sockets, not 4.
template <typename Result, std::size_t Count>
Result Lookup(const std::array<Band<Result>, Count>& bands, float value, Result otherwise) {
    const auto band = std::ranges::find_if(bands, [value](const auto& row) { return value > row.Above; });
    return band == bands.end() ? otherwise : band->Gives;
}

constexpr engine::Color32 Pink{255, 100, 255};
constexpr engine::Color32 DarkRed{175, 0, 0};
constexpr engine::Color32 Orange{255, 100, 0};
constexpr engine::Color32 Yellow{255, 255, 0};
constexpr engine::Color32 Green{0, 255, 0};
constexpr engine::Color32 LightBlue{0, 200, 255};

constexpr auto SocketCounts = std::to_array<Band<int>>({{98, 5}, {85, 4}, {70, 3}, {50, 2}, {25, 1}});
constexpr auto InnateShares = std::to_array<Band<double>>({{95, 1}, {85, 0.95}, {70, 0.9}, {50, 0.85}, {25, 0.75}});
constexpr double PoorestShare = 0.7;
constexpr double ArmorShare = 0.16;
constexpr auto RankColors = std::to_array<Band<engine::Color32>>(
    {{0.9F, Pink}, {0.5F, DarkRed}, {0.1F, Orange}, {0.01F, Yellow}, {0.005F, Green}, {0.0025F, LightBlue}});

/// By grade, from grade 1.
constexpr std::array FullValues{10, 20, 40, 80, 160, 320, 640, 1280};
constexpr int PerfectRoll = 100;

/// Only the highest grade gets the whole of its roll.
float Quality(int grade, int roll) {
    // Grade 8 keeps 100% of the roll and grade 1 keeps 65%, so grade 1 can't get past 2 sockets
    // even with a perfect roll.
    return static_cast<float>(60 + 5 * grade) / 100 * static_cast<float>(roll);
}

} // namespace

int RollSockets(int grade, bool best, engine::Random& random) {
    // The roll is drawn even when `best` ignores it, so the random source moves on either way.
    const int roll = random.Range(0, PerfectRoll);
    return Lookup(SocketCounts, Quality(grade, best ? PerfectRoll : roll), 0);
}

int RollInnateValue(int grade, bool best, engine::Random& random) {
    const int roll = random.Range(0, PerfectRoll);
    // A grade outside 1..8 counts as a full value of 1. For grade 3 the full value is 40; a roll
    // of 80 has a quality of 60, which earns a share of 0.85, or 34.
    const int full = grade >= 1 && grade <= std::ssize(FullValues) ? FullValues.at(grade - 1) : 1;
    return best ? full : engine::ToInt(full * Lookup(InnateShares, Quality(grade, roll), PoorestShare));
}

int InnateValueAs(std::string_view itemType, int rolledValue) {
    return IsArmor(itemType) ? engine::ToInt(rolledValue * ArmorShare) : rolledValue;
}

int FinalValue(const ItemData& item) {
    const auto innate = static_cast<float>(item.InnateAttribute);
    // Each step builds on the one before, so their order matters. An innate value of 100 with seal
    // 1 becomes 200, two merges add 40, and an efficiency of 50 adds half of 240, which makes 360.
    float value = innate * static_cast<float>(item.SealData) + innate;
    value += std::trunc(value * 0.1F * static_cast<float>(item.MergeLevel));
    value += std::trunc(value * static_cast<float>(item.Efficiency) / 100);
    return engine::ToInt(value);
}

int BestItemValue() {
    ItemData best;
    best.InnateAttribute = FullValues.back();
    best.MergeLevel = ItemSystem::MaxMerge;
    best.SealData = ItemSystem::MaxSeal;
    best.Efficiency = ItemSystem::MaxEfficiency;
    return FinalValue(best);
}

engine::Color32 SealColor(int seal) {
    constexpr std::array colors{engine::White, Yellow, Pink};
    return seal >= 0 && seal < std::ssize(colors) ? colors.at(seal) : engine::White;
}

engine::Color32 ComparisonColor(int value, int wornValue) {
    if (value == wornValue)
        return engine::White;
    return value > wornValue ? Green : Orange;
}

engine::Color32 RankColor(int value) {
    // The best value is 1280 tripled by the seal, then raised by 150% for merges and doubled by
    // efficiency: 19200. Pink therefore starts above 17280.
    return Lookup(RankColors, static_cast<float>(value) / static_cast<float>(BestItemValue()), engine::White);
}

} // namespace ombrekin
