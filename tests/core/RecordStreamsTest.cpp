/*
 * Sends accounts and arenas through their byte streams and checks what comes back. Differences
 * lists the values in which a record departs from a fresh one, which can be compared with the
 * listings beside the sample streams; an empty list means a record as good as new. The layout
 * tests look for the game's class declarations inside the samples. The Mending tests damage a
 * fresh account, write and read it, and expect gaps to be filled, settings to be limited and bad
 * indexes to be refused.
 */
#include "core/RecordStreams.h"

#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "nrbf/Encoder.h"
#include "support/SampleStreams.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

namespace ombrekin {
namespace {

using testing::ElementsAre;

/// Lists the values that differ from a fresh record's, as the samples' text files do.
class Differences {
public:
    // Paths begin with the class name, so a changed value gives a line such as
    // "GameData100.Difficulty = 7".
    template <typename Record>
    static std::string Of(const Record& record) {
        Differences differences;
        differences.Compare(Record::ClassName, record, Record{});
        return differences.lines_;
    }

private:
    // Handed to a record's ListFields, which calls Add for each field. It holds only references
    // and must not outlive the Compare that made it.
    template <typename Record>
    struct Fields {
        Differences& List;
        const std::string& Path;
        const Record& Actual;
        const Record& Model;

        // The field is a pointer to a member, so the same one is taken from both records and the
        // two can't get out of step.
        void Add(const char* name, auto field) { List.Compare(Path + "." + name, Actual.*field, Model.*field); }
        // The distinction matters to the stream's layout and not to the values, so both kinds are
        // compared alike.
        void AddLedByNull(const char* name, auto field) { Add(name, field); }
    };

    // For a flag this overload wins over the general one below, which would spell it "true" and
    // not "True" as in the listings.
    static std::string Spell(bool flag) { return flag ? "True" : "False"; }
    static std::string Spell(const std::string& text) { return '"' + text + '"'; }
    static std::string Spell(auto number) { return fmt::to_string(number); }

    // Descends into a record field by field and adds a line only for a plain value that differs.
    // References and lists go to the overloads below.
    template <typename T>
    void Compare(const std::string& path, const T& actual, const T& model) {
        if constexpr (nrbf::Record<T>) {
            Fields<T> fields{*this, path, actual, model};
            T::ListFields(fields);
        } else if (actual != model) {
            lines_ += path + " = " + Spell(actual) + "\n";
        }
    }

    template <typename T>
    void Compare(const std::string& path, const Ref<T>& actual, const Ref<T>& model) {
        // Two records are compared by content. If just one is missing, the line tells which, as in
        // "Path.IsNull = True" when the actual one is null; if both are missing, nothing is
        // listed.
        if (actual && model)
            Compare(path, *actual, *model);
        else
            Compare(path + ".IsNull", !actual, !model);
    }

    template <typename T>
    void Compare(const std::string& path, const std::vector<T>& actual, const std::vector<T>& model) {
        Compare(path + ".Length", actual.size(), model.size());
        for (std::size_t index = 0; index < actual.size(); ++index)
            Compare(fmt::format("{}[{}]", path, index), T(actual[index]), T(model[std::min(index, model.size() - 1)]));
    }

