#include "nrbf/Graph.h"

#include "nrbf/Cursor.h"
#include "nrbf/FormatError.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace nrbf {
namespace {

constexpr int DeepestNesting = 64;
/// Keeps every place in the stream, and in the graph, within 32 bits.
constexpr std::size_t LargestStream = std::size_t{1} << 30;
/// Every value but a null in a run takes at least a byte of the stream. This many more are allowed for those.
constexpr std::size_t SpareValues = std::size_t{1} << 18;

void Require(bool condition, const char* problem) {
    if (!condition)
        throw FormatError(problem);
}

/// The place of each object in the graph, by its id. Writers count ids up from 1, but any number is allowed.
class ObjectIndex {
public:
    /// Every object takes more than four bytes of the stream, so a writer that counts up has no more ids than this.
    explicit ObjectIndex(std::size_t streamSize) : denseLimit_(streamSize / 4 + 1) {}

    void Add(ObjectId id, std::size_t place) {
        std::uint32_t& entry = Entry(id);
        Require(entry == Unused, "Two objects have the same id");
        entry = static_cast<std::uint32_t>(place);
    }

    std::uint32_t Find(ObjectId id) {
        const std::uint32_t place = Entry(id);
        Require(place != Unused, "A reference leads nowhere");
        return place;
    }

private:
    static constexpr std::uint32_t Unused = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t& Entry(ObjectId id) {
        const auto index = static_cast<std::uint32_t>(id);
        if (index >= denseLimit_)
            return sparse_.try_emplace(id, Unused).first->second;
        if (index >= dense_.size())
            dense_.resize(std::min(2 * std::size_t{index} + 1, denseLimit_), Unused);
        return dense_[index];
    }

    std::size_t denseLimit_;
    std::vector<std::uint32_t> dense_;
    std::map<ObjectId, std::uint32_t> sparse_;
};

/// What the parser needs of a layout: a span of its pool of primitive types, and the name's span of the stream.
struct Shape {
    std::uint32_t First;
    std::uint32_t Count;
    std::uint32_t NameAt;
    std::uint32_t NameLength;
};

class Parser {
public:
    /// With `anyClass`, the classes are not looked up, their members are only skipped, and no value is kept: the graph
    /// then has no Values, and only a check of its references is made. Nothing may then follow the end of the stream.
    Parser(std::string_view stream, std::span<const Class* const> classes, bool anyClass)
        : in_(stream), classes_(classes), anyClass_(anyClass), index_(stream.size()), graph_{stream} {
        // Generous for a typical stream, so that neither has to be moved as it grows.
        if (!anyClass_)
            graph_.Values.reserve(stream.size() / 4);
        graph_.Objects.reserve(stream.size() / 16);
    }

    std::string_view ClassNameOf(std::size_t layout) const {
        return graph_.Stream.substr(shapes_[layout].NameAt, shapes_[layout].NameLength);
    }

    /// Keeps what it needs for ClassNameOf.
    Graph Run() {
        graph_.Root = Reference(ReadHeader());
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
            ReadObject(type, 0);
        Resolve(graph_.Root);
        for (Value& value : graph_.Values)
            Resolve(value);
        for (const ObjectId id : references_)
            index_.Find(id);
        Require(!anyClass_ || in_.AtEnd(), "Bytes follow the end of the stream");
        Graph graph = std::move(graph_);
        graph_.Stream = graph.Stream;
        return graph;
    }

private:
    /// Holds the id until Resolve, since the object may come later.
    static Value Reference(ObjectId id) {
        return {Value::Holds::Object, PrimitiveType::None, static_cast<std::uint32_t>(id)};
    }

    void Resolve(Value& value) {
        if (value.What == Value::Holds::Object)
            value.Bits = index_.Find(static_cast<ObjectId>(value.Bits));
    }

