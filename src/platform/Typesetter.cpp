#include "platform/Typesetter.h"

#include "engine/Text.h"
#include "platform/Ink.h"
#include "platform/LiningFigures.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {
namespace {

using engine::TextStyle;

/// Widths are measured once at this size and scaled.
constexpr int ReferencePixels = 128;

/// Texts that shrink to fit ask for fonts in many sizes, each of which costs some 300 kB while it is open. Opening one
/// takes a tenth of a millisecond, and a text is set only once before it is kept as a picture. A text needs two more.
constexpr std::size_t FontsKeptBetweenTexts = 6;

/// The combining stroke of a struck-through text. One ruled line looks better than a stroke on each letter.
constexpr std::string_view Stroke = "\u0336";

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

/// How far below the top of a rendered line the middle of its capitals lies.
int MiddleOfCapitals(TTF_Font* font) {
    int top = 0;
    TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return TTF_FontAscent(font) - top / 2;
}

/// Where a line lies on the picture of its text: its start, from the picture's left, and the middle of its capitals,
/// from the picture's top.
struct LinePlace {
    float Start;
    float Middle;
};

/// Render's placement of the lines of a text on its picture, in pixels of a font `pixels` high whose lines are
/// `spacing` apart: a whole size above the first line's middle, and each line aligned in the widest one's width.
std::vector<LinePlace> PlaceLines(const std::vector<float>& widths, float pixels, float spacing,
                                  TextStyle::Align across) {
    const float widest = widths.empty() ? 0 : std::ranges::max(widths);
    std::vector<LinePlace> places;
    for (std::size_t i = 0; i < widths.size(); ++i)
        places.push_back(
            {(widest - widths[i]) * engine::ShareBefore(across), pixels + spacing * static_cast<float>(i)});
    return places;
}

/// The height of the picture of `lines` lines: a whole size above the first line's middle and below the last's
/// leaves room for accents and descenders.
float PictureHeight(std::size_t lines, float pixels, float spacing) {
    return spacing * static_cast<float>(lines - 1) + 2 * pixels;
}

/// The lines of a text, drawn in white.
std::vector<Surface> DrawLines(TTF_Font* font, const engine::TextLayout& layout) {
    std::vector<Surface> lines;
    for (const std::string& line : layout.Lines)
        lines.emplace_back(
            TTF_RenderUTF8_Blended(font, engine::ReplaceAll(line, Stroke, "").c_str(), {255, 255, 255, 255}));
    return lines;
}

std::vector<float> Widths(const std::vector<Surface>& lines) {
    std::vector<float> widths;
    for (const Surface& line : lines)
        widths.push_back(line ? static_cast<float>(line->w) : 0);
    return widths;
}

std::vector<unsigned char> ReadFile(const char* path) {
    std::size_t size = 0;
    const Handle<void, SDL_free> data(Require(SDL_LoadFile(path, &size), path));
    const auto* bytes = static_cast<const unsigned char*>(data.get());
    return {bytes, bytes + size};
}

} // namespace

Typesetter::Typesetter() : titleFont_(ReadFile(OMBREKIN_TITLE_FONT)) {
    if (TTF_Init() != 0)
        ThrowSdlError("cannot draw text");
    // The titles' face writes old-style figures, among which a one looks like a small capital I.
    UseLiningFigures(titleFont_);
}

Typesetter::~Typesetter() {
    CloseFonts();
    TTF_Quit();
}

TTF_Font* Typesetter::Font(TextStyle::Face face, int pixels, int outline) {
    OpenFont& open = fonts_[{face, pixels, outline}];
    if (!open.Font) {
        if (face == TextStyle::Face::Title)
            open.Font.reset(Require(
                TTF_OpenFontRW(SDL_RWFromConstMem(titleFont_.data(), static_cast<int>(titleFont_.size())), 1, pixels),
                OMBREKIN_TITLE_FONT));
        else
            open.Font.reset(Require(TTF_OpenFont(OMBREKIN_TEXT_FONT, pixels), OMBREKIN_TEXT_FONT));
        TTF_SetFontHinting(open.Font.get(), TTF_HINTING_NONE);
        TTF_SetFontOutline(open.Font.get(), outline);
    }
    open.LastUse = ++uses_;
    return open.Font.get();
}

void Typesetter::CloseLeastUsedFonts() {
    while (fonts_.size() > FontsKeptBetweenTexts)
        fonts_.erase(std::ranges::min_element(fonts_, {}, [](const auto& entry) { return entry.second.LastUse; }));
}

