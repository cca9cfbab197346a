#pragma once

#include "engine/Color.h"
#include "engine/Random.h"

#include <span>
#include <string_view>

namespace ombrekin {

/// What a gem, a shard or a filled socket can be.
struct GemKind {
    std::string_view Name;
    engine::Color32 Tint;
    /// The bonus at an efficiency of 100 %.
    int BaseValue = 0;
    /// The bonus is written after it.
    std::string_view Effect;
};

/// The order decides which monster drops which.
std::span<const GemKind> AllGemKinds();
/// For any other name, a kind that is nameless, white and worth nothing.
const GemKind& GemKindOf(std::string_view name);
bool IsGemKind(std::string_view name);
const GemKind& RandomGemKind(engine::Random& random);

/// The efficiency of a new gem or shard, in percent.
int RollShardEfficiency(engine::Random& random);

} // namespace ombrekin
