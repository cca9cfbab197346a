/*
 * Offers finished quests one at a time in a dialog and pays for them when the player accepts.
 * CheckCompletedQuests looks through the account's quests before the shown hero's, stores what it
 * finds in offer_ and fills the dialog. QuestReward takes that offer, pays it and looks for the
 * next one, until none is left or the bags lack room. A personal reward is paid to each hero whose
 * copy of the quest is still open; any other is paid once. This relies on a position meaning the
 * same quest in every hero's list.
 */
#include "core/GameSystem.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/GameData100.h"
#include "engine/Text.h"
#include "items/ItemSystem.h"
#include "items/QuestLists.h"
#include "items/QuestSystem.h"
#include "items/Rewards.h"
#include "rules/Quests.h"

#include <utility>

namespace ombrekin {
namespace {

/// The dialog names the claimant on its first line, and those who share the reward on the others.
void NameCompanions(const engine::Registry& screen, std::vector<std::string> names) {
    // The padding gives every line a name, if only an empty one, so lines left over from an
    // earlier offer are hidden below.
    names.resize(PartySlots - 1);
    for (int index = 0; index < std::ssize(names); ++index) {
        engine::SceneObject& line = screen.Find(engine::Numbered("RewardCharText", index + 2));
        line.SetText(index == 0 ? "and " + names[index] : names[index] + ",");
        line.SetActive(!names[index].empty());
    }
}

void Grant(GameSystem& game, const Prize& prize) {
    switch (prize.Type) {
    case Prize::Kind::Currency: game.ItemSys->AddCurrency(prize.Name, prize.Amount); break;
    case Prize::Kind::Experience: game.StoryAreaInfo->AddExp(prize.Amount, true); break;
    case Prize::Kind::Item: game.ItemSys->GiveItem(prize.Name); break;
    case Prize::Kind::Skill: // Only a hero can take it.
    case Prize::Kind::Nothing: break;
    }
}

void Teach(CharacterData& hero, std::string_view skill) {
    // Place 0 is never written: entry 0 of LearnedSkills is what an emptied skill slot points to.
    // A hero without a free place learns nothing.
    if (const int place = UtilSystem::GetNextSkillSlot(hero, ""); place != 0)
        hero.LearnedSkills[place] = skill;
}

// Grant gives a single item per prize and ignores the amount, so one slot is enough.
int ItemsIn(const Prize& prize) {
    return prize.Type == Prize::Kind::Item ? 1 : 0;
}

// Counts the bag slots that IndividualReward will fill. Both must pass over the same heroes and
// read the prize the same way, or Pay would check for the wrong number. Three heroes with an open
// "Scroll of Sockets" quest need 3 slots.
int PersonalItemsDue(const GameSystem& game, int position) {
    int items = 0;
    for (const Ref<CharacterData>& hero : game.UtilSys->Fighters("Hero")) {
        if (const QuestData& quest = *hero->HeroQuests[position]; !quest.Complete)
            items += ItemsIn(PersonalPrize(quest.Reward));
    }
    return items;
}

/// The reward goes to the whole party, so the quest is over for all of them, finished or not.
void CloseSharedQuest(const GameSystem& game, int position) {
    for (const Ref<CharacterData>& hero : game.UtilSys->Fighters("Hero")) {
        QuestData& quest = *hero->HeroQuests[position];
        MarkRewarded(quest);
        // A hero who had not reached the goal gets the wording that a claimed quest is made with.
        quest.Description = MakeHeroQuest(position, ClaimedProgress)->Description;
    }
}

} // namespace

bool QuestSystem::CheckCompletedQuests(bool CheckInv) {
    // With no free slot no quest is looked for. The result is still true, which tells the caller
    // that something was shown. QuestReward passes false, since Pay makes its own check for room.
    if (CheckInv && GameState->ItemSys->InvAvailSlot() == 0) {
        GameState->ItemSys->ShowBagsFull();
        return true;
    }

    const QuestList& accountQuests = GameState->AccountData->AccountQuests;
    if (const auto position = FirstFinished(accountQuests)) {
        // The offer keeps its own copy of the reward text, so it stays readable if the quest in
        // the list is replaced.
        offer_ = Offer{true, *position, accountQuests[*position]->Reward};
        ShowOffer("Account Quest:", *accountQuests[*position]);
        NameCompanions(GameState->QuestsObj, {});
        return true;
    }

    const CharacterData& hero = GameState->UtilSys->ShownHero();
    if (const auto position = FirstFinished(hero.HeroQuests)) {
        offer_ = Offer{false, *position, hero.HeroQuests[*position]->Reward};
        ShowOffer(hero.Name, *hero.HeroQuests[*position]);
        // Has to follow ShowOffer, because it puts a verb in front of the description that
        // ShowOffer has just written.
        WhichOtherCharsQuest(GameState->UtilSys->ShownHeroSlot(), *position);
        return true;
    }
    return false;
}

void QuestSystem::WhichOtherCharsQuest(int CharNum, int QuestNum) {
    std::vector<std::string> names;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        const CharacterData& hero = GameState->UtilSys->BattleHero(slot);
        // Progress is not looked at: a hero who is still short of the goal is named too, as the
        // payment also closes that hero's copy.
        if (slot != CharNum && !hero.IsBlank() && !hero.HeroQuests[QuestNum]->Complete)
            names.push_back(hero.Name);
    }
    engine::SceneObject& deed = GameState->QuestsObj.Find("QuestRewardDesc");
    deed.SetText((names.empty() ? "has " : "have ") + deed.Text());
    NameCompanions(GameState->QuestsObj, std::move(names));
}

