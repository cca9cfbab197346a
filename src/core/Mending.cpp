/*
 * Walks a loaded account or arena record, repairs what can be repaired and throws a FormatError on
 * an index that can't. For the fields that each record lists, Fill lengthens short arrays, creates
 * absent records where a fresh model has them, and descends into those it finds; Check then clamps
 * or refuses values. Children are thus checked before their parent, and checks can rely on full
 * arrays. Changes are made in place, so a throw leaves the data partly mended.
 */
#include "core/Mending.h"

#include "core/Combatant.h"
#include "core/GameSystem.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "nrbf/FormatError.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

namespace ombrekin {
namespace {

constexpr int LastGroundPicture = 242;

void RequireWithin(int value, std::ptrdiff_t first, std::ptrdiff_t last, const char* what) {
    if (value < first || value > last)
        throw nrbf::FormatError(fmt::format("The {} {} is out of range", what, value));
}

/// 0 is off the board.
void RequireTile(int tile) {
    RequireWithin(tile, 0, TileCount, "tile");
}

/// A place that the party can be in or be sent to.
void RequireDestination(int target, std::ptrdiff_t lastArea) {
    // Leaves room for arithmetic on the number.
    constexpr int farthest = ExitTarget::RiftCleared;
    RequireWithin(target, -farthest, farthest, "exit target");
    // Three cases: a side area is judged by its own number, anything else below Town must be an
    // area from 1 to lastArea, and the remaining targets need only the outer limit above.
    if (target < ExitTarget::Town && !ExitTarget::IsSideArea(target))
        RequireWithin(target, 1, lastArea, "area");
    else if (ExitTarget::IsSideArea(target))
        RequireWithin(ExitTarget::SideAreaNumberOf(target), 1, SideAreaSlots, "side area");
}

// NaN is tested first because clamp would hand it back unchanged. 1.7 becomes 1, -0.2 becomes 0
// and NaN becomes 0.
float MendVolume(float volume) {
    return std::isnan(volume) ? 0 : std::clamp(volume, 0.0F, 1.0F);
}

/// One record can't stand on two tiles.
void DropRepeatedHeroes(std::vector<int>& party) {
    // The earliest slot keeps the hero: 3, 5, 3 becomes 3, 5, 0. Slots that hold 0 are unaffected.
    for (int slot = LeaderSlot; slot < PartySlots; ++slot)
        std::replace(party.begin() + slot + 1, party.end(), party[slot], 0);
}

/// A save can be made while the party screen has the party emptied.
void EnsureLeader(AccountFields& account) {
    std::vector<int>& party = account.PartyIndex;
    const auto isHero = [&](int index) { return index != 0 && !account.Hero[index]->IsBlank(); };
    for (int slot = LeaderSlot; slot <= PartySlots; ++slot) {
        // The first real hero in the party takes the lead by a swap, so 0, 4, 2 becomes 4, 0, 2.
        if (isHero(party[slot])) {
            std::swap(party[LeaderSlot], party[slot]);
            return;
        }
    }
    // Index 1 stands if the whole roster is blank; otherwise the first hero found replaces it.
    party[LeaderSlot] = 1;
    for (int index = 1; index <= RosterSlots; ++index) {
        if (isHero(index)) {
            party[LeaderSlot] = index;
            return;
        }
    }
}

/// Visits every record once: first it fills the gaps in the record, then it checks the record's values.
class Mender {
public:
    template <typename Record>
    void Mend(Record& record) {
        static const Record fresh{};
        Gaps<Record> gaps{*this, record, fresh};
        Record::ListFields(gaps);
        Check(record);
    }

    /// The last area of the zone being mended.
    std::ptrdiff_t LastArea = 0;

private:
    template <typename Record>
    struct Gaps {
        Mender& By;
        Record& In;
        const Record& Model;

        void Add(const char*, auto field) { By.Fill(In.*field, Model.*field); }
        void AddLedByNull(const char* name, auto field) { Add(name, field); }
    };

    template <typename Plain>
    static void Fill(Plain&, const Plain&) {}

    template <typename Plain>
    static void Fill(std::vector<Plain>& array, const std::vector<Plain>& model) {
        // Only the missing tail is copied: with 3 elements against a model of 5, elements 3 and 4
        // are added and the loaded ones stay.
        if (array.size() < model.size())
            array.insert(array.end(), model.begin() + std::ssize(array), model.end());
    }

