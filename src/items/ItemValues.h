#pragma once

#include "engine/Color.h"
#include "engine/Random.h"

#include <string_view>

namespace ombrekin {

struct ItemData;

/// 0..5; with `best`, the most that the grade can have.
int RollSockets(int grade, bool best, engine::Random& random);
/// With `best`, the grade's full value.
int RollInnateValue(int grade, bool best, engine::Random& random);
/// What an item of that type keeps of a rolled value: armour keeps a small share, the rest all of it.
int InnateValueAs(std::string_view itemType, int rolledValue);
/// The item's value with its seal, merges and efficiency.
int FinalValue(const ItemData& item);
/// The value of an item that is at its limit in everything.
int BestItemValue();

engine::Color32 SealColor(int seal);
/// Green for a value above the worn one, orange for one below.
engine::Color32 ComparisonColor(int value, int wornValue);
/// From white for a trifle to pink for an item near the best there is.
engine::Color32 RankColor(int value);

} // namespace ombrekin
