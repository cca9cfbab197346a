#pragma once

#include "nrbf/Footprint.h"
#include "nrbf/Graph.h"
#include "nrbf/Schema.h"

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nrbf {

/// Builds records from a stream. A member that the stream lacks keeps its fresh value and one that the record lacks is
/// skipped. A null text or array is read as an empty one. Anything else that does not fit is a FormatError.
class Reader {
public:
    /// `classes` are all that the stream may contain. The stream's bytes must outlive the reader.
    Reader(std::string_view stream, std::span<const Class* const> classes);

    /// Null when the root is something else.
    template <Record T>
    std::shared_ptr<T> Root() {
        std::shared_ptr<T> root;
        if (RootIs(ClassOf<T>()))
            Fill(root, graph_.Root);
        return root;
    }

    template <typename Element>
    std::vector<Element> RootArray() {
        std::vector<Element> root;
        Fill(root, graph_.Root);
        return root;
    }

private:
    template <Record T>
    struct Fields {
        Reader& In;
        T& Into;
        std::span<const Value> Stored;
        std::vector<int>::const_iterator Place;

        void Add(const char*, auto field) {
            if (const int place = *Place++; place != Layout::Absent)
                In.Fill(Into.*field, Stored[static_cast<std::size_t>(place)]);
        }
        void AddLedByNull(const char* name, auto field) { Add(name, field); }
    };

    template <Primitive T>
    void Fill(T& field, const Value& value) {
        if (value.Primitive != PrimitiveTypeOf<T>)
            RefuseType();
        if constexpr (std::same_as<T, bool>)
            field = value.Bits != 0;
        else
            std::memcpy(&field, &value.Bits, sizeof field);
    }

    void Fill(std::vector<bool>::reference element, const Value& value);
    void Fill(std::string& field, const Value& value);

    template <typename Element>
    void Fill(std::vector<Element>& field, const Value& value) {
        const std::span<const Value> elements = ElementsOf(value, Describe<Element>::One());
        if (elements.size() > field.size())
            Spend((elements.size() - field.size()) * Footprint<Element>::Bytes());
        field.resize(elements.size());
        for (std::size_t index = 0; index < elements.size(); ++index)
            Fill(field[index], elements[index]);
    }

    template <Record T>
    void Fill(std::shared_ptr<T>& field, const Value& value) {
        if (value.What == Value::Holds::Null) {
            field = nullptr;
            return;
        }
        const Object& object = ObjectOf(value, Object::Is::Instance);
        const Layout& layout = graph_.Layouts[object.Shape];
        if (layout.Known != &ClassOf<T>())
            RefuseType();
        std::shared_ptr<void>& built = built_[value.Bits];
        if (built) {
            field = std::static_pointer_cast<T>(built);
            return;
        }
        // The fresh record that the owner came with is filled in place, so that each record is made only once.
        if (!field) {
            Spend(Footprint<std::shared_ptr<T>>::Bytes());
            field = std::make_shared<T>();
        }
        built = field;
        Fields<T> fields{*this, *field, graph_.ValuesOf(object), layout.Places.begin()};
        T::ListFields(fields);
    }

    bool RootIs(const Class& described) const;
    const Object& ObjectOf(const Value& value, Object::Is expected) const;
    std::span<const Value> ElementsOf(const Value& value, const Type& expected) const;
    void Spend(std::size_t bytes);
    [[noreturn]] static void RefuseType();

    Graph graph_;
    /// The record made of each of the graph's objects, so that what the stream shares stays shared.
    std::vector<std::shared_ptr<void>> built_;
    /// The memory that may still be taken. A few bytes of a stream can stand for a large record, or repeat a long text.
    std::size_t allowance_;
};

} // namespace nrbf