    ObjectId ReadHeader() {
        Require(in_.Take<RecordType>() == RecordType::SerializedStreamHeader, "The header is missing");
        const auto rootId = in_.Take<ObjectId>();
        in_.Take<ObjectId>(); // Only remote calls have a use for the id of their headers.
        Require(in_.Take<std::int32_t>() == MajorVersion, "Unknown version");
        Require(in_.Take<std::int32_t>() == MinorVersion, "Unknown version");
        return rootId;
    }

    /// Takes in any libraries that are declared on the way.
    RecordType NextRecord() {
        auto type = in_.Take<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = in_.Take<RecordType>()) {
            libraries_.insert(in_.Take<ObjectId>());
            in_.TakeText();
        }
        return type;
    }

    ObjectId ReadObject(RecordType type, int depth) {
        using enum RecordType;
        Require(depth <= DeepestNesting, "Objects are nested too deeply");
        const auto id = in_.Take<ObjectId>();
        switch (type) {
        case BinaryObjectString: ReadString(id); break;
        case ClassWithId: ReadInstance(id, EarlierLayout(), depth); break;
        case SystemClassWithMembers:
        case ClassWithMembers:
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes: ReadInstance(id, ReadLayout(type), depth); break;
        case ArraySinglePrimitive:
        case ArraySingleObject:
        case ArraySingleString: ReadSingleArray(id, type, depth); break;
        case BinaryArray: ReadBinaryArray(id, depth); break;
        default: throw FormatError("A record is unknown or out of place");
        }
        return id;
    }

    void AddObject(ObjectId id, Object::Is what, std::size_t shape, std::size_t first, std::size_t count) {
        index_.Add(id, graph_.Objects.size());
        graph_.Objects.push_back({what, static_cast<std::uint32_t>(shape), static_cast<std::uint32_t>(first),
                                  static_cast<std::uint32_t>(count)});
    }

    void ReadString(ObjectId id) {
        const std::string_view text = in_.TakeText();
        AddObject(id, Object::Is::String, 0, static_cast<std::size_t>(text.data() - graph_.Stream.data()), text.size());
    }

    // Values

    void RequireRoomFor(std::size_t count) const {
        Require(values_ + count <= graph_.Stream.size() + SpareValues,
                "A length is out of all proportion to the stream");
    }

    /// Appends nulls, and gives the place of the first.
    std::size_t AddValues(std::size_t count) {
        RequireRoomFor(count);
        const std::size_t first = values_;
        values_ += count;
        if (!anyClass_)
            graph_.Values.resize(values_);
        return first;
    }

    void ReadPrimitive(std::size_t place, PrimitiveType type) {
        const std::uint64_t bits = in_.TakePrimitive(type);
        if (!anyClass_)
            graph_.Values[place] = {Value::Holds::Primitive, type, bits};
    }

    /// An object that has come already is known to the index, and needs no check.
    void SetReference(std::size_t place, ObjectId id, bool toComeLater) {
        if (!anyClass_)
            graph_.Values[place] = Reference(id);
        else if (toComeLater)
            references_.push_back(id);
    }

    /// Gives the number of places filled: 1, or the length of a run of nulls, which may be 0 and must end by `end`.
    std::size_t ReadValue(std::size_t place, std::size_t end, int depth) {
        using enum RecordType;
        std::size_t filled = 1;
        switch (const RecordType type = NextRecord()) {
        case MemberReference: SetReference(place, in_.Take<ObjectId>(), true); break;
        case MemberPrimitiveTyped: ReadPrimitive(place, in_.TakePrimitiveType()); break;
        case ObjectNull: break;
        case ObjectNullMultiple256: filled = in_.Take<std::uint8_t>(); break;
        case ObjectNullMultiple: filled = in_.TakeCount(); break;
        default: SetReference(place, ReadObject(type, depth + 1), false);
        }
        Require(filled <= end - place, "A run of nulls does not fit");
        return filled;
    }

    // Classes

