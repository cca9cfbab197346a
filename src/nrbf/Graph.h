#pragma once

#include "nrbf/Schema.h"

#include <deque>
#include <span>
#include <string_view>
#include <vector>

namespace nrbf {

/// The value of a member or of an array's element.
struct Value {
    enum class Holds : std::uint8_t { Null, Primitive, Object };

    Holds What = Holds::Null;
    PrimitiveType Primitive = PrimitiveType::None;
    /// A primitive's bits, or an index into the graph's Objects.
    std::uint64_t Bits = 0;
};

/// How one stream lays out a class, which may differ from how the program does.
struct Layout {
    static constexpr int Absent = -1;

    std::string_view ClassName;
    /// Null when the stream was parsed without its classes.
    const Class* Known = nullptr;
    /// For each of the known class's members: its place among the stored ones.
    std::vector<int> Places;
};

struct Object {
    /// An `OddArray` has several dimensions or does not start at 0. It can only be skipped.
    enum class Is : std::uint8_t { String, Instance, Array, OddArray };

    Is What = Is::String;
    /// An instance's index into the graph's Layouts, or an array's into its ElementTypes.
    std::uint32_t Shape = 0;
    /// A string's span of the stream, or else a span of the graph's Values.
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
};

/// A stream that has proved well-formed, with every reference resolved. It points into the stream's bytes.
struct Graph {
    /// Throws a FormatError for a malformed stream, or one with a class that is not among `classes`. Takes time and
    /// memory in proportion to the stream's size.
    static Graph Parse(std::string_view stream, std::span<const Class* const> classes);

    std::string_view TextOf(const Object& text) const { return Stream.substr(text.First, text.Count); }
    std::span<const Value> ValuesOf(const Object& object) const { return {Values.data() + object.First, object.Count}; }

    std::string_view Stream;
    Value Root;
    std::vector<Object> Objects;
    std::vector<Value> Values;
    std::deque<Layout> Layouts;
    std::vector<Type> ElementTypes;
};

/// The class of a stream's root record, for a program that knows none of the stream's classes, like the game server.
/// The stream is parsed whole as Graph::Parse does, but a member is matched to nothing, so a class must be stored with
/// its members' types: the game's writer always stores them. Empty when the root is a text or an array. Throws a
/// FormatError when the stream is malformed or cut short, when bytes follow its end, or when a class comes without the
/// types of its members. It keeps no values, so that it takes a few times the stream's size at most.
std::string_view RootClassName(std::string_view stream);

} // namespace nrbf
