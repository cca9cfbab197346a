/*
 * Plays the game with seeded random input and checks it after each step. The seed picks a fresh
 * start or a built-up account; each Step then lets Act do one thing and has Check look at scene
 * faults, currencies, item slots, party and saves. An empty string means that nothing was found
 * wrong; a fault from a step gets the entries of recent_ added. Start launches the game, so it
 * must come before Step.
 */
#include "support/Monkey.h"

#include "core/MainScene.h"
#include "core/Party.h"
#include "core/RecordStreams.h"
#include "core/SaveSystem.h"
#include "core/StoryAreaData.h"
#include "core/UtilSystem.h"
#include "core/records/AllCharData.h"
#include "core/records/Slots.h"
#include "engine/Input.h"
#include "items/Items.h"
#include "items/Loot.h"
#include "items/QuestSystem.h"
#include "rules/Drops.h"
#include "rules/HeroClasses.h"
#include "rules/Skills.h"
#include "town/TownSystem.h"
#include "world/Worlds.h"
#include "world/Zones.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ombrekin::test {
namespace {

using engine::SceneObject;

/// What a monkey types: names, nonsense, letters of other scripts, control characters and far too much.
constexpr std::array<std::string_view, 10> Typings{"Osric",
                                                   "a",
                                                   "Zyx Quu",
                                                   "  ",
                                                   "\xc3\xa9t\xc3\xa9",
                                                   "\xe6\xbc\xa2\xe5\xad\x97",
                                                   "\xf0\x9f\x90\x92",
                                                   "tab\tnew\nline",
                                                   "0123456789012345678901234567890123456789",
                                                   "' OR 1=1; --"};
/// Longer than any walk, fight or request takes to give the player something to tap.
constexpr float Patience = 60;
constexpr int Rich = 50'000'000;
constexpr int Reserves = 10;
constexpr int GearInBags = 70;
constexpr int GearInBank = 30;
constexpr std::size_t RecentSteps = 12;

/// A control's name and its parent's, which tell most controls apart without costing a whole path.
std::string Key(const SceneObject& control) {
    return control.Parent() ? control.Parent()->Name + "/" + control.Name : control.Name;
}

// An inactive object hides its whole subtree, but a disabled button only itself: its children are
// still visited.
void Gather(SceneObject& object, std::vector<SceneObject*>& into) {
    if (!object.IsActive())
        return;
    const bool enabled = !object.AsButton || object.AsButton->Interactable;
    if (enabled && (object.AsButton || object.AsSlider || object.AsInput))
        into.push_back(&object);
    for (SceneObject* child : object.Children())
        Gather(*child, into);
}

// Slots count from 1. The first blank sets the flag, and an item after it is the fault: with slots
// 1 and 3 filled and 2 blank, the text names slot 3.
std::string GapIn(const std::vector<Ref<ItemData>>& items, std::string_view what) {
    bool gap = false;
    for (std::size_t slot = 1; slot < items.size(); ++slot) {
        if (items[slot]->IsBlank())
            gap = true;
        else if (gap)
            return fmt::format("the {} has an item in slot {} after a free slot", what, slot);
    }
    return {};
}

std::string AnyClass(engine::Random& random) {
    const auto classes = HeroClasses();
    return std::string(classes[random.Range(0, static_cast<int>(classes.size()))].Name);
}

// The slot moves on only when an item has been stored, so a currency or a blank item costs another
// roll and leaves no gap for GapIn to find. The list must already reach index count.
void FillWithGear(std::vector<Ref<ItemData>>& items, int count, engine::Random& random) {
    for (int slot = 1; slot <= count;) {
        const std::string_view name = RollLoot(RollLootCategory(LevelCap, random), LevelCap, random);
        if (IsCurrencyName(name))
            continue;
        if (Ref<ItemData> item = MakeItem(name, random.Range(0, 2) == 1, random); !item->IsBlank())
            items[slot++] = std::move(item);
    }
}

} // namespace

// Four seeds in a row cover each mix of start and menu: 4 is advanced and 5 fresh, both without
// the menu; 6 is advanced and 7 fresh, both with it.
Monkey::Monkey(std::uint64_t seed) : Adventurer(seed), Advanced(seed % 2 == 0), choice_(seed * 7919 + 1) {
    if ((seed / 2) % 2 == 1)
        Settings.SecretMenu = "DevMenu";
    // From here on scene faults land in faults_, where Check finds them, and don't fail the test
    // at once.
    ExpectedFaults = &faults_;
}

