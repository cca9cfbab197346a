/*
 * Turns an account quest's number and stored progress into a new record ready to show, using one
 * row of a constant table. The number is the row's index, so moving a row changes which quest a
 * number means. Progress runs one ahead of the count that the player sees: a quest with nothing
 * done stands at 1, and the shown count is progress less one.
 */
#include "rules/Quests.h"

#include "core/records/Slots.h"

#include <fmt/format.h>

#include <string_view>

namespace ombrekin {
namespace {

struct AccountQuest {
    std::string_view Name;
    // One more than the count in the text, for rows that show one: ten levels need 11, three
    // upgrades need 4.
    int FinalProgress;
    std::string_view Reward;
    /// A format string, with a field for the count where one is shown.
    std::string_view OpenText;
    std::string_view DoneText;
};

// Ten that are done once, ten that return every week, and the story.
constexpr AccountQuest Catalogue[] = {
    {"Tutorial", 6, "100 Gold", "Completed the Tutorial", "Completed the Tutorial"},
    {"Skills", 2, "250 Wood", "Fill 3 Skill Slots on a Character", "Filled 3 Skill Slots on a Character"},
    {"AllLevels", 11, "250 Stone", "Clear 10 Levels {}/10", "Cleared more than 10 Levels"},
    {"Build", 4, "250 Iron", "Upgrade a Building 3 times {}/3", "Upgraded a Building 3 times"},
    {"Bank", 101, "Increase Bank Size by 1", "Pickup 100 Items: {}/100", "Picked Up More than 100 Items"},
    {"Backpack", 2, "Increase Backpack Size by 1", "Fully Equip a Character in your Party: {}/1",
     "Fully Equipped a Character in your Party"},
    {"Armor", 2, "Scroll of Armor Enhance", "Raise the Efficiency of an Armor Piece to 10% or Higher",
     "Raised the Efficiency of an Armor Piece 10%+"},
    {"Weapon", 2, "Scroll of Weapon Enhance", "Raise the Efficiency of a Weapon to 10% or Higher",
     "Raised the Efficiency of a Weapon to 10%+"},
    {"FirstRift", 2, "Item Bag", "Clear a Rift", "Cleared a Rift"},
    {"Sky City", 2, "Scroll of Legendary Seal", "Approach the Sky City", "Found the Sky City"},
    {"Campaign", 4, "1000 Gold", "Complete Lair 3 with 3 New Characters: {}/3",
     "Completed the Campaign with 3 New Characters"},
    {"Bounties", 11, "1000 Gold", "Complete 10 Bounties: {}/10", "Completed 10 Bounties"},
    {"Rifts", 11, "Scroll of Sockets", "Complete 10 Rifts: {}/10", "Completed 10 Rifts"},
    {"Arena", 2, "Scroll of Armor Enhance", "Generate a 10 Win Streak in Area", "Generated a 10 Win Streak in Arena"},
    {"Sacrifice", 2, "1000 Gold", "Sacrifice a Character for a Skill", "Sacrificed a Character for a Skill"},
    {"Recruit", 11, "1000 Gold", "Recruit 10 New Heroes: {}/10", "Recruited 10 New Heroes"},
    {"CraftGem", 11, "Shard Bag", "Craft 10 Gems: {}/10", "Crafted 10 Gems"},
    {"ImproveGem", 11, "Shard Bag", "Improve a Gem's Efficiency 10 times: {}/10",
     "Improved a Gem's Efficiency 10 times"},
    {"MergeWeapon", 11, "Item Bag", "Improve a Weapon's Efficiency 10 times: {}/10",
     "Improved a Weapon's Efficiency 10 times"},
    {"EnhanceWeapon", 11, "Scroll of Weapon Enhance", "Enhance a Weapon 10 times: {}/10",
     "Enchanted a Weapon 10 times"},
    {"Story", 999, "Item Bag", "Complete the Story", "Completed the Story"},
};
// Ties the range check in MakeAccountQuest to the table: a row added or removed without changing
// AccountQuestCount stops the build.
static_assert(std::size(Catalogue) == AccountQuestCount);

} // namespace

Ref<QuestData> MakeAccountQuest(int number, int progress) {
    auto quest = Fresh<QuestData>();
    // A stored 0 is read as 1, so that the count in the text comes out as 0 and not -1.
    quest->Progress = progress == 0 ? 1 : progress;
    // A number outside the table still gives a record, with nothing but its progress filled in.
    if (number < 0 || number >= AccountQuestCount)
        return quest;

    const AccountQuest& row = Catalogue[number];
    // The story is done at exactly its final mark, so a progress beyond it leaves the story open;
    // the other quests stay done past theirs.
    const bool done = number == StoryQuestSlot ? progress == row.FinalProgress : progress >= row.FinalProgress;
    quest->Name = row.Name;
    quest->FinalProgress = row.FinalProgress;
    quest->Reward = row.Reward;
    // AllLevels at progress 4 reads "Clear 10 Levels 3/10", and at 11 takes the done text. A text
    // without a field ignores the argument. The format is picked at run time, so a malformed one
    // in the table throws here instead of failing the build.
    quest->Description = fmt::format(fmt::runtime(done ? row.DoneText : row.OpenText), quest->Progress - 1);
    return quest;
}

} // namespace ombrekin
