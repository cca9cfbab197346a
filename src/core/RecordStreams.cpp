/*
 * Turns accounts, arena entries and quest lists into record streams and back. Reading an account
 * or arena goes through Read, which picks the expected root and mends it before the caller sees
 * it; writing passes the record straight to the writer.
 */
#include "core/RecordStreams.h"

#include "core/Mending.h"
#include "core/records/ArenaData.h"
#include "core/records/GameData100.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

#include <array>

namespace ombrekin {
namespace {

constexpr std::string_view LibraryName = OMBREKIN_RECORD_LIBRARY;

template <typename... Records>
nrbf::Reader ReaderOf(std::string_view stream) {
    return {stream, std::array{&nrbf::ClassOf<Records>()...}};
}

// One list of classes serves every read, whichever root is expected, so a stream with another of
// these roots can still be parsed.
nrbf::Reader Open(std::string_view stream) {
    return ReaderOf<GameData100, GameData051, ArenaData, CharacterData, ItemData, GemData, QuestData, JournalData,
                    Currency, AreaData, AreaTile, ExitData, InteractData, EntranceData>(stream);
}

template <typename Record>
Ref<Record> Read(std::string_view stream) {
    Ref<Record> root = Open(stream).Root<Record>();
    // A root of another kind comes back as null, and there is nothing to mend.
    if (root)
        MendOrRefuse(*root);
    return root;
}

} // namespace

std::string WriteAccount(const GameData100& account) {
    return nrbf::Writer::Write(account, LibraryName);
}

std::string WriteArena(const ArenaData& party) {
    return nrbf::Writer::Write(party, LibraryName);
}

Ref<GameData100> ReadAccount(std::string_view stream) {
    return Read<GameData100>(stream);
}

Ref<GameData051> ReadOldAccount(std::string_view stream) {
    return Read<GameData051>(stream);
}

Ref<ArenaData> ReadArena(std::string_view stream) {
    return Read<ArenaData>(stream);
}

// Copies by writing the whole list to a stream and reading it back, which builds new records; no
// mending is done on this path.
std::vector<Ref<QuestData>> ExtensionMethods::DeepClone(const std::vector<Ref<QuestData>>& a) {
    const std::string stream = nrbf::Writer::Write(a, LibraryName);
    return Open(stream).RootArray<Ref<QuestData>>();
}

} // namespace ombrekin
