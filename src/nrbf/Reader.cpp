/*
 * Parses the whole stream into a graph first, then copies values from it into the program's
 * fields, refusing those of the wrong type. Copies draw on an allowance set by the stream's size,
 * because many references may lead to one long text.
 */
#include "nrbf/Reader.h"

#include "nrbf/FormatError.h"

namespace nrbf {
namespace {

// An honest stream takes about four times its size in memory.
constexpr std::size_t BaseAllowance = std::size_t{16} << 20;
// A stream of 1 MiB may thus spend 16 + 16 = 32 MiB.
constexpr std::size_t AllowancePerByte = 16;

/// Whether an array that was stored with one element type may hold the other. A class's library does not matter.
bool CanHold(const Type& stored, const Type& wanted) {
    if (stored.Kind == BinaryType::SystemClass)
        return stored.ClassName == "System.Object" ||
               stored.ClassName == (wanted.Kind == BinaryType::String ? "System.String" : wanted.ClassName);
    return stored == wanted || stored.Kind == BinaryType::Object;
}

} // namespace

Reader::Reader(std::string_view stream, std::span<const Class* const> classes)
    : graph_(Graph::Parse(stream, classes)), built_(graph_.Objects.size()),
      allowance_(BaseAllowance + AllowancePerByte * stream.size()) {}

// A vector of bool hands out proxies, which can't bind to a bool&, so the value passes through a
// local.
void Reader::Fill(std::vector<bool>::reference element, const Value& value) {
    bool flag = false;
    Fill(flag, value);
    element = flag;
}

void Reader::Fill(std::string& field, const Value& value) {
    const bool null = value.What == Value::Holds::Null;
    const std::string_view text = null ? std::string_view{} : graph_.TextOf(ObjectOf(value, Object::Is::String));
    // A null counts as empty text. A field that already holds the text costs nothing.
    if (field != text) {
        Spend(text.size());
        field = text;
    }
}

bool Reader::RootIs(const Class& described) const {
    const Object& root = graph_.Objects[graph_.Root.Bits];
    return root.What == Object::Is::Instance && graph_.Layouts[root.Shape].Known == &described;
}

// Refuses null too, so callers that accept null test for it first. Bits is an index only when the
// value holds an object, hence the order of the checks.
const Object& Reader::ObjectOf(const Value& value, Object::Is expected) const {
    if (value.What != Value::Holds::Object || graph_.Objects[value.Bits].What != expected)
        RefuseType();
    return graph_.Objects[value.Bits];
}

std::span<const Value> Reader::ElementsOf(const Value& value, const Type& expected) const {
    if (value.What == Value::Holds::Null)
        return {};
    const Object& array = ObjectOf(value, Object::Is::Array);
    if (!CanHold(graph_.ElementTypes[array.Shape], expected))
        RefuseType();
    return graph_.ValuesOf(array);
}

void Reader::Spend(std::size_t bytes) {
    // Comparing before subtracting keeps the unsigned allowance from wrapping round; spending
    // exactly what is left is allowed.
    if (bytes > allowance_)
        throw FormatError("The records are out of all proportion to the stream");
    allowance_ -= bytes;
}

void Reader::RefuseType() {
    throw FormatError("A value is of the wrong type");
}

} // namespace nrbf