    /// Null when any class is taken.
    const Class* FindClass(std::string_view name) const {
        if (anyClass_)
            return nullptr;
        const auto found = std::ranges::find(classes_, name, &Class::Name);
        Require(found != classes_.end(), "Unknown class");
        return *found;
    }

    void ReadLibraryId() { Require(libraries_.contains(in_.Take<ObjectId>()), "A library was never declared"); }

    Type ReadTypeDetails(BinaryType kind) {
        Require(kind <= BinaryType::PrimitiveArray, "Unknown type");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.Primitive = in_.TakePrimitiveType();
        else if (kind == BinaryType::SystemClass || kind == BinaryType::Class)
            type.ClassName = in_.TakeText();
        if (kind == BinaryType::Class)
            ReadLibraryId();
        return type;
    }

    static PrimitiveType BarePrimitive(const Type& type) {
        return type.Kind == BinaryType::Primitive ? type.Primitive : PrimitiveType::None;
    }

    /// Gives each member the type that the program has for it, which is all there is to go by in a layout without
    /// types. A member that the program lacks can then only be skipped if it describes itself.
    void ReadMemberNames(Layout& layout, std::vector<PrimitiveType>& primitives) {
        static const std::vector<Member> none;
        const std::vector<Member>& members = layout.Known ? layout.Known->Members : none;
        layout.Places.assign(members.size(), Layout::Absent);
        for (std::size_t place = 0, count = in_.TakeCount(); place < count; ++place) {
            const auto member = std::ranges::find(members, in_.TakeText(), &Member::Name);
            if (member == members.end()) {
                primitives.push_back(PrimitiveType::None);
                continue;
            }
            int& knownPlace = layout.Places[static_cast<std::size_t>(member - members.begin())];
            Require(knownPlace == Layout::Absent, "A member is listed twice");
            knownPlace = static_cast<int>(place);
            primitives.push_back(BarePrimitive(member->DeclaredType));
        }
    }

    void ReadMemberTypes(std::vector<PrimitiveType>& primitives) {
        std::vector<BinaryType> kinds(primitives.size());
        std::ranges::generate(kinds, [this] { return in_.Take<BinaryType>(); });
        for (std::size_t place = 0; place < kinds.size(); ++place)
            primitives[place] = BarePrimitive(ReadTypeDetails(kinds[place]));
    }

