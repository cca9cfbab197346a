#pragma once

#include "core/Subsystem.h"
#include "core/records/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Sprite;
}

namespace ombrekin {

struct QuestData;

/// Follows the quests and bounties, and pays for them.
class QuestSystem : public Subsystem {
public:
    // Progress: items/QuestProgress.cpp

    void SetQuestProgress(std::string_view QuestName, int NewProgress);
    int GetQuestProgress(std::string_view QuestName) const;
    bool GetQuestCompleted(std::string_view QuestName) const;
    std::vector<Ref<QuestData>> SetOriginalQuests(bool Account, bool Completed);
    void SetNewAccountQuests();
    int GetAliveHero() const;

    // Rewards: items/QuestRewards.cpp

    bool CheckCompletedQuests(bool CheckInv);
    void QuestReward();
    void AddQuestItem(std::string_view RewardText);
    void IndividualReward(int QuestNum);
    const engine::Sprite* GetSpriteFromReward(std::string_view RewardText) const;
    void WhichOtherCharsQuest(int CharNum, int QuestNum);

    // Bounties: items/Bounties.cpp

    void SetBountyProgress(std::string_view BountyName, int BountyProgress);
    void CheckCompleteBounties();
    void UpdateBounties();
    void BountyReward(const QuestData& Bounty);

    // The weekly reset: items/WeeklyReset.cpp

    void UpdateWeeklyDate();
    void ResetWeeklyQuests();
    void ResetQuests();

    // The quest screen: items/QuestScreen.cpp

    void UpdateQuests(std::string_view Type, int Act, bool UpdateTextOnly);

private:
    /// The quest that the reward dialog shows.
    struct Offer {
        bool OfAccount;
        int Position;
        std::string Reward;
    };

    void ShowOffer(std::string_view claimant, const QuestData& quest) const;
    void WithdrawOffer();
    /// False when the bags have no room for it; then nothing has changed.
    bool Pay(const Offer& offer);

    std::optional<Offer> offer_;
};

} // namespace ombrekin