std::string Monkey::Start() {
    try {
        if (Advanced)
            StartAdvanced();
        else
            Launch();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return Explain(Check());
}

// Builds the account in stages: a launch in town for a base, direct edits to its records, then a
// save and a second launch that loads them. An edit made after SaveGame is not in the file that
// this launch reads.
void Monkey::StartAdvanced() {
    std::vector<std::string> party;
    for (int slot = 1; slot <= PartySlots; ++slot)
        party.push_back(AnyClass(choice_));
    LaunchInTown(party, choice_.Range(1, LevelCap + 1));

    GameData100& account = Account();
    account.Progress = choice_.Range(Worlds.front().Zone(2), CampaignComplete + 1);
    StoryAreaData& rules = *Game().StoryAreaInfo;
    for (int index = PartySlots + 1; index <= PartySlots + Reserves; ++index) {
        account.Hero[index] = rules.GetCharacter(AnyClass(choice_), "");
        account.Hero[index]->Name = fmt::format("Reserve {}", index);
        account.Hero[index]->Level = choice_.Range(1, LevelCap + 1);
    }
    // Heroes who have come as far as the account, and have learned their whole class.
    for (int index = 1; index <= PartySlots + Reserves; ++index) {
        CharacterData& hero = *account.Hero[index];
        hero.Progress = account.Progress;
        // A slot of 0 leaves the skill out, and so does a name already learned. UpdateStats waits
        // until level, progress and skills are all set.
        for (const Skill& skill : SkillPool(hero.ImageName))
            if (const int slot = UtilSystem::GetNextSkillSlot(hero, "");
                slot != 0 && std::ranges::find(hero.LearnedSkills, skill.Name) == hero.LearnedSkills.end())
                hero.LearnedSkills[slot] = skill.Name;
        rules.UpdateStats(hero);
    }

    Currency& purse = *account.Currencies;
    purse.Gold = purse.Iron = purse.Wood = purse.Stone = purse.GemDust = purse.Sand = Rich;
    purse.Barber = choice_.Range(0, 20);
    account.MaxParty = PartySlots;
    account.MaxDifficulties = DifficultyCount;
    account.Difficulty = choice_.Range(1, DifficultyCount + 1);
    account.MaxRift = choice_.Range(1, 14);
    // Some have taken every bonus for new players, and some have bags too full for another drop.
    if (choice_.Range(0, 2) == 0)
        std::fill(account.NewPlayer.begin(), account.NewPlayer.end(), true);
    FillWithGear(account.Items, choice_.Range(0, 3) == 0 ? InventorySlots : GearInBags, Dice);
    FillWithGear(account.BankedItems, GearInBank, Dice);
    // And some have all but finished their bounties.
    Game().QuestSys->UpdateBounties();
    if (choice_.Range(0, 3) == 0)
        for (int slot = 1; slot <= BountySlots; ++slot)
            account.Bounties[slot]->Progress = account.Bounties[slot]->FinalProgress;
    // The backups get the same bytes as the main file, so that none still holds the account as
    // LaunchInTown saved it.
    Game().SaveSys->SaveGame();
    for (const std::string& backup : Game().BackupPath)
        Files.Contents[backup] = Files.Contents[Game().DataPath];
    // This tears down the game that account, purse and rules were taken from, so the code below
    // must fetch them anew.
    Launch();

    // Some are in the middle of a level with a strong party, now and then the level where the hidden merchant waits.
    if (choice_.Range(0, 2) != 0) {
        // Some have just killed him, and he makes his offer.
        if (choice_.Range(0, 4) == 0)
            Game().TownSys->VisitHiddenMerchant();
        return;
    }
    const bool cave = choice_.Range(0, 4) == 0;
    // The restart has put another account in place.
    for (const Ref<CharacterData>& hero : PartyOf(Account())) {
        hero->Level = LevelCap;
        Game().StoryAreaInfo->UpdateStats(*hero);
    }
    if (cave)
        Account().Difficulty = 1;
    EnterLevel(cave ? "Hidden Cave" : Zones[choice_.Range(0, Zones.size())].Name);
}

// An exception from the action counts as a fault like any other, and Check is then skipped.
std::string Monkey::Step() {
    try {
        Act();
    } catch (const std::exception& failure) {
        return Explain(failure.what());
    }
    return Explain(Check());
}

std::string Monkey::Explain(std::string fault) const {
    if (fault.empty())
        return fault;
    fault += "\nThe last steps:";
    for (const std::string& step : recent_)
        fault += " " + step + ";";
    return fault;
}

void Monkey::Note(std::string step) {
    if (Trace)
        fmt::print("{} (area {})\n", step, Account().CurrentAreaNumber);
    recent_.push_back(std::move(step));
    if (recent_.size() > RecentSteps)
        recent_.pop_front();
}

// Of 1000 rolls, 3 restart, 5 change the server, 42 type and 950 tap. The bounds are running
// totals, so changing one also changes the share of the next kind.
void Monkey::Act() {
    const int roll = choice_.Range(0, 1000);
    if (roll < 3)
        Restart();
    else if (roll < 8)
        BreakServer();
    else if (roll < 50)
        TypeSomething();
    else
        TapSomething();
}

// No tick passes between the successful wait and the call of Tappable, so the list has at least
// one control and its pointers still hold when one is picked.
void Monkey::TapSomething() {
    if (!WaitForAWayOn())
        throw std::runtime_error(fmt::format("nothing can be tapped for {} s", Patience));
    const std::vector<SceneObject*> controls = Tappable();

    // Each control is the likelier the less it has been tapped, so that the rare ones come up too.
    std::vector<float> weights;
    // A control tapped three times weighs 1/4 against 1 for a new one. With just these two, the
    // draw runs from 0 to 1.25 and the new one wins four times in five.
    float total = 0;
    for (const SceneObject* control : controls)
        total += weights.emplace_back(1.0F / static_cast<float>(1 + tapped_[Key(*control)]));
    float pick = choice_.Real(0, total);
    std::size_t chosen = 0;
    // With weights 0.25 and 1, a pick of 0.6 passes the first, leaving 0.35, and lands on the
    // second. Stopping at the last control keeps rounding from running past the end.
    while (chosen + 1 < controls.size() && pick >= weights[chosen])
        pick -= weights[chosen++];
    SceneObject* purposeful = PurposefulTile();
    SceneObject& control = purposeful ? *purposeful : *controls[chosen];
    if (purposeful)
        ++tally_["purposeful tap"];
    ++tapped_[Key(control)];

    // Now and then the same control again and again, and often so if it is drawn as nothing, as the hidden spots are.
    const bool unseen = control.AsImage && !control.AsImage->Picture && !control.AsImage->Solid;
    // A burst comes once in 3 for unseen controls and once in 40 for others. Its longest is
    // SecretTapNum + 3 taps, so it can go beyond that setting.
    const int times = choice_.Range(0, unseen ? 3 : 40) == 0 ? choice_.Range(2, Settings.SecretTapNum + 4) : 1;
    // Asked again before each tap, since the one before may have closed, disabled or covered the
    // control.
    for (int time = 0; time < times && CanTap(control); ++time) {
        // Sliders are touched within the middle nine tenths: one 200 wide gives offsets from -90
        // to 90. Other controls are touched at the centre, the point that the hit test tried.
        const engine::Vec2 reach = control.AsSlider ? control.Size * 0.45F : engine::Vec2{};
        const engine::Vec2 point =
            control.WorldPosition() + engine::Vec2{choice_.Real(-reach.x, reach.x), choice_.Real(-reach.y, reach.y)};
        engine::Input finger(Running().Scene);
        finger.Press(point);
        if (choice_.Range(0, 10) == 0) {
            ++tally_["hold"];
            Wait(static_cast<float>(choice_.Range(1, 90)) / engine::TicksPerSecond);
        }
        finger.Release(point);
        ++tally_["tap"];
        Note("tap " + Key(control));
    }

    // Mostly the next tap comes at once, in the middle of whatever this one set going.
    const int pause = choice_.Range(0, 8) == 0 ? choice_.Range(10, 240) : choice_.Range(0, 6);
    Wait(static_cast<float>(pause) / engine::TicksPerSecond);
}

void Monkey::TypeSomething() {
    engine::Input keys(Running().Scene);
    switch (choice_.Range(0, 4)) {
    case 0:
        keys.Backspace();
        Note("backspace");
        break;
    case 1:
        keys.Submit();
        Note("return");
        break;
    default: keys.Type(Typings[choice_.Range(0, Typings.size())]); Note("typing");
    }
    // Asked after the key was handled, so a key that makes the input give up the keyboard counts
    // as unheard.
    ++tally_[keys.WantsKeyboard() ? "typing" : "typing unheard"];
}

void Monkey::Restart() {
    // Some restarts come on another day, or in another week.
    if (choice_.Range(0, 3) == 0)
        Host.Today += std::chrono::hours(choice_.Range(1, 200));
    // Noted before Launch, so that a launch that throws still has the restart among its last
    // steps.
    ++tally_["restart"];
    Note("restart");
    Launch();
}

// The draw covers the five values of Outage, Healthy among them, so a broken server can recover.
// Offline and Slow are set on Http, while Failing and Garbled are made in the answer.
void Monkey::BreakServer() {
    server_ = static_cast<Outage>(choice_.Range(0, 5));
    Http.Offline = server_ == Outage::Offline;
    Http.Latency = server_ == Outage::Slow ? 600 : 6;
    Http.Answer = [this](const engine::HttpRequest& request) {
        if (server_ == Outage::Failing)
            return engine::HttpReply{.Status = 500, .Body = "Internal Server Error"};
        engine::HttpReply reply = AskServer(request);
        // XOR with a value other than zero is sure to change the byte, 0x41 to 0x1b for one. An
        // empty body has no byte to pick.
        if (server_ == Outage::Garbled && !reply.Body.empty())
            reply.Body[choice_.Range(0, static_cast<int>(reply.Body.size()))] ^= 0x5a;
        return reply;
    };
    ++tally_["server change"];
    Note(fmt::format("server {}", static_cast<int>(server_)));
}

// Gives nothing in town, on the enemies' turn or in automatic play, and otherwise acts one time in
// three. ChooseTile decides while enemies are left and WayOn after that; 0 means no tile. A tile
// that can't be tapped just now is dropped too.
SceneObject* Monkey::PurposefulTile() {
    const GameSystem& game = Game();
    if (InTown() || game.isEnemyTurn || game.AutoActive || choice_.Range(0, 2) != 0)
        return nullptr;
    const int tile = game.UtilSys->EnemiesLeft() ? ChooseTile() : WayOn();
    SceneObject* control = tile != 0 ? &game.AreaObj[tile] : nullptr;
    return control && CanTap(*control) ? control : nullptr;
}

// An active, enabled control may still lie under another object, so it stays only if a hit test at
// its centre gives that same control.
std::vector<SceneObject*> Monkey::Tappable() {
    std::vector<SceneObject*> controls;
    Gather(Running().Scene.Root(), controls);
    std::erase_if(controls, [this](SceneObject* control) {
        return engine::HitTest(Running().Scene, control->WorldPosition()) != control;
    });
    return controls;
}

// Ticks the game until Tappable finds something. If something is there already, no time passes.
bool Monkey::WaitForAWayOn() {
    const engine::Clock& clock = Running().Scene.Time();
    for (const auto start = clock.Now(); Tappable().empty(); Running().Tick()) {
        if (clock.SecondsSince(start) > Patience)
            return false;
    }
    return true;
}

std::set<std::string> Monkey::Unreached() {
    std::set<std::string> unreached;
    for (const std::string& name : Running().Names.NamedHandlers())
        if (!HandlersCalled.contains(name))
            unreached.insert(name);
    return unreached;
}

// The tally and lastArea_ come before the first return, so that a fault doesn't leave them behind.
// Reported faults come before the wait, which can last Patience seconds, and the other tests see
// the state after it.
std::string Monkey::Check() {
    const int area = Account().CurrentAreaNumber;
    if (ExitTarget::IsArea(lastArea_) && area != lastArea_)
        ++tally_[area == ExitTarget::Town ? "back in town" : "area left"];
    // Counted on each check while this holds, so one defeat can add more than one.
    if (Game().UtilSys->NumHeroesAlive() == 0 && !InTown())
        ++tally_["party fallen"];
    lastArea_ = area;
    if (!faults_.empty())
        return "the scene reports: " + faults_.front();
    if (!WaitForAWayOn())
        return fmt::format("nothing can be tapped for {} s", Patience);

    const Currency& purse = *Account().Currencies;
    for (const auto& [name, amount] : {std::pair{"gold", purse.Gold},
                                       {"iron", purse.Iron},
                                       {"wood", purse.Wood},
                                       {"stone", purse.Stone},
                                       {"gem dust", purse.GemDust},
                                       {"sand", purse.Sand},
                                       {"barber tokens", purse.Barber}})
        if (amount < 0)
            return fmt::format("the account has {} {}", amount, name);

    for (const auto& [items, what] : {std::pair{&Account().Items, "inventory"}, {&Account().BankedItems, "bank"}})
        if (std::string gap = GapIn(*items, what); !gap.empty())
            return gap;

    if (std::string party = CheckParty(); !party.empty())
        return party;
    return CheckSaves();
}

// The order guards the lookups: the size is checked before the loop reads PartyIndex, and the
// range before an index reaches into Hero. Slot 0 is unused, hence the + 1.
std::string Monkey::CheckParty() {
    const GameData100& account = Account();
    if (account.PartyIndex.size() != PartySlots + 1)
        return fmt::format("the party has {} slots", account.PartyIndex.size() - 1);
    std::set<int> seen;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        const int index = account.PartyIndex[slot];
        if (index == 0)
            continue;
        if (index < 1 || index > RosterSlots)
            return fmt::format("party slot {} names roster index {}", slot, index);
        if (account.Hero[index]->IsBlank())
            return fmt::format("party slot {} names the empty roster index {}", slot, index);
        // insert gives false for an index seen before: if slots 1 and 3 both name hero 2, slot 3
        // fails. Empty slots have been skipped, so several zeros are fine.
        if (!seen.insert(index).second)
            return fmt::format("party slot {} names hero {}, who is already in the party", slot, index);
    }
    // The party screen is where a new leader is chosen, and it can't be left without one.
    if (account.PartyIndex[LeaderSlot] == 0 && !Sees("PartyScreen"))
        return "the party has no leader";

    if (account.CurrentAreaNumber == ExitTarget::Town || !Game().CurrentChars)
        return {};
    const auto& battle = Game().CurrentChars->Hero;
    for (int slot = 1; slot <= PartySlots; ++slot) {
        const int index = account.PartyIndex[slot];
        // A blank battle slot passes even where the party slot names a hero. A filled one must
        // match the roster, and an index of 0 fails before Hero[0] is compared.
        if (!battle[slot]->IsBlank() && (index == 0 || battle[slot] != account.Hero[index]))
            return fmt::format("battle slot {} holds {}, who is not the hero of party slot {}", slot,
                               battle[slot]->Name, slot);
    }
    return {};
}

