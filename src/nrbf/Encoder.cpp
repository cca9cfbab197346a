/*
 * Appends the records of one stream to a single buffer, front to back. The constructor writes the
 * header and the library, after which the caller begins objects and puts their values in order,
 * and closing the stream gives up the buffer. Ids come from one counter, and the tables of ids
 * already used decide whether a layout or text is written out or only referred to.
 */
#include "nrbf/Encoder.h"

#include <algorithm>
#include <limits>

namespace nrbf {

Encoder::Encoder(std::string_view libraryName) {
    constexpr ObjectId noHeaders = -1;
    Put(RecordType::SerializedStreamHeader, RootId, noHeaders, MajorVersion, MinorVersion);
    Put(RecordType::BinaryLibrary, LibraryId);
    PutText(libraryName);
}

void Encoder::BeginInstance(ObjectId id, const Class& described) {
    // Classes are told apart by address, so a described class must stay in place between calls.
    for (const auto& [known, layoutId] : layoutIds_) {
        if (known == &described) {
            Put(RecordType::ClassWithId, id, layoutId);
            return;
        }
    }
    layoutIds_.emplace_back(&described, id);
    PutLayout(id, described);
}

void Encoder::BeginArray(ObjectId id, std::size_t length, const Type& elements) {
    const auto count = static_cast<std::int32_t>(length);
    if (elements.Kind == BinaryType::Primitive) {
        Put(RecordType::ArraySinglePrimitive, id, count, elements.Primitive);
    } else if (elements.Kind == BinaryType::String) {
        Put(RecordType::ArraySingleString, id, count);
    } else {
        constexpr std::int32_t rank = 1;
        Put(RecordType::BinaryArray, id, BinaryArrayType::Single, rank, count, elements.Kind);
        PutTypeDetails(elements);
    }
}

void Encoder::PutString(const std::string& text) {
    // A text not seen before gets a 0 entry here, which no real id matches, since NewId starts at
    // 3.
    ObjectId& id = text.empty() ? emptyTextId_ : textIds_[text];
    if (id != 0) {
        PutReference(id);
        return;
    }
    id = NewId();
    Put(RecordType::BinaryObjectString, id);
    PutText(text);
}

void Encoder::PutNulls(std::size_t count) {
    // The count must fit the record's field: 255 nulls still fit in one byte, 256 need four. A
    // count of 0 writes nothing.
    if (count > std::numeric_limits<std::uint8_t>::max())
        Put(RecordType::ObjectNullMultiple, static_cast<std::int32_t>(count));
    else if (count > 1)
        Put(RecordType::ObjectNullMultiple256, static_cast<std::uint8_t>(count));
    else if (count == 1)
        Put(RecordType::ObjectNull);
}

std::string Encoder::Finish() && {
    Put(RecordType::MessageEnd);
    // Growth leaves unused bytes at the end, which must not become part of the stream.
    bytes_.resize(used_);
    return std::move(bytes_);
}

void Encoder::Grow(std::size_t count) {
    constexpr std::size_t firstSize = 4096;
    bytes_.resize(std::max({firstSize, 2 * bytes_.size(), used_ + count}));
}

/// The length comes first, seven bits to a byte; a set top bit means that more follow.
void Encoder::PutText(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 becomes 0xAC, its low seven bits with the top bit set, and then 0x02.
    for (; length > 0x7F; length >>= 7)
        Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    text.copy(Extend(text.size()), text.size());
}

void Encoder::PutTypeDetails(const Type& type) {
    if (type.Primitive != PrimitiveType::None) {
        Put(type.Primitive);
    } else if (type.Kind == BinaryType::Class) {
        PutText(type.ClassName);
        Put(LibraryId);
    }
}

void Encoder::PutLayout(ObjectId id, const Class& described) {
    Put(RecordType::ClassWithMembersAndTypes, id);
    PutText(described.Name);
    Put(static_cast<std::int32_t>(described.Members.size()));
    // Names, kinds and details each go in a run of their own, as the parser reads them, so the
    // three loops can't be merged.
    for (const Member& member : described.Members)
        PutText(member.Name);
    for (const Member& member : described.Members)
        Put(member.DeclaredType.Kind);
    for (const Member& member : described.Members)
        PutTypeDetails(member.DeclaredType);
    Put(LibraryId);
}

} // namespace nrbf
