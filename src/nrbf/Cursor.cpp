/*
 * Reads counts, texts and primitive values of the .NET binary format from the cursor, and throws
 * FormatError for a length, type or character that cannot be right. Each read moves the cursor on,
 * so even a value that nobody needs must be consumed to its exact length, or everything after it
 * is misread.
 */
#include "nrbf/Cursor.h"

#include <bit>

namespace nrbf {

std::size_t Cursor::TakeCount() {
    const auto count = Take<std::int32_t>();
    if (count < 0)
        throw FormatError("A length is negative");
    return static_cast<std::size_t>(count);
}

std::string_view Cursor::TakeText() {
    constexpr int longestPrefix = 5;
    std::uint64_t length = 0;
    for (int place = 0; place < longestPrefix; ++place) {
        const auto byte = Take<std::uint8_t>();
        // Seven bits come from each byte, the lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        // Five bytes make at most 35 bits, which fit in the 64.
        length |= std::uint64_t{byte & 0x7FU} << (7 * place);
        // A clear top bit marks the last byte of the length.
        if (byte <= 0x7F)
            return {TakeBytes(length), length};
    }
    throw FormatError("A text's length never ends");
}

PrimitiveType Cursor::TakePrimitiveType() {
    // This value lies inside the range of the enum but names no type, so the range test alone
    // would let it through.
    constexpr auto unassigned = PrimitiveType{4};
    const auto type = Take<PrimitiveType>();
    if (type < PrimitiveType::Boolean || type > PrimitiveType::UInt64 || type == unassigned)
        throw FormatError("Unknown primitive type");
    return type;
}

std::uint64_t Cursor::TakePrimitive(PrimitiveType type) {
    using enum PrimitiveType;
    // Returns the raw bits without sign or conversion: an SByte of -1 comes back as 255, and a
    // Single as its bit pattern. Char and Decimal are only skipped and give 0.
    switch (type) {
    case Boolean:
    case Byte:
    case SByte: return Take<std::uint8_t>();
    case Int16:
    case UInt16: return Take<std::uint16_t>();
    case Int32:
    case UInt32:
    case Single: return Take<std::uint32_t>();
    case Char: SkipChars(1); return 0;
    // A decimal is stored as text with a length in front.
    case Decimal: TakeText(); return 0;
    default: return Take<std::uint64_t>();
    }
}

void Cursor::SkipChars(std::size_t units) {
    constexpr int longestSequence = 4;
    for (std::size_t taken = 0; taken < units;) {
        // The leading one bits give the length of the sequence: 0xE2 starts with three, so two
        // more bytes follow. Plain ASCII has none, and a single one marks a byte from the middle
        // of a character.
        const int length = std::countl_one(Take<std::uint8_t>());
        if (length == 1 || length > longestSequence)
            throw FormatError("A character is not UTF-8");
        TakeBytes(length == 0 ? 0 : length - 1);
        // Units are those of UTF-16, where a character of four bytes takes two.
        taken += length == longestSequence ? 2 : 1;
    }
}

} // namespace nrbf