    std::string lines_;
};

std::string ListedAccount() {
    // A null text is read as an empty one, which is no difference.
    return engine::ReplaceAll(SampleStream("account.txt"), "GameData100.TreasureReset = null\n", "");
}

/// A class as the game declares it in a stream: its name, and its members' names and types in order.
template <typename Record>
std::string WrittenLayout() {
    nrbf::Encoder encoder("");
    encoder.BeginInstance(nrbf::Encoder::RootId, nrbf::ClassOf<Record>());
    std::string stream = std::move(encoder).Finish();
    // Takes off the byte that closes the stream, because in a sample the instance's values follow
    // here.
    stream.pop_back();
    // Starts at the class name, since what comes before it, such as the object's number, belongs
    // to this stream alone.
    return stream.substr(stream.find(Record::ClassName));
}

template <typename... Records>
void ExpectLayoutsIn(const std::string& sample) {
    // Each class in the parameter pack gives one layout. Only its first 12 characters go into a
    // failure message, enough to show the name, as the rest is binary.
    for (const std::string& layout : {WrittenLayout<Records>()...})
        EXPECT_TRUE(engine::Contains(sample, layout)) << layout.substr(0, 12);
}

TEST(RecordStreams, TheSampleAccountLoadsAndSurvivesASave) {
    const std::string sample = SampleStream("account.bin");
    const std::string saved = WriteAccount(*ReadAccount(sample));
    // Holds both the sample and its saved copy against the same listing, so a value lost in either
    // reading or writing shows up.
    for (const std::string& stream : {sample, saved}) {
        const Ref<GameData100> account = ReadAccount(stream);
        EXPECT_EQ(Differences::Of(*account), ListedAccount());
        // Both slots refer to one record. Saving has to keep that link and not turn it into two
        // records.
        EXPECT_EQ(account->Zone[99], account->Zone[100]);
    }
    // Allows a tenth more than the sample, so 1000 bytes may become 1100. Writing shared records
    // out in full again would soon go past that.
    EXPECT_LE(saved.size(), sample.size() * 11 / 10);
    EXPECT_EQ(Differences::Of(*ReadOldAccount(AsOldSave(sample))), AsOldSave(ListedAccount()));
}

TEST(RecordStreams, TheSampleArenasLoadWhateverTheirLayout) {
    const std::string listed = SampleStream("arena.txt");
    EXPECT_EQ(Differences::Of(*ReadArena(SampleStream("arena.bin"))), listed);
    EXPECT_EQ(Differences::Of(*ReadArena(SampleStream("arena-untyped.bin"))), listed);

    // The drifted sample is expected to match the ordinary one except for the bonuses of the
    // enemies' weapons, so these are cleared before comparing. Slot 0 is not used, hence the start
    // at 1.
    const Ref<ArenaData> withoutBonuses = ReadArena(SampleStream("arena.bin"));
    for (int slot = 1; slot <= PartySlots; ++slot)
        withoutBonuses->Enemy[slot]->EquippedItems[WeaponSlot]->Bonus.clear();
    EXPECT_EQ(Differences::Of(*ReadArena(SampleStream("arena-drifted.bin"))), Differences::Of(*withoutBonuses));
}

TEST(RecordStreams, EveryClassIsLaidOutAsInTheSamples) {
    ExpectLayoutsIn<ArenaData>(SampleStream("arena.bin"));
    ExpectLayoutsIn<GameData100, CharacterData, ItemData, GemData, QuestData, JournalData, Currency, AreaData, AreaTile,
                    ExitData, InteractData, EntranceData>(SampleStream("account.bin"));
}

// These streams are well formed and only hold the wrong class, which gives null. Contents that
// break a rule throw a FormatError instead.
TEST(RecordStreams, AnotherRootIsNoRecord) {
    EXPECT_EQ(ReadAccount(SampleStream("arena.bin")), nullptr);
    EXPECT_EQ(ReadOldAccount(WriteAccount({})), nullptr);
    EXPECT_EQ(ReadArena(WriteAccount({})), nullptr);
}

TEST(RecordStreams, ACloneSharesNoRecord) {
    // Two slots make a list of three, because slots count from 1 and entry 0 is null. The clone
    // has to keep that null in place.
    const auto quests = FreshSlots<QuestData>(2);
    quests[2]->Name = "Story";
    const auto clone = ExtensionMethods::DeepClone(quests);
    quests[2]->Name = "Changed";
    ASSERT_EQ(clone.size(), 3U);
    EXPECT_EQ(clone[0], nullptr);
    EXPECT_EQ(clone[2]->Name, "Story");
}

using Damage = std::function<void(GameData100&)>;

// Starts from a fresh account, so whatever differs afterwards comes from the damage. Errors thrown
// while reading pass through to the caller.
Ref<GameData100> ReadAfter(const Damage& damage) {
    GameData100 account;
    damage(account);
    return ReadAccount(WriteAccount(account));
}

TEST(Mending, GapsAreFilledWithWhatAFreshRecordHas) {
    const auto account = ReadAfter([](GameData100& a) {
        a.Currencies = nullptr;
        a.PartyIndex.clear();
        a.BuildingLevels.resize(2);
        a.NewPlayer.clear();
        // Cuts the list down to entries 0 to 3. The missing heroes have to be added again, besides
        // the gaps made inside those that remain.
        a.Hero.resize(4);
        a.Hero[1] = nullptr;
        a.Hero[2]->Strong.clear();
        a.Hero[2]->LearnedSkills = {"Bash"};
        a.Hero[3]->EquippedItems[WeaponSlot]->Sockets.clear();
        a.Items[0] = nullptr;
        a.Zone.resize(3);
        a.Zone[1]->Area[5]->ExitInfo = nullptr;
        a.Zone[2]->Area[6] = nullptr;
    });
    // Lengths and nulls are listed too, so an empty text proves that the shortened lists have
    // their full size again.
    EXPECT_EQ(Differences::Of(*account), "");
}

TEST(Mending, SettingsAreBroughtIntoRange) {
    const auto account = ReadAfter([](GameData100& a) {
        // NaN compares false with both limits, so an ordinary clamp would let it through. It has
        // to come out as 0.
        a.SoundVolume = std::numeric_limits<float>::quiet_NaN();
        a.MusicVolume = 40;
        // Values outside the range go to the nearest limit: 8 becomes 7 here, and the world number
        // rises from 0 to 1.
        a.Difficulty = 8;
        a.WorldNumber = 0;
        a.MaxParty = 9;
        a.Items[1]->MaxSockets = 99;
        // The same 77 ends as 3 for moving and 2 for attacking, so each range has a limit of its
        // own.
        a.Hero[1]->MoveRange = a.Hero[1]->AttackRange = 77;
    });
    EXPECT_EQ(account->SoundVolume, 0);
    EXPECT_EQ(account->MusicVolume, 1);
    EXPECT_EQ(account->Difficulty, 7);
    EXPECT_EQ(account->WorldNumber, 1);
    EXPECT_EQ(account->MaxParty, 4);
    EXPECT_EQ(account->Items[1]->MaxSockets, 6);
    EXPECT_EQ(account->Hero[1]->MoveRange, 3);
    EXPECT_EQ(account->Hero[1]->AttackRange, 2);
}

TEST(Mending, APartyHasALeaderAndNobodyTwice) {
    const auto partyAfter = [](const std::vector<int>& party) {
        const Ref<GameData100> account = ReadAfter([&](GameData100& a) {
            // Gives heroes 4 and 9 a class so that they are no longer blank and may join a party.
            a.Hero[4]->ImageName = a.Hero[9]->ImageName = "Knight";
            a.PartyIndex = party;
        });
        return account->PartyIndex;
    };
    // Entry 0 stays unused and the leader stands at entry 1. An empty party gets hero 4, the first
    // who isn't blank, and a gap before hero 9 is closed by moving him up.
    EXPECT_THAT(partyAfter({0, 0, 0, 0, 0}), ElementsAre(0, 4, 0, 0, 0));
    EXPECT_THAT(partyAfter({0, 0, 9, 0, 0}), ElementsAre(0, 9, 0, 0, 0));
    // The order chosen by the player is kept, so 9 may lead 4. Of a hero named twice, only the
    // first mention stays.
    EXPECT_THAT(partyAfter({0, 9, 4, 0, 0}), ElementsAre(0, 9, 4, 0, 0));
    EXPECT_THAT(partyAfter({0, 9, 4, 9, 4}), ElementsAre(0, 9, 4, 0, 0));
}

TEST(Mending, AnIndexOutOfRangeIsRefused) {
    // Unlike a setting, an index is never pulled into range, since it would then point at
    // something else. Several cases lie one step too far, such as party member 51 when the last
    // hero is 50, or position 49 on an area whose last tile is 48.
    const Damage cases[] = {
        [](GameData100& a) { a.PartyIndex[4] = 51; },
        [](GameData100& a) { a.PartyIndex[1] = -1; },
        [](GameData100& a) { a.CurrentAreaNumber = 0; },
        [](GameData100& a) { a.CurrentAreaNumber = 82; },
        [](GameData100& a) { a.MapNumOfZoneStart = 82; },
        [](GameData100& a) { a.Hero[50]->EquippedSkills[9] = 121; },
        [](GameData100& a) { a.Hero[1]->ShowSkill2 = -1; },
        [](GameData100& a) { a.Hero[1]->Position = 49; },
        [](GameData100& a) { a.Zone[1]->EnemyStartTile[6] = 49; },
        [](GameData100& a) { a.Zone[1]->Entrances[1]->StartHero[1] = -1; },
        [](GameData100& a) { a.Zone[1]->Area[48]->TileImageNum = 243; },
        [](GameData100& a) { a.Zone[1]->Area[1]->Interact->Number = 7; },
        [](GameData100& a) { a.Zone[1]->Area[2]->ExitInfo->ToMap = 500; },
        [](GameData100& a) { a.Zone[1]->Area[2]->ExitInfo->ToMap = ExitTarget::SideArea(51); },
    };
    // Goes through the array by reference, because the case number in the message is the distance
    // from its first element.
    for (const Damage& damage : cases)
        EXPECT_THROW(ReadAfter(damage), nrbf::FormatError) << "case " << &damage - cases;

    // An arena's characters undergo the same check as an account's.
    ArenaData opponent;
    opponent.Enemy[4]->EquippedSkills[ActiveSkillSlot] = 5000;
    EXPECT_THROW(ReadArena(WriteArena(opponent)), nrbf::FormatError);
}

TEST(Mending, AFewBytesCannotStandForAMountainOfRecords) {
    ArenaData opponent;
    // The added entries are null, and a long run of nulls takes only a few bytes in the stream.
    // Filling each with a fresh record, as is done for small gaps, would use a great deal of
    // memory, so the length is refused.
    opponent.Enemy.resize(100000);
    EXPECT_THROW(ReadArena(WriteArena(opponent)), nrbf::FormatError);
}

} // namespace
} // namespace ombrekin
