/*
 * Turns an SVG drawing on disk into the text of one sprite, and lists the named groups that a
 * drawing holds. Both entry points parse the file anew and need a usable viewBox, or a DataError
 * leaves them. ComposeSvg edits the parsed tree in place and prints it back, so its changes never
 * reach the file; ReadSvgOutline leaves the tree as it is.
 */
#include "engine/Svg.h"

#include "engine/Text.h"
#include "engine/XmlFile.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace engine {
namespace {

Vec2 ViewSize(const XmlFile& file) {
    // Words splits at white space alone: "0 0 64 32" gives 64 by 32, while "0,0,64,32" is one word
    // and fails.
    const auto box = Words(file.Root().attribute("viewBox").value());
    const auto side = [&](std::size_t index) { return box.size() == 4 ? ParseNumber<float>(box[index]) : 0; };
    const Vec2 size{side(2).value_or(0), side(3).value_or(0)};
    if (size.x <= 0 || size.y <= 0)
        file.Fail(file.Root(), "the drawing needs a viewBox");
    return size;
}

std::string_view PartName(pugi::xml_node node) {
    return std::string_view(node.name()) == "g" ? node.attribute("id").value() : "";
}

// A group goes with the group around it, even if it is listed itself: with Parts {hat}, a hat
// inside body is lost unless body is listed too.
void Tailor(pugi::xml_node node, const Sprite& sprite) {
    for (const char* name : {"fill", "stroke", "stop-color"}) {
        pugi::xml_attribute color = node.attribute(name);
        if (const std::string* swapped = Find(sprite.ColorSwaps, color.value()))
            color.set_value(swapped->c_str());
    }
    for (pugi::xml_node next = node.first_child(); next;) {
        // The next sibling is fetched first, since remove_child destroys the child that the loop
        // stands on.
        const pugi::xml_node child = std::exchange(next, next.next_sibling());
        const std::string_view part = PartName(child);
        if (part.empty() || sprite.Parts.empty() || std::ranges::count(sprite.Parts, part) > 0)
            Tailor(child, sprite);
        else
            node.remove_child(child);
    }
}

void ListParts(pugi::xml_node node, std::vector<std::string>& parts) {
    for (const pugi::xml_node child : node.children()) {
        if (!PartName(child).empty())
            parts.emplace_back(PartName(child));
        ListParts(child, parts);
    }
}

} // namespace

Svg ComposeSvg(const Sprite& sprite) {
    const XmlFile file(sprite.File);
    const Vec2 size = ViewSize(file);
    pugi::xml_node root = file.Root();
    root.remove_attribute("width");
    root.remove_attribute("height");
    Tailor(root, sprite);

    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return {std::move(text).str(), size};
}

SvgOutline ReadSvgOutline(const std::filesystem::path& file) {
    const XmlFile drawing(file);
    SvgOutline outline{ViewSize(drawing), {}};
    ListParts(drawing.Root(), outline.Parts);
    return outline;
}

} // namespace engine
