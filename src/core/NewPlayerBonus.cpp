/*
 * Hands out the new player bonuses one at a time, and tells the player once when none is left.
 * CheckNewBonus asks IsNewPlayer, picks a number, marks it in the account's NewPlayer flags, and
 * gives the item or currency that the Bonuses table lists for it. The flags alone hold the
 * progress, so what is given or left is counted from them.
 */
#include "core/GameSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Random.h"
#include "items/ItemSystem.h"

#include <algorithm>
#include <fmt/format.h>

namespace ombrekin {
namespace {

struct Bonus {
    /// The last of the run of bonus numbers that give this.
    int Last;
    std::string_view Text;
    std::string_view Icon;
    /// Empty when the text names an item.
    std::string_view Currency;
    int Amount = 0;
};

// Entries must stay in rising order of Last for the binary search, and the final one must cover
// NewPlayerBonusCount - 1, as CheckNewBonus uses the result without a null test. For an item, Text
// is also the name passed to GiveItem.
constexpr Bonus Bonuses[] = {
    {0, "250 Iron", "Iron", "Iron", 250},     {3, "Scroll of Experience", "Scroll"},
    {12, "Scroll of Random Skill", "Scroll"}, {13, "250 Wood", "Wood", "Wood", 250},
    {14, "250 Iron", "Iron", "Iron", 250},    {15, "250 Stone", "Stone", "Stone", 250},
    {16, "500 Gold", "Gold", "Gold", 500},    {18, "Barber Token", "Gold", "Barber", 1},
};

const Bonus* FindBonus(int number) {
    // Finds the first entry whose Last is not below the number: 5 gives the entry with 12, and 19
    // gives null.
    const auto* const found = std::ranges::lower_bound(Bonuses, number, {}, &Bonus::Last);
    return number < 0 || found == std::end(Bonuses) ? nullptr : found;
}

/// Bonus 0 is always given first, and is not among them.
std::vector<int> BonusesLeft(const GameData100& account) {
    std::vector<int> left;
    for (int number = 1; number < NewPlayerBonusCount; ++number)
        if (!account.NewPlayer[number])
            left.push_back(number);
    return left;
}

} // namespace

std::string StoryAreaData::GetNewPlayerBonuses(int Bonus) {
    const auto* const found = FindBonus(Bonus);
    return std::string(found ? found->Text : "");
}

// Once bonus 0 is given, Left asks for the number of bonuses remaining instead of a random one of
// them.
int StoryAreaData::GetRandomNewBonus(bool Left) {
    if (!GameState->AccountData->NewPlayer[0])
        return 0;
    const std::vector<int> left = BonusesLeft(*GameState->AccountData);
    return Left || left.empty() ? static_cast<int>(left.size()) : GameState->Random.Pick(left);
}

bool StoryAreaData::IsNewPlayer() {
    GameData100& account = *GameState->AccountData;
    if (!BonusesLeft(account).empty())
        return true;
    // One more element marks that the player has been told.
    if (std::ssize(account.NewPlayer) == NewPlayerBonusCount) {
        account.NewPlayer.push_back(true);
        LastNewBonus();
    }
    return false;
}

void StoryAreaData::LastNewBonus() {
    GameState->UtilSys->GetUIElementByName("LastNewBonus").Show();
}

bool StoryAreaData::CheckNewBonus() {
    // IsNewPlayer runs first, so the closing notice can appear even with a full bag. Without a
    // free slot nothing is marked, and the bonus waits.
    if (!IsNewPlayer() || !GameState->ItemSys->InvSlotsAvail(1))
        return false;
    InitializeDropData();

    GameData100& account = *GameState->AccountData;
    const int number = GetRandomNewBonus(false);
    account.NewPlayer[number] = true;
    const Bonus& bonus = *FindBonus(number);
    if (bonus.Currency.empty())
        GameState->ItemSys->GiveItem(bonus.Text);
    else
        GameState->ItemSys->AddCurrency(bonus.Currency, bonus.Amount);

    // Counted after marking, so the first bonus shows as 1.
    const auto given = NewPlayerBonusCount - std::ssize(BonusesLeft(account));
    const UtilSystem& util = *GameState->UtilSys;
    util.ShowReward(fmt::format("{} Cleared.\nNew Player Bonus!\n{}/{}", account.LevelName, given, NewPlayerBonusCount),
                    bonus.Text, util.GetItemSpriteByName(bonus.Icon));
    return true;
}

} // namespace ombrekin