    template <typename Record>
    void Fill(Ref<Record>& record, const Ref<Record>& model) {
        // An empty slot is filled only where the model has a record too. A record with a single
        // owner can't be met twice; one with several is mended only when first entered in shared_,
        // which also ends a walk through records that refer back to each other.
        if (!record)
            record = model ? Fresh<Record>() : nullptr;
        else if (record.use_count() == 1 || shared_.insert(record.get()).second)
            Mend(*record);
    }

    template <typename Record>
    void Fill(std::vector<Ref<Record>>& array, const std::vector<Ref<Record>>& model) {
        array.resize(std::max(array.size(), model.size()));
        // Slots beyond the model follow its last one: against a model of 3, slot 5 uses model[2].
        for (std::size_t index = 0; index < array.size(); ++index)
            Fill(array[index], model[std::min(index, model.size() - 1)]);
    }

    template <typename Record>
    static void Check(Record&) {}

    static void Check(ItemData& item) { item.MaxSockets = std::clamp(item.MaxSockets, 0, SocketSlots); }

    static void Check(CharacterData& character) {
        RequireTile(character.Position);
        RequireTile(character.StartPosition);
        const std::ptrdiff_t lastSkill = std::ssize(character.LearnedSkills) - 1;
        for (const int skill : character.EquippedSkills)
            RequireWithin(skill, 0, lastSkill, "skill");
        RequireWithin(character.ShowSkill1, 0, lastSkill, "skill");
        RequireWithin(character.ShowSkill2, 0, lastSkill, "skill");
        character.LearnedSkills[0].clear();
        character.Level = std::max(character.Level, 1);
        character.MoveRange = std::clamp(character.MoveRange, 0, GameSystem::MaxMoveRange);
        character.AttackRange = std::clamp(character.AttackRange, MeleeRange, ShootingRange);
    }

    void Check(ExitData& exit) const {
        if (!exit.IsBlank())
            RequireDestination(exit.ToMap, LastArea);
    }

    static void Check(EntranceData& entrance) { std::ranges::for_each(entrance.StartHero, RequireTile); }
    static void Check(InteractData& interact) { RequireWithin(interact.Number, 0, InteractSlots, "figure"); }
    static void Check(AreaTile& tile) { RequireWithin(tile.TileImageNum, 0, LastGroundPicture, "picture"); }
    static void Check(AreaData& area) { std::ranges::for_each(area.EnemyStartTile, RequireTile); }

    void Check(AccountFields& account) const {
        for (const int index : account.PartyIndex)
            RequireWithin(index, 0, RosterSlots, "roster index");
        RequireDestination(account.CurrentAreaNumber, LastArea);
        RequireWithin(account.MapNumOfZoneStart, 0, MapCellCount, "map cell");

        // The range checks come first because EnsureLeader indexes Hero with these values, and
        // duplicates go before a leader is chosen.
        DropRepeatedHeroes(account.PartyIndex);
        EnsureLeader(account);
        account.SoundVolume = MendVolume(account.SoundVolume);
        account.MusicVolume = MendVolume(account.MusicVolume);
        account.MaxParty = std::clamp(account.MaxParty, 1, PartySlots);
        account.MaxDifficulties = std::clamp(account.MaxDifficulties, 1, DifficultyCount);
        account.Difficulty = std::clamp(account.Difficulty, 1, DifficultyCount);
        account.WorldNumber = std::clamp(account.WorldNumber, 1, WorldCount);
        account.MaxBags = std::clamp(account.MaxBags, 1, GameSystem::MaxBags);
        account.MaxBank = std::clamp(account.MaxBank, 1, GameSystem::MaxBank);
    }

    std::unordered_set<const void*> shared_;
};

} // namespace

void MendOrRefuse(AccountFields& account) {
    Mender mender;
    // Set before Mend, as exits are checked during the walk. An empty Zone gives -1, which the
    // clamp raises to MapCellCount.
    mender.LastArea = std::clamp<std::ptrdiff_t>(std::ssize(account.Zone) - 1, MapCellCount, ZoneAreaSlots);
    mender.Mend(account);
}

// LastArea stays 0 here, so a nonblank exit to a plain area would be refused.
void MendOrRefuse(ArenaData& party) {
    Mender().Mend(party);
}

} // namespace ombrekin
