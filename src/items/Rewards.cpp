/*
 * Works out from a quest's reward text what is paid, how it is announced and which picture it
 * gets. ReadPrize tries the skill prefix, then the counted units, then the listed items. No kind
 * is stored with a quest, so a reward with new wording has to fit these tables. PersonalPrize
 * picks one of a few fixed texts and has ReadPrize read that, except for skills.
 */
#include "items/Rewards.h"

#include "engine/Text.h"
#include "items/Items.h"
#include "rules/Table.h"

#include <algorithm>
#include <array>

namespace ombrekin {
namespace {

using Kind = Prize::Kind;

// The space at the end belongs to the prefix, so "Skill: Bash" leaves "Bash".
constexpr std::string_view SkillPrefix = "Skill: ";
constexpr std::string_view NewSkill = "A New Skill";
constexpr std::string_view HeroGold = "200 Gold";
constexpr std::string_view BarberToken = "1 Barber Token";
constexpr std::string_view SocketScroll = "Scroll of Sockets";

/// A reward that is a number and a unit.
struct CountedReward {
    // Begins with the space, so that cutting it from "250 Wood" leaves the bare number "250".
    std::string_view Unit;
    Kind Type;
    // The name that AddCurrency gets, which can differ from the unit: " Barber Token" pays
    // "Barber". Experience needs none.
    std::string_view Name;
};

constexpr auto CountedRewards = std::to_array<CountedReward>({
    {" Wood", Kind::Currency, "Wood"},
    {" Iron", Kind::Currency, "Iron"},
    {" Stone", Kind::Currency, "Stone"},
    {" Gold", Kind::Currency, "Gold"},
    {" Experience", Kind::Experience, ""},
    {" Barber Token", Kind::Currency, "Barber"},
});

constexpr auto ItemRewards =
    std::to_array<std::string_view>({ItemBag, ShardBag, "Scroll of Legendary Seal", "Scroll of Armor Enhance",
                                     "Scroll of Weapon Enhance", SocketScroll});

// Order matters when a text holds two of the words. A skill with "Iron" in its name still gets the
// scroll, because "Skill" is tested first.
struct PictureRule {
    std::string_view Word;
    std::string_view Picture;
};

/// The first rule whose word is in the text holds.
constexpr auto PictureRules = std::to_array<PictureRule>({
    {"Skill", ScrollItem},
    {"Experience", ScrollItem},
    {"Barber", "Gold"},
    {"Wood", "Wood"},
    {"Stone", "Stone"},
    {"Increase Bank Size by 1", BagItem},
    {"Increase Backpack Size by 1", BagItem},
    {"Scroll", ScrollItem},
    {"Bag", BagItem},
    {"Gold", "Gold"},
    {"Iron", "Iron"},
});

} // namespace

Prize ReadPrize(std::string_view rewardText) {
    if (rewardText.starts_with(SkillPrefix))
        return {Kind::Skill, rewardText.substr(SkillPrefix.size())};
    for (const auto& [unit, type, name] : CountedRewards) {
        // If the rest of the text is not a number, the kind is kept and the amount is 0.
        if (engine::Contains(rewardText, unit))
            return {type, name, engine::ParseNumber(engine::ReplaceAll(rewardText, unit, "")).value_or(0)};
    }
    // A text that fits no table gives the default prize, of kind Nothing, which Grant ignores.
    return IsAmong(rewardText, ItemRewards) ? Prize{Kind::Item, rewardText} : Prize{};
}

std::string_view AnnouncedReward(std::string_view rewardText) {
    return rewardText.starts_with(SkillPrefix) ? NewSkill : rewardText;
}

bool IsPersonalReward(std::string_view rewardText) {
    // Every skill text is first turned into the same announcement, so one entry covers all skills.
    // Amounts count as well: "200 Gold" is personal, "500 Gold" is not.
    return IsAmong(AnnouncedReward(rewardText), std::array{HeroGold, NewSkill, BarberToken, SocketScroll});
}

Prize PersonalPrize(std::string_view rewardText) {
    if (rewardText.starts_with(SkillPrefix))
        return ReadPrize(rewardText);
    // Only the word matters here, so any gold text pays a hero the 200 of HeroGold, whatever
    // number it names.
    if (engine::Contains(rewardText, "Gold"))
        return ReadPrize(HeroGold);
    // The scroll is the fallback: a text without any of the words above still pays one, never
    // nothing.
    return ReadPrize(engine::Contains(rewardText, "Barber") ? BarberToken : SocketScroll);
}

std::string_view RewardPicture(std::string_view rewardText) {
    const auto rule =
        std::ranges::find_if(PictureRules, [rewardText](auto row) { return engine::Contains(rewardText, row.Word); });
    // Without a rule the text itself serves as the picture's name.
    return rule == PictureRules.end() ? rewardText : rule->Picture;
}

} // namespace ombrekin
