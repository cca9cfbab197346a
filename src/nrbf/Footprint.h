/*
 * Estimates memory by type: a plain sizeof, except for a shared pointer to a record, whose fields
 * are listed by the record itself and summed recursively.
 */
#pragma once

#include "nrbf/Schema.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace nrbf {

/// Roughly the bytes that a fresh value of a type takes, with everything that it owns.
template <typename T>
struct Footprint {
    static std::size_t Bytes() { return sizeof(T); }
};

template <Record T>
struct Footprint<std::shared_ptr<T>> {
    static std::size_t Bytes() {
        static const std::size_t bytes = [] {
            Sum sum;
            T::ListFields(sum);
            return sum.Total;
        }();
        return bytes;
    }

private:
    struct Sum {
        T Fresh{};
        std::size_t Total = sizeof(std::shared_ptr<T>);

        template <typename Field, typename Owner>
        void Add(const char*, Field Owner::*) {
            Total += Footprint<Field>::Bytes();
        }
        template <typename Element, typename Owner>
        void Add(const char*, std::vector<Element> Owner::*field) {
            // Elements are counted as a default-made record holds them: a vector that starts with
            // 3 four-byte elements adds 12 bytes to its own size, an empty one nothing more.
            Total += sizeof(std::vector<Element>) + (Fresh.*field).size() * Footprint<Element>::Bytes();
        }
        void AddLedByNull(const char* name, auto field) { Add(name, field); }
    };
};

} // namespace nrbf
