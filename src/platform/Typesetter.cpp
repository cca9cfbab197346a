#include "platform/Typesetter.h"

#include "engine/Text.h"
#include "platform/LiningFigures.h"

#include <algorithm>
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

/// The smallest rectangle that holds every pixel of a rendered text that is not transparent.
SDL_Rect InkOf(const SDL_Surface& drawn) {
    int left = drawn.w;
    int right = -1;
    int top = drawn.h;
    int bottom = -1;
    for (int y = 0; y < drawn.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(drawn.pixels) + y * drawn.pitch);
        for (int x = 0; x < drawn.w; ++x) {
            if ((row[x] & drawn.format->Amask) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? SDL_Rect{} : SDL_Rect{left, top, right + 1 - left, bottom + 1 - top};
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
    const float lines = static_cast<float>(layout.Lines.size());

    std::vector<std::pair<float, SDL_Rect>> widthsAndInk;
    float widest = 0;
    for (const std::string& line : layout.Lines) {
        const Surface drawn(
            TTF_RenderUTF8_Blended(font, engine::ReplaceAll(line, Stroke, "").c_str(), {255, 255, 255, 255}));
        const float width = drawn ? static_cast<float>(drawn->w) * unit : 0;
        widthsAndInk.emplace_back(width, drawn ? InkOf(*drawn) : SDL_Rect{});
        widest = std::max(widest, width);
    }

    // Each line placed as Render places it: the middles of the capitals a line's spacing apart about the middle of
    // the text, and the lines aligned in the widest one's width.
    float left = widest;
    float right = 0;
    float top = -box.y;
    float bottom = box.y;
    for (std::size_t i = 0; i < widthsAndInk.size(); ++i) {
        const auto& [width, ink] = widthsAndInk[i];
        if (SDL_RectEmpty(&ink))
            continue;
        const float start = (widest - width) * static_cast<float>(style.Across) / 2;
        const float middle = layout.Size * style.Spacing * ((lines - 1) / 2 - static_cast<float>(i));
        left = std::min(left, start + static_cast<float>(ink.x) * unit);
        right = std::max(right, start + static_cast<float>(ink.x + ink.w) * unit);
        top = std::max(top, middle + (toMiddle - static_cast<float>(ink.y)) * unit);
        bottom = std::min(bottom, middle + (toMiddle - static_cast<float>(ink.y + ink.h)) * unit);
    }
    if (right <= left)
        return {};

    // The text is aligned in the box as the canvas aligns it.
    const float height = layout.Size * (1 + style.Spacing * (lines - 1));
    const float across = static_cast<float>(static_cast<int>(style.Across) - 1) * (box.x - widest) / 2;
    const float down = -static_cast<float>(static_cast<int>(style.Down) - 1) * (box.y - height) / 2;
    return {{across - widest / 2 + (left + right) / 2, down + (top + bottom) / 2}, {right - left, top - bottom}};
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
    const float spacing = layout.Size * scale * style.Spacing;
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
