#pragma once

#include <string_view>

namespace ombrekin {

/// What a quest's reward text grants. It may view the text that it was read from.
struct Prize {
    enum class Kind { Nothing, Currency, Experience, Item, Skill };

    Kind Type = Kind::Nothing;
    /// Of the currency, item or skill.
    std::string_view Name = {};
    int Amount = 0;
};

/// Reads "250 Wood", "800 Experience", "Item Bag", "Skill: Bash" and their like.
Prize ReadPrize(std::string_view rewardText);

/// The text as the reward dialog shows it. Which skill is a surprise, since each hero learns a different one.
std::string_view AnnouncedReward(std::string_view rewardText);
/// Every hero is paid such a reward from their own list. Any other is paid once, to the whole party.
bool IsPersonalReward(std::string_view rewardText);
/// What one hero is paid for a quest with a personal reward.
Prize PersonalPrize(std::string_view rewardText);

/// The name of its item sprite.
std::string_view RewardPicture(std::string_view rewardText);

} // namespace ombrekin
