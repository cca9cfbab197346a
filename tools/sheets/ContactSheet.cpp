/*
 * Lays captioned pictures out in a grid and renders them to numbered PNG pages. Add only stores an
 * entry; Write splits the entries into pages by how many rows fit in the page height, and
 * WritePage turns one such run into a single draw list. Coordinates have their origin at the
 * centre of the page, with y growing upwards.
 */
#include "ContactSheet.h"

#include "platform/Offscreen.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace sheets {
namespace {

using engine::DrawCommand;
using engine::Vec2;

constexpr float PageHeight = 2200;
constexpr float CaptionHeight = 32;
constexpr float CaptionTextSize = 22;
constexpr float Gutter = 8;
constexpr engine::Color32 CaptionPaper{36, 28, 53};

DrawCommand Box(Vec2 center, Vec2 size, engine::Color32 color) {
    return {.Draws = DrawCommand::Kind::Solid, .Placement = {.Origin = center}, .Size = size, .Color = color};
}

DrawCommand Caption(const std::string& text, Vec2 center, float width) {
    return {.Draws = DrawCommand::Kind::Text,
            .Placement = {.Origin = center},
            .Size = {width, CaptionHeight},
            .Text = text,
            .Style = {.Size = CaptionTextSize, .Wraps = false}};
}

} // namespace

void ContactSheet::Add(std::string caption, engine::DrawList picture) {
    entries_.push_back({std::move(caption), std::move(picture)});
}

void ContactSheet::Write(const std::filesystem::path& folder, const std::string& name) const {
    // The cast drops a partial row: a cell 200 high gives a pitch of 240, and 2200 / 240 leaves 9
    // rows. The cell may be at most 2160 high, so that one row fits.
    const std::size_t perPage = layout_.Columns * static_cast<std::size_t>(PageHeight / Pitch().y);
    for (std::size_t first = 0; first < entries_.size(); first += perPage)
        WritePage(first, std::min(perPage, entries_.size() - first),
                  folder / fmt::format("{}-{:02}.png", name, first / perPage + 1));
}

void ContactSheet::WritePage(std::size_t first, std::size_t count, const std::filesystem::path& file) const {
    const Vec2 pitch = Pitch();
    // Rounds up, so 11 pictures in 10 columns take 2 rows. The page is only as tall as its rows,
    // which makes a last page shorter.
    const std::size_t rows = (count + layout_.Columns - 1) / layout_.Columns;
    const Vec2 size{pitch.x * static_cast<float>(layout_.Columns), pitch.y * static_cast<float>(rows)};

    engine::DrawList page{Box({}, size, CaptionPaper)};
    for (std::size_t index = 0; index < count; ++index) {
        const Entry& entry = entries_[first + index];
        const std::size_t row = index / layout_.Columns;
        const std::size_t column = index % layout_.Columns;
        // For one row of cells 200 high the page is 240 high and the centre lies at 16. The cell
        // then ends at 116, half a gutter below the top edge at 120, and the caption ends at -116,
        // half a gutter above the bottom.
        const Vec2 center{(static_cast<float>(column) + 0.5F) * pitch.x - size.x / 2,
                          (size.y - Gutter - layout_.Cell.y) / 2 - static_cast<float>(row) * pitch.y};

        page.push_back(Box(center, layout_.Cell, layout_.Paper));
        // Copied, because the picture is drawn about the origin and must be shifted to its cell
        // while the stored entry stays unchanged.
        for (DrawCommand draw : entry.Picture) {
            draw.Placement.Origin = draw.Placement.Origin + center;
            page.push_back(std::move(draw));
        }
        page.push_back(Caption(entry.Caption, center - Vec2{0, (layout_.Cell.y + CaptionHeight) / 2}, layout_.Cell.x));
    }
    platform::RenderToPng(page, file.string(), size, 1);
}

Vec2 ContactSheet::Pitch() const {
    return layout_.Cell + Vec2{Gutter, Gutter + CaptionHeight};
}

} // namespace sheets