void QuestSystem::QuestReward() {
    // Copied first, since WithdrawOffer empties offer_. Withdrawing comes before the search for
    // the next quest, which would otherwise have its new dialog hidden. A second accept finds no
    // offer and pays nothing.
    const std::optional<Offer> offer = offer_;
    WithdrawOffer();
    // The dialog can only be accepted, so a reward that doesn't fit must end the chain.
    const bool fitted = !offer || Pay(*offer);
    if (!fitted)
        GameState->ItemSys->ShowBagsFull();
    // The rows are redrawn only when no further dialog opens. The text-only form is used because a
    // full update would check for rewards again.
    if (!fitted || !CheckCompletedQuests(false))
        UpdateQuests("Character", 1, true);
    GameState->SaveSys->SaveGame();
}

void QuestSystem::AddQuestItem(std::string_view RewardText) {
    Grant(*GameState, ReadPrize(RewardText));
}

void QuestSystem::IndividualReward(int QuestNum) {
    for (const Ref<CharacterData>& hero : GameState->UtilSys->Fighters("Hero")) {
        QuestData& quest = *hero->HeroQuests[QuestNum];
        // This hero's copy has already been paid or closed.
        if (quest.Complete)
            continue;
        MarkRewarded(quest);
        // Each hero's prize comes from their own entry, so one offer can teach every hero a
        // different skill. Teach is called here because Grant does nothing with a skill. The prize
        // may view quest.Reward, which must stay unchanged until it is paid.
        if (const Prize prize = PersonalPrize(quest.Reward); prize.Type == Prize::Kind::Skill)
            Teach(*hero, prize.Name);
        else
            Grant(*GameState, prize);
    }
}

const engine::Sprite* QuestSystem::GetSpriteFromReward(std::string_view RewardText) const {
    return GameState->UtilSys->GetItemSpriteByName(RewardPicture(RewardText));
}

void QuestSystem::ShowOffer(std::string_view claimant, const QuestData& quest) const {
    const engine::Registry& screen = GameState->QuestsObj;
    screen.Find("RewardCharText1").SetText(claimant);
    screen.Find("QuestRewardDesc").SetText(quest.Description);
    screen.Find("RewardDescText").SetText(AnnouncedReward(quest.Reward));
    screen.Find("RewardIcon").SetSprite(GetSpriteFromReward(quest.Reward));
    screen.Find("QuestReward").Show();
}

void QuestSystem::WithdrawOffer() {
    offer_.reset();
    GameState->QuestsObj.Find("QuestReward").Hide();
}

bool QuestSystem::Pay(const Offer& offer) {
    // An account quest is paid once even if its text would be personal for a hero: "200 Gold"
    // gives 200 in all, not 200 for each hero.
    const bool personal = !offer.OfAccount && IsPersonalReward(offer.Reward);
    const int items = personal ? PersonalItemsDue(*GameState, offer.Position) : ItemsIn(ReadPrize(offer.Reward));
    // Room is checked before anything is marked, so a refused quest stays finished and can be
    // offered again. Prizes that take no slot, such as gold, are paid even with full bags.
    if (items > 0 && !GameState->ItemSys->InvSlotsAvail(items))
        return false;

    if (personal) {
        IndividualReward(offer.Position);
        return true;
    }
    if (offer.OfAccount)
        MarkRewarded(*GameState->AccountData->AccountQuests[offer.Position]);
    else
        CloseSharedQuest(*GameState, offer.Position);
    AddQuestItem(offer.Reward);
    return true;
}

} // namespace ombrekin
