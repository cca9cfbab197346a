#pragma once

#include "core/records/Ref.h"
#include "nrbf/FormatError.h"

#include <string>
#include <string_view>
#include <vector>

namespace ombrekin {

struct ArenaData;
struct GameData051;
struct GameData100;
struct QuestData;

// Every file that the game keeps, and both of its uploads, is one record stream.

std::string WriteAccount(const GameData100& account);
std::string WriteArena(const ArenaData& party);

// The readers give a record that is safe to play with, or null when the stream holds another of the game's records.
// They throw an nrbf::FormatError when the stream is malformed or what it holds is beyond mending.

Ref<GameData100> ReadAccount(std::string_view stream);
Ref<GameData051> ReadOldAccount(std::string_view stream);
Ref<ArenaData> ReadArena(std::string_view stream);

namespace ExtensionMethods {

/// A copy that shares no record with the original.
std::vector<Ref<QuestData>> DeepClone(const std::vector<Ref<QuestData>>& a);

} // namespace ExtensionMethods

} // namespace ombrekin
