/*
 * Collects pieces of rendered frames into a grid and writes the pages as PNG files. Sheet::Add
 * finds the next free cell and lets AddCut copy the button's surroundings into it. The pages hold
 * draw commands rather than pixels, so Write can render the same page sharply at each size.
 */
#include "support/Gallery.h"

#include "platform/Offscreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ombrekin::test {

using engine::Vec2;

void AddCut(const engine::DrawList& frame, const engine::Bounds& area, Vec2 by, engine::DrawList& page) {
    for (engine::DrawCommand draw : frame) {
        // A draw without a clip of its own is limited by the area alone.
        const engine::Bounds clip = draw.Clip.value_or(area);
        const Vec2 low = engine::Vec2{std::max(clip.Center.x - clip.Size.x / 2, area.Center.x - area.Size.x / 2),
                                      std::max(clip.Center.y - clip.Size.y / 2, area.Center.y - area.Size.y / 2)};
        const Vec2 high = engine::Vec2{std::min(clip.Center.x + clip.Size.x / 2, area.Center.x + area.Size.x / 2),
                                       std::min(clip.Center.y + clip.Size.y / 2, area.Center.y + area.Size.y / 2)};
        // Rectangles that merely touch share no surface and are left out.
        if (high.x <= low.x || high.y <= low.y)
            continue;
        // On one axis, a clip from 0 to 10 and an area from 6 to 20 leave 6 to 10: centre 8, size
        // 4. Clip and origin move by the same amount, or the cut would slide off its content.
        draw.Clip = engine::Bounds{(low + high) * 0.5F + by, high - low};
        draw.Placement.Origin = draw.Placement.Origin + by;
        page.push_back(std::move(draw));
    }
}

void Sheet::Add(const engine::DrawList& frame, const engine::SceneObject& button) {
    const Vec2 pitch = cell_ + Vec2{Gap, Gap};
    // The cast drops partial cells. Cell and gap together must fit the canvas both ways, since
    // `columns` is a divisor below.
    const int columns = static_cast<int>(engine::CanvasSize.x / pitch.x);
    const int rows = static_cast<int>(engine::CanvasSize.y / pitch.y);
    if (pages_.empty() || count_ == columns * rows) {
        pages_.push_back(
            {{.Draws = engine::DrawCommand::Kind::Solid, .Size = engine::CanvasSize, .Color = {16, 12, 24, 255}}});
        count_ = 0;
    }
    const Vec2 corner{-pitch.x * static_cast<float>(columns) / 2, engine::CanvasSize.y / 2};
    // Cells fill row by row from the top: with 5 columns, count 7 lands in column 2 of row 1, both
    // counted from 0.
    const Vec2 center = corner + Vec2{pitch.x * (static_cast<float>(count_ % columns) + 0.5F),
                                      -pitch.y * (static_cast<float>(count_ / columns) + 0.5F)};
    AddCut(frame, {button.WorldPosition(), cell_}, center - button.WorldPosition(), pages_.back());
    ++count_;
}

void Sheet::Write(const std::filesystem::path& folder) const {
    for (const auto& [width, height] : {std::pair{1012, 1800}, std::pair{648, 1152}}) {
        // The smaller ratio keeps the whole canvas inside the window.
        const float scale = std::min(static_cast<float>(width) / engine::CanvasSize.x,
                                     static_cast<float>(height) / engine::CanvasSize.y);
        for (std::size_t page = 0; page < pages_.size(); ++page)
            platform::RenderToPng(pages_[page],
                                  (folder / fmt::format("{}-{}x{}-{}.png", name_, width, height, page + 1)).string(),
                                  engine::CanvasSize, scale);
    }
}

} // namespace ombrekin::test
