/*
 * Turns a record or an array into a finished byte stream without recursion. Write puts the root
 * first and then drains a queue: while one object is written, the arrays and records it refers to
 * only get an id and a place at the back, so they are written in the order their ids were handed
 * out. The queue holds raw pointers into the caller's graph, which must stay alive and unchanged
 * until Write returns.
 */
#pragma once

#include "nrbf/Encoder.h"
#include "nrbf/Schema.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nrbf {

/// Walks a graph breadth first: a record or an array is a forward reference where it is used, and follows in its turn.
class Writer {
public:
    /// The stream of a record, or of an array.
    template <typename Root>
    static std::string Write(const Root& root, std::string_view libraryName) {
        Writer writer(libraryName);
        writer.PutObject(Encoder::RootId, root);
        for (; !writer.waiting_.empty(); writer.waiting_.pop_front()) {
            // Put may append to the queue while `next` is still in use. A std::deque keeps
            // references to its elements valid on push_back, which a std::vector would not.
            const Waiting& next = writer.waiting_.front();
            next.Put(writer, next);
        }
        return std::move(writer.encoder_).Finish();
    }

private:
    struct Waiting {
        void (*Put)(Writer&, const Waiting&);
        const void* Object;
        ObjectId Id;
        bool LedByNull;
    };

    template <Record T>
    struct Fields {
        Writer& Out;
        const T& From;

        void Add(const char*, auto field) { Out.PutValue(From.*field); }
        void AddLedByNull(const char*, auto field) { Out.encoder_.PutReference(Out.Enqueue(From.*field, true)); }
    };

    explicit Writer(std::string_view libraryName) : encoder_(libraryName) {}

    template <typename T>
    ObjectId Enqueue(const T& object, bool ledByNull = false) {
        // The lambda captures nothing, so it converts to a plain function pointer that still knows
        // T, while the queue stores just a const void*.
        const auto put = [](Writer& writer, const Waiting& due) {
            writer.PutObject(due.Id, *static_cast<const T*>(due.Object), due.LedByNull);
        };
        const ObjectId id = encoder_.NewId();
        waiting_.push_back({put, &object, id, ledByNull});
        return id;
    }

    void PutValue(Primitive auto value) { encoder_.PutPrimitive(value); }
    void PutValue(const std::string& text) { encoder_.PutString(text); }

    template <typename T>
    void PutValue(const std::vector<T>& array) {
        encoder_.PutReference(Enqueue(array));
    }

    template <Record T>
    void PutValue(const std::shared_ptr<T>& record) {
        if (!record) {
            encoder_.PutNulls(1);
        } else if (record.use_count() == 1) {
            // With one owner it can't be met again, which spares nearly every record the table.
            encoder_.PutReference(Enqueue(*record));
        } else {
            // A new entry starts at 0, which stands for no id yet. The first meeting queues the
            // record and keeps its id; later ones repeat the reference without queueing it again.
            ObjectId& id = sharedIds_[record.get()];
            id = id != 0 ? id : Enqueue(*record);
            encoder_.PutReference(id);
        }
    }

    template <Record T>
    void PutObject(ObjectId id, const T& record, bool /*ledByNull*/ = false) {
        encoder_.BeginInstance(id, ClassOf<T>());
        Fields<T> fields{*this, record};
        T::ListFields(fields);
    }

    template <Primitive T>
    void PutObject(ObjectId id, const std::vector<T>& array, bool /*ledByNull*/ = false) {
        encoder_.BeginArray(id, array.size(), Describe<T>::One());
        for (const T value : array)
            PutValue(value);
    }

    void PutObject(ObjectId id, const std::vector<std::string>& array, bool ledByNull = false) {
        encoder_.BeginArray(id, array.size(), Describe<std::string>::One());
        // Only element 0 can become a null: {"", "", "a"} gives one null, then an empty text and
        // "a". The reader turns that null back into an empty text.
        const std::size_t nulls = ledByNull && !array.empty() && array.front().empty() ? 1 : 0;
        encoder_.PutNulls(nulls);
        for (std::size_t index = nulls; index < array.size(); ++index)
            PutValue(array[index]);
    }

    template <Record T>
    void PutObject(ObjectId id, const std::vector<std::shared_ptr<T>>& array, bool /*ledByNull*/ = false) {
        encoder_.BeginArray(id, array.size(), Describe<std::shared_ptr<T>>::One());
        // Nulls are gathered into runs: {null, null, A, null} gives PutNulls(2), a reference to A
        // and, after the loop, PutNulls(1). Between two neighbouring records the count is 0.
        std::size_t nulls = 0;
        for (const std::shared_ptr<T>& record : array) {
            if (!record) {
                ++nulls;
                continue;
            }
            encoder_.PutNulls(std::exchange(nulls, 0));
            PutValue(record);
        }
        encoder_.PutNulls(nulls);
    }

    Encoder encoder_;
    std::deque<Waiting> waiting_;
    std::unordered_map<const void*, ObjectId> sharedIds_;
};

} // namespace nrbf
