#include "core/RecordStreams.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "nrbf/Graph.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace ombrekin {
namespace {

/// Indexes as the game does, without a check. The sanitizers report any step outside.
void Use(const CharacterData& character) {
    volatile std::size_t sum = character.IsMonster() + character.LearnedSkills[character.ShowSkill1].size();
    for (int slot = 1; slot <= SkillSlots; ++slot)
        sum = sum + character.SkillInSlot(slot).size();
    for (int slot = 1; slot <= EquipmentSlots; ++slot) {
        const ItemData& item = *character.EquippedItems[slot];
        for (int socket = 1; socket <= item.MaxSockets; ++socket)
            sum = sum + item.Sockets[socket]->ItemName.size();
    }
}

void Use(const ArenaData& party) {
    for (int slot = 1; slot <= PartySlots; ++slot)
        Use(*party.Enemy[slot]);
}

void Use(const GameData100& account) {
    Use(*account.Hero[account.PartyIndex[LeaderSlot]]);
    if (!ExitTarget::IsArea(account.CurrentAreaNumber))
        return;
    const AreaData& area = *account.Zone[account.CurrentAreaNumber];
    for (int tile = 1; tile <= TileCount; ++tile)
        if (const int target = area.Area[tile]->ExitInfo->ToMap; ExitTarget::IsArea(target))
            account.Zone[target]->Visited = true;
}

/// A stream is either refused, or gives a record that can be used and that a save and a load leave as it is.
void Try(std::string_view stream, auto read, auto write) {
    decltype(read(stream)) record;
    try {
        record = read(stream);
    } catch (const nrbf::FormatError&) {
        return;
    }
    if (record) {
        Use(*record);
        const std::string saved = write(*record);
        if (write(*read(saved)) != saved)
            std::abort();
    }
}

/// An account with one of everything, small enough for a random change to hit something that matters.
GameData100 SmallAccount() {
    GameData100 account;
    const auto shorten = [](auto&... arrays) { (arrays.resize(2), ...); };
    shorten(account.Hero, account.AccountQuests, account.Items, account.BankedItems, account.Zone, account.Journal);
    shorten(account.Hero[1]->EquippedItems, account.Hero[1]->HeroQuests, account.Hero[1]->LearnedSkills);
    shorten(account.Zone[0]->Area, account.Zone[1]->Area);
    return account;
}

} // namespace
} // namespace ombrekin

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* seed = std::getenv("OMBREKIN_FUZZ_SEED_FILE"))
        std::ofstream(seed, std::ios::binary) << ombrekin::WriteAccount(ombrekin::SmallAccount());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ombrekin;
    const std::string_view stream(reinterpret_cast<const char*>(data), size);
    Try(stream, ReadArena, WriteArena);
    Try(stream, ReadAccount, WriteAccount);
    // As the server reads an upload, knowing none of the classes.
    try {
        volatile std::size_t length = nrbf::RootClassName(stream).size();
        static_cast<void>(length);
    } catch (const nrbf::FormatError&) {
    }
    return 0;
}
