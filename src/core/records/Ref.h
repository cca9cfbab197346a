#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ombrekin {

/// Records are shared by reference: a hero in a battle slot is the very record that the roster holds.
///
/// A record that is stored has a `ClassName` and a `ListFields`, which the reader and the writer both walk. The names,
/// types and order in that list are the stored format.
template <typename Record>
using Ref = std::shared_ptr<Record>;

template <typename Record>
Ref<Record> Fresh() {
    return std::make_shared<Record>();
}

/// `length` fresh records.
template <typename Record>
std::vector<Ref<Record>> FreshArray(std::size_t length) {
    std::vector<Ref<Record>> records(length);
    for (Ref<Record>& record : records) {
        record = Fresh<Record>();
    }
    return records;
}

/// Fresh records in slots 1 to `count`; element 0 is null.
template <typename Record>
std::vector<Ref<Record>> FreshSlots(std::size_t count) {
    std::vector<Ref<Record>> records(count + 1);
    for (std::size_t slot = 1; slot <= count; ++slot) {
        records[slot] = Fresh<Record>();
    }
    return records;
}

} // namespace ombrekin
