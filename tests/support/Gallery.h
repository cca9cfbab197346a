#pragma once

#include "engine/DrawList.h"
#include "engine/SceneObject.h"

#include <filesystem>
#include <string>
#include <vector>

// Sheets of what a screen shows, for the gallery: the same control with each of many contents, side by side.
namespace ombrekin::test {

/// The draws of a frame that lie within `area`, cut to it and moved by `by`.
void AddCut(const engine::DrawList& frame, const engine::Bounds& area, engine::Vec2 by, engine::DrawList& page);

/// Pages of the canvas's size, each name on the real button as the screen draws it, a column of buttons after
/// another.
class Sheet {
public:
    Sheet(std::string name, engine::Vec2 cell) : name_(std::move(name)), cell_(cell) {}

    void Add(const engine::DrawList& frame, const engine::SceneObject& button);
    const std::vector<engine::DrawList>& Pages() const { return pages_; }
    /// As the windows of 1012 × 1800 and 648 × 1152 pixels show them.
    void Write(const std::filesystem::path& folder) const;

private:
    static constexpr float Gap = 12;
    std::string name_;
    engine::Vec2 cell_;
    std::vector<engine::DrawList> pages_;
    int count_ = 0;
};

} // namespace ombrekin::test
