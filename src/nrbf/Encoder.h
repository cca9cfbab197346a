#pragma once

#include "nrbf/Schema.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nrbf {

/// Emits the records of one stream. It stores each class's layout, and each distinct text, only once.
class Encoder {
public:
    static constexpr ObjectId RootId = 1;

    explicit Encoder(std::string_view libraryName);

    ObjectId NewId() { return ++lastId_; }

    // Each of these is to be followed by the object's values.
    void BeginInstance(ObjectId id, const Class& described);
    void BeginArray(ObjectId id, std::size_t length, const Type& elements);

    void PutPrimitive(Primitive auto value) { Put(value); }
    /// The text must stay where it is until the stream is finished.
    void PutString(const std::string& text);
    void PutReference(ObjectId id) { Put(RecordType::MemberReference, id); }
    void PutNulls(std::size_t count);

    std::string Finish() &&;

private:
    static constexpr ObjectId LibraryId = 2;

    char* Extend(std::size_t count) {
        if (used_ + count > bytes_.size())
            Grow(count);
        used_ += count;
        return bytes_.data() + used_ - count;
    }

    void Put(auto... values) {
        char* place = Extend((sizeof values + ...));
        ((std::memcpy(place, &values, sizeof values), place += sizeof values), ...);
    }

    void Grow(std::size_t count);
    void PutText(std::string_view text);
    void PutTypeDetails(const Type& type);
    void PutLayout(ObjectId id, const Class& described);

    std::string bytes_;
    std::size_t used_ = 0;
    ObjectId lastId_ = LibraryId;
    /// Most of a stream's texts are empty, so that one skips the table.
    ObjectId emptyTextId_ = 0;
    std::unordered_map<std::string_view, ObjectId> textIds_;
    /// The first instance of each class, which carries its layout.
    std::vector<std::pair<const Class*, ObjectId>> layoutIds_;
};

} // namespace nrbf
