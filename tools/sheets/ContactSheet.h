#pragma once

#include "engine/DrawList.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace sheets {

/// A grid of captioned pictures, filled row by row.
class ContactSheet {
public:
    struct Layout {
        std::size_t Columns;
        /// The room for one picture, in canvas units.
        engine::Vec2 Cell;
        engine::Color32 Paper;
    };

    explicit ContactSheet(const Layout& layout) : layout_(layout) {}

    /// The picture is drawn about the origin.
    void Add(std::string caption, engine::DrawList picture);

    /// Writes "NAME-01.png", and further pages when the rows don't fit on one.
    void Write(const std::filesystem::path& folder, const std::string& name) const;

private:
    struct Entry {
        std::string Caption;
        engine::DrawList Picture;
    };

    void WritePage(std::size_t first, std::size_t count, const std::filesystem::path& file) const;
    engine::Vec2 Pitch() const;

    Layout layout_;
    std::vector<Entry> entries_;
};

} // namespace sheets
