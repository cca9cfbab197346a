#include "platform/LiningFigures.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace platform {
namespace {

/// Reads the big-endian numbers of a font file, refusing any that lies outside it.
class Bytes {
public:
    explicit Bytes(std::vector<unsigned char>& data) : data_(data) {}

    std::uint32_t U16(std::size_t at) const { return Read(at, 2); }
    std::uint32_t U32(std::size_t at) const { return Read(at, 4); }

    void Write16(std::size_t at, std::uint32_t value) {
        Read(at, 2);
        data_[at] = static_cast<unsigned char>(value >> 8);
        data_[at + 1] = static_cast<unsigned char>(value);
    }

    void Write32(std::size_t at, std::uint32_t value) {
        Read(at, 4);
        for (std::size_t i = 0; i < 4; ++i)
            data_[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
    }

private:
    std::uint32_t Read(std::size_t at, std::size_t count) const {
        if (at > data_.size() || data_.size() - at < count)
            throw std::out_of_range("font table");
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value = value << 8 | data_[at + i];
        return value;
    }

    std::vector<unsigned char>& data_;
};

constexpr std::uint32_t Tag(const char (&name)[5]) {
    return std::uint32_t(name[0]) << 24 | std::uint32_t(name[1]) << 16 | std::uint32_t(name[2]) << 8 | name[3];
}

constexpr std::uint32_t FirstDigit = '0';
constexpr std::uint32_t LastDigit = '9';

using Glyphs = std::map<std::uint32_t, std::uint32_t>;

std::optional<std::size_t> FindTable(const Bytes& font, std::uint32_t tag) {
    const std::uint32_t count = font.U16(4);
    for (std::uint32_t i = 0; i < count; ++i)
        if (font.U32(12 + 16 * i) == tag)
            return font.U32(12 + 16 * i + 8);
    return std::nullopt;
}

/// Each glyph that a coverage table lists, with its index in the list.
Glyphs Coverage(const Bytes& font, std::size_t at) {
    Glyphs covered;
    const std::uint32_t format = font.U16(at);
    const std::uint32_t count = font.U16(at + 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (format == 1) {
            covered[font.U16(at + 4 + 2 * i)] = i;
        } else if (format == 2) {
            const std::size_t range = at + 4 + 6 * i;
            for (std::uint32_t glyph = font.U16(range); glyph <= font.U16(range + 2); ++glyph)
                covered[glyph] = font.U16(range + 4) + glyph - font.U16(range);
        }
    }
    return covered;
}

/// The single substitutions of the lookups of the "lnum" feature, the first one for each glyph.
Glyphs LiningGlyphs(const Bytes& font, std::size_t gsub) {
    const std::size_t features = gsub + font.U16(gsub + 6);
    const std::size_t lookups = gsub + font.U16(gsub + 8);
    Glyphs lining;
    for (std::uint32_t i = 0; i < font.U16(features); ++i) {
        const std::size_t record = features + 2 + 6 * i;
        if (font.U32(record) != Tag("lnum"))
            continue;
        const std::size_t feature = features + font.U16(record + 4);
        for (std::uint32_t j = 0; j < font.U16(feature + 2); ++j) {
            const std::size_t lookup = lookups + font.U16(lookups + 2 + 2 * font.U16(feature + 4 + 2 * j));
            for (std::uint32_t k = 0; k < font.U16(lookup + 4); ++k) {
                std::size_t table = lookup + font.U16(lookup + 6 + 2 * k);
                std::uint32_t type = font.U16(lookup);
                if (type == 7) { // an extension, which points further
                    type = font.U16(table + 2);
                    table += font.U32(table + 4);
                }
                if (type != 1)
                    continue;
                const std::uint32_t format = font.U16(table);
                for (const auto& [glyph, index] : Coverage(font, table + font.U16(table + 2))) {
                    const std::uint32_t substitute =
                        format == 1 ? (glyph + font.U16(table + 4)) & 0xFFFF : font.U16(table + 6 + 2 * index);
                    lining.try_emplace(glyph, substitute);
                }
            }
        }
    }
    return lining;
}

/// Thrown where the tables are laid out in a way that the change does not handle.
struct Unchangeable {};

/// A run of characters that the map gives consecutive glyphs, through a number that a change may move.
struct Run {
    std::uint32_t First, Last;
    std::size_t Field;
    bool Wide;
    /// Glyph = character + shift for every character of the run.
    std::uint32_t Shift;
};

struct Change {
    std::size_t At;
    bool Wide;
    std::uint32_t Value;
};

/// The shift that moves each glyph of the run to its lining figure; the run must hold digits alone, and one shift must
/// serve them all. A run without digits keeps its own.
std::uint32_t Moved(const Run& run, const Glyphs& lining, std::uint32_t mask) {
    if (run.Last < FirstDigit || run.First > LastDigit)
        return run.Shift;
    if (run.First < FirstDigit || run.Last > LastDigit)
        throw Unchangeable{};
    std::optional<std::uint32_t> moved;
    for (std::uint32_t digit = run.First; digit <= run.Last; ++digit) {
        const auto found = lining.find((digit + run.Shift) & mask);
        if (found == lining.end() || (moved && *moved != ((found->second - digit) & mask)))
            throw Unchangeable{};
        moved = (found->second - digit) & mask;
    }
    return *moved;
}

/// A map of segments: a segment either adds one number to its characters, or gives each a glyph of its own.
void ReadSegments(const Bytes& font, std::size_t table, const Glyphs& lining, std::vector<Run>& runs,
                  std::vector<Change>& changes) {
    const std::size_t segments = font.U16(table + 6) / 2;
    const std::size_t ends = table + 14;
    const std::size_t starts = ends + 2 * segments + 2;
    const std::size_t deltas = starts + 2 * segments;
    const std::size_t offsets = deltas + 2 * segments;
    for (std::size_t k = 0; k < segments; ++k) {
        const std::uint32_t first = font.U16(starts + 2 * k), last = font.U16(ends + 2 * k);
        const std::uint32_t delta = font.U16(deltas + 2 * k);
        const std::uint32_t offset = font.U16(offsets + 2 * k);
        if (offset == 0) {
            runs.push_back({first, last, deltas + 2 * k, false, delta});
            continue;
        }
        // A glyph of its own can simply be replaced.
        for (std::uint32_t digit = std::max(first, FirstDigit); digit <= std::min(last, LastDigit); ++digit) {
            const std::size_t at = offsets + 2 * k + offset + 2 * (digit - first);
            const auto found = lining.find((font.U16(at) + delta) & 0xFFFF);
            if (font.U16(at) == 0 || found == lining.end())
                throw Unchangeable{};
            changes.push_back({at, false, (found->second - delta) & 0xFFFF});
        }
    }
}

/// A map of groups, each of which gives its characters consecutive glyphs.
void ReadGroups(const Bytes& font, std::size_t table, std::vector<Run>& runs) {
    for (std::uint32_t k = 0; k < font.U32(table + 12); ++k) {
        const std::size_t group = table + 16 + 12 * k;
        const std::uint32_t first = font.U32(group);
        runs.push_back({first, font.U32(group + 4), group + 8, true, font.U32(group + 8) - first});
    }
}

/// The changes that make one character map send the digits to their lining figures.
std::vector<Change> Redirect(const Bytes& font, std::size_t table, const Glyphs& lining) {
    std::vector<Change> changes;
    std::vector<Run> runs;
    if (font.U16(table) == 4)
        ReadSegments(font, table, lining, runs, changes);
    else if (font.U16(table) == 12)
        ReadGroups(font, table, runs);
    for (const Run& run : runs) {
        const std::uint32_t mask = run.Wide ? 0xFFFFFFFF : 0xFFFF;
        if (const std::uint32_t shift = Moved(run, lining, mask); shift != run.Shift)
            changes.push_back({run.Field, run.Wide, (run.Wide ? run.First + shift : shift) & mask});
    }
    return changes;
}

} // namespace

bool UseLiningFigures(std::vector<unsigned char>& font) {
    Bytes file(font);
    try {
        const auto gsub = FindTable(file, Tag("GSUB"));
        const auto cmap = FindTable(file, Tag("cmap"));
        if (!gsub || !cmap)
            return false;
        const Glyphs lining = LiningGlyphs(file, *gsub);
        if (lining.empty())
            return false;
        // Several encodings often share one map.
        std::set<std::size_t> maps;
        for (std::uint32_t i = 0; i < file.U16(*cmap + 2); ++i)
            maps.insert(*cmap + file.U32(*cmap + 4 + 8 * i + 4));
        std::vector<Change> changes;
        for (const std::size_t map : maps) {
            const std::vector<Change> redirected = Redirect(file, map, lining);
            changes.insert(changes.end(), redirected.begin(), redirected.end());
        }
        if (changes.empty())
            return false;
        for (const Change& change : changes)
            change.Wide ? file.Write32(change.At, change.Value) : file.Write16(change.At, change.Value);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    } catch (const Unchangeable&) {
        return false;
    }
}

} // namespace platform