engine::TextLayout Typesetter::LayOut(std::string_view text, const TextStyle& style, engine::Vec2 box) {
    CloseLeastUsedFonts();
    return engine::LayOutText(text, style, box, [&](std::string_view line) { return Width(line, style.Font); });
}

float Typesetter::Width(std::string_view line, TextStyle::Face face) {
    int width = 0;
    TTF_SizeUTF8(Font(face, ReferencePixels, 0), engine::ReplaceAll(line, Stroke, "").c_str(), &width, nullptr);
    return static_cast<float>(width) / ReferencePixels;
}

engine::Bounds Typesetter::Inked(std::string_view text, const TextStyle& style, engine::Vec2 box) {
    const engine::TextLayout layout = LayOut(text, style, box);
    TTF_Font* font = Font(style.Font, ReferencePixels, 0);
    const float unit = layout.Size / ReferencePixels;
    const float toMiddle = static_cast<float>(MiddleOfCapitals(font));
    const float pixels = ReferencePixels;
    const float spacing = pixels * style.Spacing;

    // The lines placed on a picture as Render places them, in pixels at the reference size, about its middle.
    const std::vector<Surface> lines = DrawLines(font, layout);
    const std::vector<float> widths = Widths(lines);
    const std::vector<LinePlace> places = PlaceLines(widths, pixels, spacing, style.Across);
    const float widest = widths.empty() ? 0 : std::ranges::max(widths);
    const float middle = PictureHeight(lines.size(), pixels, spacing) / 2;
    constexpr float Far = std::numeric_limits<float>::infinity();
    float left = Far;
    float right = -Far;
    float top = -Far;
    float bottom = Far;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SDL_Rect ink = lines[i] ? InkedBox(*lines[i]) : SDL_Rect{};
        if (SDL_RectEmpty(&ink))
            continue;
        const float x = places[i].Start - widest / 2;
        const float y = middle - places[i].Middle + toMiddle;
        left = std::min(left, x + static_cast<float>(ink.x));
        right = std::max(right, x + static_cast<float>(ink.x + ink.w));
        top = std::max(top, y - static_cast<float>(ink.y));
        bottom = std::min(bottom, y - static_cast<float>(ink.y + ink.h));
    }
    if (right <= left)
        return {};

    // The text is aligned in its box as the canvas aligns it.
    const float height = layout.Size * (1 + style.Spacing * static_cast<float>(lines.size() - 1));
    const engine::Vec2 offset{engine::AlignedOffset(style.Across, box.x - widest * unit),
                              -engine::AlignedOffset(style.Down, box.y - height)};
    return {offset + engine::Vec2{left + right, top + bottom} * (unit / 2),
            engine::Vec2{right - left, top - bottom} * unit};
}

Surface Typesetter::Render(const engine::TextLayout& layout, const TextStyle& style, float scale, int outline) {
    const float pixels = std::max(1.0F, std::floor(layout.Size * scale + 0.25F));
    CloseLeastUsedFonts();
    TTF_Font* font = Font(style.Font, Round(pixels), outline);
    const int toMiddle = MiddleOfCapitals(Font(style.Font, Round(pixels), 0)) + outline;

    const std::vector<Surface> lines = DrawLines(font, layout);
    const std::vector<float> widths = Widths(lines);
    const float spacing = layout.Size * scale * style.Spacing;
    const std::vector<LinePlace> places = PlaceLines(widths, pixels, spacing, style.Across);
    const int width = widths.empty() ? 1 : std::max(1, static_cast<int>(std::ranges::max(widths)));
    const int height = Round(PictureHeight(lines.size(), pixels, spacing));
    Surface page(Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "text"));
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 0));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i])
            continue;
        // Whole pixels, as the line's own picture has.
        const int left = static_cast<int>(places[i].Start);
        const int middle = Round(places[i].Middle);
        SDL_Rect target{left, middle - toMiddle, 0, 0};
        SDL_BlitSurface(lines[i].get(), nullptr, page.get(), &target);
        if (engine::Contains(layout.Lines[i], Stroke)) {
            const SDL_Rect rule{left, middle + Round(pixels / 20), lines[i]->w, std::max(1, Round(pixels / 14))};
            SDL_FillRect(page.get(), &rule, SDL_MapRGBA(page->format, 255, 255, 255, 255));
        }
    }
    return page;
}

} // namespace platform
