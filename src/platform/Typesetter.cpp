#include "platform/Typesetter.h"

#include "engine/Text.h"
#include "platform/LiningFigures.h"

#include <algorithm>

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
    float widest = 0;
    for (const std::string& line : layout.Lines)
        widest = std::max(widest, Width(line, style.Font) * layout.Size);
    const engine::Vec2 size{widest, static_cast<float>(layout.Lines.size()) * layout.Size * engine::LineSpacing};
    const auto offset = [](TextStyle::Align align, float room, float used) {
        const float spare = (room - used) / 2;
        return align == TextStyle::Align::Start ? -spare : align == TextStyle::Align::End ? spare : 0.0F;
    };
    return {{offset(style.Across, box.x, size.x), -offset(style.Down, box.y, size.y)}, size};
}

Surface Typesetter::Render(const engine::TextLayout& layout, const TextStyle& style, float scale, int outline) {
    const float pixels = std::max(1.0F, std::floor(layout.Size * scale + 0.25F));
    CloseLeastUsedFonts();
    TTF_Font* font = Font(style.Font, Round(pixels), outline);
    const int toMiddle = MiddleOfCapitals(Font(style.Font, Round(pixels), 0)) + outline;

    std::vector<Surface> lines;
    int width = 1;
    for (const std::string& line : layout.Lines) {
        const std::string letters = engine::ReplaceAll(line, Stroke, "");
        const auto& drawn = lines.emplace_back(TTF_RenderUTF8_Blended(font, letters.c_str(), {255, 255, 255, 255}));
        width = std::max(width, drawn ? drawn->w : 0);
    }

    // A whole size above the first line's middle and below the last's leaves room for accents and descenders.
    const float spacing = layout.Size * scale * engine::LineSpacing;
    const int height = Round(spacing * static_cast<float>(lines.size() - 1) + 2 * pixels);
    Surface page(Require(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "text"));
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 255, 255, 255, 0));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i])
            continue;
        const int left = (width - lines[i]->w) * static_cast<int>(style.Across) / 2;
        const int middle = Round(pixels + spacing * static_cast<float>(i));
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
