#pragma once

#include <memory>

namespace ombrekin {

/// Records are shared by reference: a hero in a battle slot is the very record that the roster holds.
template <typename Record>
using Ref = std::shared_ptr<Record>;

template <typename Record>
Ref<Record> Fresh() {
    return std::make_shared<Record>();
}

} // namespace ombrekin
