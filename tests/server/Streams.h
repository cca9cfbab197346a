#pragma once

#include "nrbf/Writer.h"

#include <string>
#include <string_view>

namespace server {

// Record streams that the server takes, made without the game's records, which it doesn't know either.

struct PartyRecord {
    static constexpr std::string_view ClassName = "ArenaData";
};
struct SaveRecord {
    static constexpr std::string_view ClassName = "GameData100";
};
struct OtherRecord {
    static constexpr std::string_view ClassName = "CharacterData";
};

template <typename Kind>
struct Holding {
    static constexpr std::string_view ClassName = Kind::ClassName;
    std::string Text;
    static void ListFields(auto& fields) { fields.Add("Text", &Holding::Text); }
};

/// A stream whose root is of the kind's class, holding the text.
template <typename Kind>
std::string StreamOf(std::string text) {
    return nrbf::Writer::Write(Holding<Kind>{std::move(text)}, "Tests");
}

inline std::string Party(std::string text) {
    return StreamOf<PartyRecord>(std::move(text));
}
inline std::string Save(std::string text) {
    return StreamOf<SaveRecord>(std::move(text));
}

} // namespace server
