#pragma once

#include "nrbf/Format.h"
#include "nrbf/FormatError.h"

#include <cstring>
#include <string_view>

namespace nrbf {

/// Takes the format's basic values off the front of a stream, and never reads past its end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}

    template <typename T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value), sizeof value);
        return value;
    }

    /// A length or a count, which can't be negative.
    std::size_t TakeCount();
    std::string_view TakeText();
    PrimitiveType TakePrimitiveType();
    /// The value's bits; 0 for the types whose size varies.
    std::uint64_t TakePrimitive(PrimitiveType type);
    /// UTF-16 units, as which the elements of an array of Char are counted: a character may take two.
    void SkipChars(std::size_t units);
    bool AtEnd() const { return rest_.empty(); }

private:
    const char* TakeBytes(std::size_t count) {
        if (count > rest_.size())
            throw FormatError("The stream ends too soon");
        const char* bytes = rest_.data();
        rest_.remove_prefix(count);
        return bytes;
    }

    std::string_view rest_;
};

} // namespace nrbf