    /// Gives the layout's number, its shape's. The graph keeps the layout, unless any class is taken; the shape is
    /// kept here either way.
    std::size_t ReadLayout(RecordType type) {
        Layout layout;
        layout.ClassName = in_.TakeText();
        layout.Known = FindClass(layout.ClassName);
        std::vector<PrimitiveType> primitives;
        ReadMemberNames(layout, primitives);
        const bool typed =
            type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
        // Without their types, members can only be told apart by a program that has the class.
        Require(typed || layout.Known, "A class without member types is unknown");
        if (typed)
            ReadMemberTypes(primitives);
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers)
            ReadLibraryId();
        shapes_.push_back({static_cast<std::uint32_t>(primitives_.size()),
                           static_cast<std::uint32_t>(primitives.size()),
                           static_cast<std::uint32_t>(layout.ClassName.data() - graph_.Stream.data()),
                           static_cast<std::uint32_t>(layout.ClassName.size())});
        primitives_.insert(primitives_.end(), primitives.begin(), primitives.end());
        if (!anyClass_)
            graph_.Layouts.push_back(std::move(layout));
        return shapes_.size() - 1;
    }

    std::size_t EarlierLayout() {
        const Object& earlier = graph_.Objects[index_.Find(in_.Take<ObjectId>())];
        Require(earlier.What == Object::Is::Instance, "A layout is taken from an object that has none");
        return earlier.Shape;
    }

    void ReadInstance(ObjectId id, std::size_t layout, int depth) {
        // By place, since the pool grows with the layouts of the members.
        const Shape shape = shapes_[layout];
        const std::size_t first = AddValues(shape.Count);
        const std::size_t end = first + shape.Count;
        AddObject(id, Object::Is::Instance, layout, first, shape.Count);
        std::size_t unread = first;
        for (std::size_t place = first; place < end; ++place) {
            if (const PrimitiveType type = primitives_[shape.First + place - first]; type != PrimitiveType::None) {
                Require(place >= unread, "A run of nulls covers a primitive");
                ReadPrimitive(place, type);
            } else {
                while (place >= unread)
                    unread = place + ReadValue(place, end, depth);
            }
        }
    }

    // Arrays

    void ReadElements(ObjectId id, Object::Is what, std::size_t length, const Type& elements, int depth) {
        const std::size_t first = AddValues(length);
        const std::size_t end = first + length;
        AddObject(id, what, graph_.ElementTypes.size(), first, length);
        graph_.ElementTypes.push_back(elements);
        if (BarePrimitive(elements) == PrimitiveType::Char)
            in_.SkipChars(length);
        else if (elements.Kind == BinaryType::Primitive)
            for (std::size_t place = first; place < end; ++place)
                ReadPrimitive(place, elements.Primitive);
        else
            for (std::size_t place = first; place < end;)
                place += ReadValue(place, end, depth);
    }

    void ReadSingleArray(ObjectId id, RecordType type, int depth) {
        const std::size_t length = in_.TakeCount();
        const BinaryType kind = type == RecordType::ArraySinglePrimitive ? BinaryType::Primitive
                                : type == RecordType::ArraySingleString  ? BinaryType::String
                                                                         : BinaryType::Object;
        ReadElements(id, Object::Is::Array, length, ReadTypeDetails(kind), depth);
    }

    void ReadBinaryArray(ObjectId id, int depth) {
        const auto arrayType = in_.Take<BinaryArrayType>();
        const std::size_t rank = in_.TakeCount();
        Require(arrayType <= BinaryArrayType::RectangularOffset && rank > 0, "Unknown kind of array");
        std::size_t length = 1;
        for (std::size_t dimension = 0; dimension < rank; ++dimension) {
            length *= in_.TakeCount();
            RequireRoomFor(length);
        }
        bool plain = rank == 1;
        if (arrayType >= BinaryArrayType::SingleOffset)
            for (std::size_t dimension = 0; dimension < rank; ++dimension)
                plain &= in_.Take<std::int32_t>() == 0;
        const Type elements = ReadTypeDetails(in_.Take<BinaryType>());
        if (elements.Kind == BinaryType::Class) {
            // An array of arrays names its class with brackets after it.
            FindClass(elements.ClassName.substr(0, elements.ClassName.find('[')));
        }
        ReadElements(id, plain ? Object::Is::Array : Object::Is::OddArray, length, elements, depth);
    }

    Cursor in_;
    std::span<const Class* const> classes_;
    bool anyClass_;
    std::set<ObjectId> libraries_;
    ObjectIndex index_;
    Graph graph_;
    std::size_t values_ = 0;
    /// The references that are checked at the end, when no value is kept.
    std::vector<ObjectId> references_;
    /// For each stored member of each layout: its type when it is a bare primitive, else None.
    std::vector<PrimitiveType> primitives_;
    std::vector<Shape> shapes_;
};

} // namespace

Graph Graph::Parse(std::string_view stream, std::span<const Class* const> classes) {
    Require(stream.size() <= LargestStream, "The stream is too large");
    return Parser(stream, classes, false).Run();
}

std::string_view RootClassName(std::string_view stream) {
    Require(stream.size() <= LargestStream, "The stream is too large");
    Parser parser(stream, {}, true);
    const Graph graph = parser.Run();
    const Object& root = graph.Objects[graph.Root.Bits];
    return root.What == Object::Is::Instance ? parser.ClassNameOf(root.Shape) : std::string_view{};
}

} // namespace nrbf
