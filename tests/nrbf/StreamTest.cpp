/*
 * Tests the reading and writing of a binary object stream with two small classes, Coin and Purse.
 * Streams are spelled out record by record with Bytes, wrapped by Message in a header and an end,
 * and handed to Read. The writer's output is compared byte for byte, and the reader gets its own
 * output, unusual but valid forms, and streams cut short, malformed or out of proportion.
 * RootClassName is held to similar demands without knowing the classes.
 */
#include "nrbf/FormatError.h"
#include "nrbf/Graph.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace nrbf {
namespace {

using enum RecordType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The defaults are deliberately unlike zero and empty, so that the tests can tell a member missing
// from the stream, which keeps its default, from one that was read as null.
struct Coin {
    int Worth = 7;
    std::string Motto = "fresh";

    static constexpr const char* ClassName = "Coin";
    static void ListFields(auto& fields) {
        fields.Add("Worth", &Coin::Worth);
        fields.Add("Motto", &Coin::Motto);
    }
};

struct Purse {
    std::vector<std::shared_ptr<Coin>> Coins;
    std::vector<std::string> Labels = {"fresh"};

    static constexpr const char* ClassName = "Purse";
    static void ListFields(auto& fields) {
        fields.Add("Coins", &Purse::Coins);
        // A list added this way has an empty first text written as null, while later empty texts
        // are written as texts. SamplePurse has both, and the writer test shows the difference.
        fields.AddLedByNull("Labels", &Purse::Labels);
    }
};

/// Spells out part of a stream: numbers as their bytes, short texts after their length, and other parts as they are.
struct Bytes {
    Bytes() = default;
    // Copies the value's bytes as they lie in memory, so the width follows from the type: '\2'
    // gives one byte and 2 gives four. The streams expect the low byte first, and so the machine
    // has to be little-endian.
    template <typename T>
    Bytes(T value) requires std::is_arithmetic_v<T> || std::is_enum_v<T>
        : Data(reinterpret_cast<const char*>(&value), sizeof value) {}
    // The length takes a single byte, so this holds for texts of up to 127 bytes. Longer ones need
    // their length bytes spelled out, as in OneLongTextManyTimes.
    Bytes(const char* text) : Data(static_cast<char>(std::strlen(text)) + std::string(text)) {}
    Bytes(std::initializer_list<Bytes> parts) {
        for (const Bytes& part : parts)
            Data += part.Data;
    }