// Reads only the .bin files whose bytes differ from those last found good, so that a check after
// each step stays affordable.
std::string Monkey::CheckSaves() {
    // The arena's opponent and the cloud save are downloads, which the game checks as it reads them.
    const std::set<std::string> downloads{Game().ArenaPath, Game().CloudPath};
    for (const auto& [path, bytes] : Files.Contents) {
        if (!path.ends_with(".bin") || downloads.contains(path) || checked_[path] == bytes)
            continue;
        try {
            // The reader may mend a save, as one made while the party screen has emptied the party; what it mends
            // it to must then keep.
            if (const Ref<GameData100> account = ReadAccount(bytes)) {
                const std::string mended = WriteAccount(*account);
                // A file that is written back as other bytes passes if those bytes then come back
                // unchanged, and fails if a second round alters them again.
                if (mended != bytes && WriteAccount(*ReadAccount(mended)) != mended)
                    return fmt::format("{} changes each time it is loaded and saved again", path);
            } else if (!ReadArena(bytes)) {
                return fmt::format("{} holds neither an account nor a party", path);
            }
        } catch (const std::exception& failure) {
            return fmt::format("{} does not load: {}", path, failure.what());
        }
        // Reached only by a file that passed, so a bad one is read again at the next check.
        checked_[path] = bytes;
    }
    return {};
}

} // namespace ombrekin::test
