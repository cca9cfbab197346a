#pragma once

#include "nrbf/Format.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

/// A struct that can be stored. Besides its `ClassName` it has a `static void ListFields(auto& fields)`, which calls
/// `fields.Add("Name", &Struct::Name)` for each field in stored order. `AddLedByNull` does the same for an array of
/// texts whose element 0, when empty, is stored as null.
///
/// A field is a primitive, a std::string or a std::shared_ptr to a record, or a std::vector of one of these. No record
/// may contain its own class, however indirectly.
template <typename T>
concept Record = std::convertible_to<decltype(T::ClassName), std::string_view>;

template <typename T>
inline constexpr PrimitiveType PrimitiveTypeOf = PrimitiveType::None;
template <>
inline constexpr PrimitiveType PrimitiveTypeOf<bool> = PrimitiveType::Boolean;
template <>
inline constexpr PrimitiveType PrimitiveTypeOf<std::int32_t> = PrimitiveType::Int32;
template <>
inline constexpr PrimitiveType PrimitiveTypeOf<std::int64_t> = PrimitiveType::Int64;
template <>
inline constexpr PrimitiveType PrimitiveTypeOf<float> = PrimitiveType::Single;

template <typename T>
concept Primitive = (PrimitiveTypeOf<T> != PrimitiveType::None);

/// The type of a member, or of an array's elements.
struct Type {
    BinaryType Kind = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::None;
    std::string_view ClassName;

    friend bool operator==(const Type&, const Type&) = default;
};

template <typename T>
struct Describe;

template <Primitive T>
struct Describe<T> {
    static Type One() { return {BinaryType::Primitive, PrimitiveTypeOf<T>}; }
    static Type Array() { return {BinaryType::PrimitiveArray, PrimitiveTypeOf<T>}; }
};

template <>
struct Describe<std::string> {
    static Type One() { return {BinaryType::String}; }
    static Type Array() { return {BinaryType::StringArray}; }
};

template <Record T>
struct Describe<std::shared_ptr<T>> {
    static Type One() { return {BinaryType::Class, PrimitiveType::None, T::ClassName}; }
    static Type Array() {
        static const std::string name = std::string(T::ClassName) + "[]";
        return {BinaryType::Class, PrimitiveType::None, name};
    }
};

template <typename T>
struct Describe<std::vector<T>> {
    static Type One() { return Describe<T>::Array(); }
};

struct Member {
    std::string_view Name;
    Type DeclaredType;
};

struct Class {
    std::string_view Name;
    std::vector<Member> Members;

    template <typename Field, typename Owner>
    void Add(std::string_view name, Field Owner::*) {
        Members.push_back({name, Describe<Field>::One()});
    }
    void AddLedByNull(std::string_view name, auto field) { Add(name, field); }
};

/// There is one Class for each record type, so its address identifies the type.
template <Record T>
const Class& ClassOf() {
    static const Class described = [] {
        Class result{T::ClassName, {}};
        T::ListFields(result);
        return result;
    }();
    return described;
}

} // namespace nrbf