    std::string Data;
};

constexpr int Library = 2;
constexpr int Huge = 0x7FFFFFFF;

// The header names object 1 as the root, so the records should hold an object with that id.
// Library 2 is declared ahead of them, which lets them refer to it at once.
std::string Message(const Bytes& records) {
    return Bytes{SerializedStreamHeader, 1, -1, 1, 0, BinaryLibrary, Library, "L", records, MessageEnd}.Data;
}

/// A root whose only member, of any type, has this value.
Bytes PurseWith(const char* member, const Bytes& value) {
    return {ClassWithMembersAndTypes, 1, "Purse", 1, member, BinaryType::Object, Library, value};
}

Bytes CoinWorth(int id, int worth) {
    // This kind of record names its members but not their types, so a reader has to know the class
    // to tell how many bytes follow.
    return {ClassWithMembers, id, "Coin", 1, "Worth", Library, worth};
}

Bytes ArrayOfClass(int id, int length, const char* name) {
    // Gives only the start of an array. The caller adds as many elements as the length promises.
    return {BinaryArray, id, BinaryArrayType::Single, 1, length, BinaryType::Class, name, Library};
}

// Gives null when the root is a sound object of another class, and throws FormatError when the
// stream itself is at fault.
std::shared_ptr<Purse> Read(const std::string& stream) {
    return Reader(stream, std::array{&ClassOf<Purse>(), &ClassOf<Coin>()}).Root<Purse>();
}

// Holds one null, a coin, two nulls, the same coin again and another coin, and then 306 - 6 = 300
// nulls from the resize. These runs of 1, 2 and 300 call for three different null records, the
// last because 300 doesn't fit in one byte.
Purse SamplePurse() {
    const auto coin = std::make_shared<Coin>(Coin{5, "Aye"});
    Purse purse{{nullptr, coin, nullptr, nullptr, coin, std::make_shared<Coin>(Coin{6, ""})}, {"", "Aye", ""}};
    purse.Coins.resize(306);
    return purse;
}

// Objects are numbered as they are met and written after the one that refers to them: the purse is
// 1, its arrays 3 and 4, the coins 5 and 6, the texts 7 and 8. The mottoes "Aye" and "" refer back
// to texts already written in the labels. The second coin borrows its layout from coin 5 and so
// lists no members.
TEST(Writer, KeepsToThePublishedFormat) {
    // clang-format off
    const std::string expected = Message({
        ClassWithMembersAndTypes, 1, "Purse", 2, "Coins", "Labels", BinaryType::Class, BinaryType::StringArray,
            "Coin[]", Library, Library, MemberReference, 3, MemberReference, 4,
        ArrayOfClass(3, 306, "Coin"), ObjectNull, MemberReference, 5, ObjectNullMultiple256, '\2',
            MemberReference, 5, MemberReference, 6, ObjectNullMultiple, 300,
        ArraySingleString, 4, 3, ObjectNull, BinaryObjectString, 7, "Aye", BinaryObjectString, 8, "",
        ClassWithMembersAndTypes, 5, "Coin", 2, "Worth", "Motto", BinaryType::Primitive, BinaryType::String,
            PrimitiveType::Int32, Library, 5, MemberReference, 7,
        ClassWithId, 6, 5, 6, MemberReference, 8});
    // clang-format on
    EXPECT_EQ(Writer::Write(SamplePurse(), "L"), expected);
}

TEST(Reader, RebuildsNullsAndSharedRecordsAndLongTexts) {
    Purse written = SamplePurse();
    // Lengths are stored with seven bits to a byte, so 127 is the longest text with one length
    // byte, 128 the shortest with two, and 20000 needs three.
    written.Labels = {"", std::string(127, 'a'), std::string(128, 'b'), std::string(20000, 'c')};
    const auto purse = Read(Writer::Write(written, "any library"));
    ASSERT_EQ(purse->Coins.size(), 306U);
    // Only places 1, 4 and 5 hold coins, which leaves 306 - 3 = 303 nulls. The next line compares
    // pointers: the shared coin must come back as one object, not as two equal ones.
    EXPECT_EQ(std::ranges::count(purse->Coins, nullptr), 303);
    EXPECT_EQ(purse->Coins[1], purse->Coins[4]);
    EXPECT_EQ(purse->Coins[5]->Worth, 6);
    EXPECT_EQ(purse->Labels, written.Labels);
}

// Puts a coin with a negative id ahead of the root, gives the array the largest id, declares a
// library between two elements, lists members in another order, and wraps a number as an object.
// In the last coin, one run of two nulls covers both Extra and Motto.
TEST(Reader, AcceptsWhatOtherWritersMayUse) {
    // clang-format off
    const auto purse = Read(Message({
        CoinWorth(-5, 11),
        PurseWith("Coins", {ArraySingleObject, Huge, 4,
            MemberReference, -5,
            ClassWithId, 9, -5, 12,
            BinaryLibrary, 40, "M", ClassWithMembersAndTypes, 10, "Coin", 2, "Motto", "Worth", BinaryType::String,
                BinaryType::Object, 40, ObjectNull, MemberPrimitiveTyped, PrimitiveType::Int32, 13,
            ClassWithMembers, 11, "Coin", 3, "Extra", "Motto", "Worth", Library, ObjectNullMultiple256, '\2', 14})}));
    // clang-format on
    std::vector<std::string> coins;
    for (const auto& coin : purse->Coins)
        coins.push_back(std::to_string(coin->Worth) + coin->Motto);
    // The first two coins leave Motto out and keep "fresh", while the other two give it as null
    // and end up with an empty text.
    EXPECT_THAT(coins, ElementsAre("11fresh", "12fresh", "13", "14"));
    EXPECT_THAT(purse->Labels, ElementsAre("fresh"));
}

TEST(Reader, TakesAnArrayInEachOfItsForms) {
    // Builds an array with id 3, one dimension and one element. The bounds are filled only for the
    // offset form, which stores a lower bound after the length.
    const auto array = [](BinaryArrayType form, const Bytes& bounds, const Bytes& elementType) -> Bytes {
        return {BinaryArray, 3, form, 1, 1, bounds, elementType};
    };
    const Bytes ofTexts[] = {
        array(BinaryArrayType::Single, {}, BinaryType::String),
        array(BinaryArrayType::SingleOffset, 0, BinaryType::String),
        array(BinaryArrayType::Single, {}, BinaryType::Object),
        array(BinaryArrayType::Single, {}, {BinaryType::SystemClass, "System.String"}),
        {ArraySingleString, 3, 1, ObjectNullMultiple256, '\0'},
    };
    for (const Bytes& start : ofTexts) {
        // A run of no nulls is allowed before a value and must not use up the place that the value
        // is meant for.
        const Bytes afterAnEmptyRun{ObjectNullMultiple256, '\0', start, BinaryObjectString, 4, "Aye"};
        EXPECT_THAT(Read(Message(PurseWith("Labels", afterAnEmptyRun)))->Labels, ElementsAre("Aye"));
    }

    // A system class names no library, neither in the array nor in its element, yet it must still
    // be matched to Coin by name.
    const Bytes ofNoLibrary = array(BinaryArrayType::Single, {}, {BinaryType::SystemClass, "Coin"});
    const auto purse =
        Read(Message(PurseWith("Coins", {ofNoLibrary, SystemClassWithMembers, 4, "Coin", 1, "Worth", 9})));
    EXPECT_EQ(purse->Coins.at(0)->Worth, 9);
}

TEST(Reader, SkipsAnUnknownMemberOfAnyKind) {
    // Lengths here don't always equal byte counts. The three characters of the second Char array
    // are 'a' and one character of four bytes, which counts as two UTF-16 units. The rectangular
    // array has 1 × 2 elements, with a lower bound for each dimension in between. The last entry
    // refers back to the purse that is still being read.
    const Bytes extras[] = {
        {MemberPrimitiveTyped, PrimitiveType::Decimal, "1.50"},
        {MemberPrimitiveTyped, PrimitiveType::Char, '\xC3', '\xBA'},
        {MemberPrimitiveTyped, PrimitiveType::DateTime, std::int64_t{1}},
        {ArraySinglePrimitive, 3, 2, PrimitiveType::Int16, std::int16_t{1}, std::int16_t{2}},
        {ArraySinglePrimitive, 3, 3, PrimitiveType::Char, 'a', '\xF0', '\x9F', '\x90', '\xBA'},
        {BinaryArray, 3, BinaryArrayType::RectangularOffset, 2, 1, 2, 5, 5, BinaryType::Primitive,
         PrimitiveType::Double, 1.0, 2.0},
        {ArrayOfClass(3, 1, "Coin[]"), ArrayOfClass(4, 0, "Coin")},
        {MemberReference, 1},
    };
    for (const Bytes& extra : extras) {
        // Labels comes after the unknown member, so skipping a byte too many or too few would
        // spoil it.
        const auto purse = Read(Message({ClassWithMembers, 1, "Purse", 2, "Extra", "Labels", Library, extra,
                                         ArraySingleString, 8, 1, BinaryObjectString, 9, "after"}));
        EXPECT_THAT(purse->Labels, ElementsAre("after"));
    }
}

TEST(Reader, GivesNothingForAnotherRoot) {
    EXPECT_EQ(Read(Message(CoinWorth(1, 0))), nullptr);
    EXPECT_EQ(Read(Message({BinaryObjectString, 1, "text"})), nullptr);
}

TEST(Reader, RefusesEveryTruncation) {
    const std::string stream = Writer::Write(SamplePurse(), "L");
    // Covers every cut from the empty stream to the one that lacks only its last byte, the end
    // record.
    for (std::size_t length = 0; length < stream.size(); ++length)
        EXPECT_THROW(Read(stream.substr(0, length)), FormatError) << length;
}

// Each array has one element, the next array, and the innermost holds null. At a depth of 100000,
// a reader that calls itself for each level without a limit could run out of stack.
Bytes NestedArrays(int depth) {
    Bytes nested;
    for (int level = 0; level < depth; ++level)
        nested.Data += Bytes{ArraySingleObject, 10 + level, 1}.Data;
    return {nested, ObjectNull};
}

/// Over a hundred megabytes of texts in a stream of 56 kilobytes.
Bytes OneLongTextManyTimes() {
    constexpr int count = 8000;
    // The three length bytes carry seven bits each, lowest first: 0, 0 and 1 << 14, which makes
    // 16384. The 8000 entries then stand for 8000 * 16384 = 131072000 bytes, although each
    // reference after the first takes only five.
    Bytes array{ArraySingleString, 3, count, BinaryObjectString, 4, '\x80', '\x80', '\1'};
    array.Data.append(1 << 14, 'x');
    for (int index = 1; index < count; ++index)
        array.Data += Bytes{MemberReference, 4}.Data;
    return array;
}

TEST(Reader, RefusesMalformedAndHostileStreams) {
    // Pairs words expected in the error message with the records that cause it, so that a stream
    // refused for the wrong reason fails too. The length bytes of -1 and '\7' spell 0x7FFFFFFF.
    // The four dimensions of 65536 multiply to 2 to the power of 64, which would wrap to 0 in 64
    // bits and look like an empty array.
    const std::pair<const char*, Bytes> cases[] = {
        {"leads nowhere", CoinWorth(3, 0)},
        {"leads nowhere", PurseWith("Extra", {MemberReference, 77})},
        {"leads nowhere", {ClassWithId, 1, 77}},
        {"has none", {BinaryObjectString, 3, "", ClassWithId, 1, 3}},
        {"same id", PurseWith("Extra", CoinWorth(1, 0))},
        {"Unknown class", PurseWith("Extra", {ClassWithMembers, 3, "Button", 0, Library})},
        {"Unknown class", PurseWith("Extra", ArrayOfClass(3, 0, "Button"))},
        {"Unknown primitive", PurseWith("Extra", {MemberPrimitiveTyped, '\4', 0})},
        {"never declared", {ClassWithMembers, 1, "Purse", 0, 77}},
        {"listed twice", {ClassWithMembers, 1, "Coin", 2, "Worth", "Worth", Library, 0, 0}},
        {"out of place", {PurseWith("Extra", ObjectNull), MemberReference, 1}},
        {"negative", PurseWith("Labels", {ArraySingleString, 3, -1})},
        {"does not fit", PurseWith("Labels", {ArraySingleString, 3, 2, ObjectNullMultiple, 3})},
        {"covers a primitive", {ClassWithMembers, 1, "Coin", 2, "Motto", "Worth", Library, ObjectNullMultiple, 2}},
        {"too soon", {BinaryObjectString, 1, -1, '\7'}},
        {"too soon", {ClassWithMembers, 1, "Purse", Huge}},
        {"too deeply", PurseWith("Extra", NestedArrays(100000))},
        {"proportion", PurseWith("Coins", {ArrayOfClass(3, Huge, "Coin"), ObjectNullMultiple, Huge})},
        {"proportion", {BinaryArray, 1, BinaryArrayType::Rectangular, 4, 65536, 65536, 65536, 65536}},
        {"proportion", PurseWith("Labels", OneLongTextManyTimes())},
        {"wrong type", PurseWith("Coins", CoinWorth(3, 0))},
        {"wrong type", PurseWith("Coins", ArrayOfClass(3, 0, "Purse"))},
        {"wrong type", PurseWith("Coins", {ArraySingleObject, 3, 1, MemberReference, 1})},
        {"wrong type", PurseWith("Labels", {ArraySingleString, 3, 1, MemberReference, 3})},
        {"wrong type", PurseWith("Coins", {ArraySingleObject, 3, 1, ClassWithMembersAndTypes, 4, "Coin", 1, "Worth",
                                           BinaryType::Primitive, PrimitiveType::Single, Library, 1.0F})},
    };
    for (const auto& test : cases) {
        // The difference of the two addresses is the position in the list, which tells apart cases
        // that expect the same words.
        EXPECT_THAT([&] { Read(Message(test.second)); }, ThrowsMessage<FormatError>(HasSubstr(test.first)))
            << "case " << &test - cases;
    }
}

// The name comes from the root object alone, and a root that is a text or an array has none and
// gives an empty one. The stream is still read to its end, so errors behind the root are found as
// well.
TEST(RootClassName, ReadsAWholeStreamWithoutItsClasses) {
    const std::string stream = Writer::Write(SamplePurse(), "L");
    EXPECT_EQ(RootClassName(stream), "Purse");
    EXPECT_EQ(RootClassName(Message(PurseWith("Extra", {MemberPrimitiveTyped, PrimitiveType::Decimal, "1.5"}))),
              "Purse");
    EXPECT_EQ(RootClassName(Message({BinaryObjectString, 1, "text"})), "");
    EXPECT_EQ(RootClassName(Message({ArraySingleString, 1, 0})), "");

    for (std::size_t length = 0; length < stream.size(); ++length)
        EXPECT_THROW(RootClassName(stream.substr(0, length)), FormatError) << length;
    // What follows a whole stream would be stored with it, and served to others.
    for (const std::string& tail : {std::string("\x0B"), std::string("x"), std::string(1, '\0')})
        EXPECT_THAT([&] { RootClassName(stream + tail); }, ThrowsMessage<FormatError>(HasSubstr("follow the end")));
    // Members without their types can't be told apart without the class.
    EXPECT_THAT([] { RootClassName(Message(CoinWorth(1, 5))); },
                ThrowsMessage<FormatError>(HasSubstr("without member types")));
    EXPECT_THAT(
        [] {
            // PurseWith states its member's type, so reading gets as far as the reference to 77,
            // which no object bears.
            RootClassName(Message(PurseWith("Extra", {MemberReference, 77})));
        },
        ThrowsMessage<FormatError>(HasSubstr("leads nowhere")));
}

} // namespace
} // namespace nrbf
