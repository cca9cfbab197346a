/*
 * Fills the tables of sprites, figures, sounds and tunes from the XML catalogues in a folder.
 * ArtReader goes through all files once for each kind of entry, so an entry may refer to a palette
 * or rig from whichever file. Palettes and rigs live only as long as the reader; what sprites and
 * figures need of them is copied. The helpers refuse bad input by throwing std::invalid_argument,
 * and the art entries are read inside XmlFile::At, which is given the node concerned.
 */
#include "engine/Assets.h"

#include "engine/Svg.h"
#include "engine/Text.h"
#include "engine/XmlFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

using Palette = ByName<std::string>;
using Channel = Move::Channel;

// "scale" stands here twice on purpose: ReadClip tries every row, so that one attribute yields a
// move for each axis.
constexpr std::pair<const char*, Channel> ChannelAttributes[] = {{"x", Channel::X},
                                                                 {"y", Channel::Y},
                                                                 {"turn", Channel::Turn},
                                                                 {"scale", Channel::ScaleX},
                                                                 {"scale", Channel::ScaleY},
                                                                 {"scale-x", Channel::ScaleX},
                                                                 {"scale-y", Channel::ScaleY},
                                                                 {"alpha", Channel::Alpha}};

std::string_view Value(pugi::xml_node node, const char* attribute) {
    // pugixml gives an empty string for an attribute that is absent, so callers cannot tell the
    // two apart. The view points into the document and is valid only as long as that is.
    return node.attribute(attribute).value();
}

float Number(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    if (!number)
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *number;
}

std::pair<std::string_view, std::string_view> Halves(std::string_view text, char separator) {
    const auto pieces = Split(text, separator);
    if (pieces.size() != 2)
        throw std::invalid_argument(fmt::format("\"{}\" needs one '{}'", text, separator));
    return {pieces[0], pieces[1]};
}

// The reference points into the map, so callers that change the thing take a copy first.
template <typename T>
const T& Known(const ByName<T>& things, std::string_view name, std::string_view kind) {
    const T* thing = Find(things, name);
    if (!thing)
        throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, name));
    return *thing;
}

template <typename T>
void Define(ByName<T>& things, pugi::xml_node node, T thing) {
    // emplace leaves an existing entry alone, so a second definition is refused and never replaces
    // the first.
    if (!things.emplace(Value(node, "name"), std::move(thing)).second)
        throw std::invalid_argument(fmt::format("\"{}\" is defined twice", Value(node, "name")));
}

void ReadPivots(pugi::xml_node node, Rig& rig) {
    for (const std::string_view entry : Words(Value(node, "pivots"))) {
        const auto [part, point] = Halves(entry, ':');
        const auto [x, y] = Halves(point, ',');
        // Assigned, not emplaced, so that a derived rig or a figure overrides the pivots it
        // inherited. "arm:12,30" puts the pivot of "arm" at 12,30.
        rig.Pivots[std::string(part)] = {Number(x), Number(y)};
    }
}

std::vector<Move::Key> ReadKeys(std::string_view valueList, std::string_view timeList) {
    const auto values = Words(valueList);
    const auto times = Words(timeList);
    // A single value is constant through the clip, so the number of its times does not matter.
    if (values.empty() || (values.size() > 1 && !times.empty() && times.size() != values.size()))
        throw std::invalid_argument("a move needs a value for each of its times");

    std::vector<Move::Key> keys;
    // Without times the keys spread evenly over the clip: three values fall at 0, 0.5 and 1. The
    // max keeps a single value from dividing by zero and puts it at 0.
    const float spacing = 1 / std::max(1.0F, static_cast<float>(values.size() - 1));
    for (std::size_t i = 0; i < values.size(); ++i)
        keys.push_back({times.empty() ? static_cast<float>(i) * spacing : Number(times[i]), Number(values[i])});
    return keys;
}

Clip ReadClip(pugi::xml_node node) {
    Clip clip{.Name = std::string(Value(node, "name")),
              .Length = Number(Value(node, "length")),
              .Loops = node.attribute("loop").as_bool(),
              .Next = std::string(Value(node, "next")),
              .SoundAt = node.attribute("sound").as_float(-1)};
    // Animator relies on this: it divides by the length, and steps from clip to clip by
    // subtracting it.
    if (clip.Length <= 0)
        throw std::invalid_argument("a clip needs a length");
    // Each channel attribute of a move element becomes a Move of its own, and all of them share
    // its "at" times and its easing, which is on unless switched off.
    for (const pugi::xml_node move : node.children("move"))
        for (const auto& [attribute, channel] : ChannelAttributes)
            if (move.attribute(attribute))
                clip.Moves.push_back({std::string(Value(move, "part")), channel,
                                      ReadKeys(Value(move, attribute), Value(move, "at")),
                                      move.attribute("ease").as_bool(true)});
    return clip;
}

/// Reads the catalogues of pictures, each kind of entry from all files before the kinds that refer to it.
class ArtReader {
public:
    explicit ArtReader(Assets& assets) : assets_(assets), folder_(assets.Folder / "art") {}

    void Read() {
        const auto files = XmlFile::LoadFolder(folder_);
        // Runs one reading method on every node that the path finds, through all the files, before
        // the next kind begins.
        const auto readAll = [&](const char* path, void (ArtReader::*read)(pugi::xml_node)) {
            for (const XmlFile& file : files)
                for (const pugi::xpath_node& found : file.Root().select_nodes(path))
                    file.At(found.node(), [&] { (this->*read)(found.node()); });
        };
        readAll("palette", &ArtReader::ReadPalette);
        readAll("rig[not(@base)]", &ArtReader::ReadRig);
        // Rigs without a base are all known by now. A rig whose base has a base itself needs that
        // one to be read earlier in this same pass.
        readAll("rig[@base]", &ArtReader::ReadRig);
        readAll("sprites/sprite", &ArtReader::ReadSprite);
        readAll("animator", &ArtReader::ReadAnimator);
    }

private:
    void ReadPalette(pugi::xml_node node) {
        Palette palette;
        // Within one palette the first swap of a colour stays, as emplace does not overwrite.
        for (const std::string_view swap : Words(Value(node, "swap")))
            palette.emplace(Halves(swap, ':'));
        Define(palettes_, node, std::move(palette));
    }

    void ReadRig(pugi::xml_node node) {
        // A copy of the base, so that the changes below leave the base itself as it was.
        Rig rig = node.attribute("base") ? Known(rigs_, Value(node, "base"), "rig") : Rig{};
        ReadPivots(node, rig);
        for (const pugi::xml_node entry : node.children("clip")) {
            Clip clip = ReadClip(entry);
            // A clip that replaces an inherited one keeps its place in the list, while a new one
            // goes to the end. The order matters, since a figure starts in the first clip.
            const auto inherited = std::ranges::find(rig.Clips, clip.Name, &Clip::Name);
            (inherited == rig.Clips.end() ? rig.Clips.emplace_back() : *inherited) = std::move(clip);
        }
        // Animator::Restart takes the first clip without asking whether there is one.
        if (rig.Clips.empty())
            throw std::invalid_argument("a rig needs a clip");
        Define(rigs_, node, std::move(rig));
    }

    Sprite ReadDrawing(pugi::xml_node node) const {
        Sprite sprite{.Name = std::string(Value(node, "name")), .File = folder_ / Value(node, "file")};
        if (!std::filesystem::is_regular_file(sprite.File))
            throw std::invalid_argument(fmt::format("the picture \"{}\" is missing", Value(node, "file")));
        // Palettes apply in the order listed, and where two swap the same colour the later one
        // wins.
        for (const std::string_view name : Words(Value(node, "palette")))
            for (const auto& [from, to] : Known(palettes_, name, "palette"))
                sprite.ColorSwaps[from] = to;
        return sprite;
    }

    void ReadSprite(pugi::xml_node node) {
        Sprite sprite = ReadDrawing(node);
        for (const std::string_view part : Words(Value(node, "parts")))
            sprite.Parts.emplace_back(part);
        sprite.Slice = node.attribute("slice").as_float();
        // The set comes from the parent element and is created by its first sprite. Names need to
        // be unique only within their set.
        Define(assets_.Sprites[std::string(Value(node.parent(), "set"))], node, std::move(sprite));
    }

    void ReadAnimator(pugi::xml_node node) {
        const Sprite whole = ReadDrawing(node);
        const SvgOutline outline = ReadSvgOutline(whole.File);
        AnimatorController figure{.Name = whole.Name,
                                  .Motion = Known(rigs_, Value(node, "rig"), "rig"),
                                  .Extent = outline.Size.x,
                                  .Scale = node.attribute("scale").as_float(1)};
        // Changes only this figure's copy of the rig, so that other figures can share the rig with
        // different pivots.
        ReadPivots(node, figure.Motion);
        // Every group becomes a sprite of the same file that draws that group alone. Its name is
        // what moves and pivots are matched against.
        for (const std::string& part : outline.Parts)
            figure.Parts.push_back({part, whole.File, whole.ColorSwaps, {part}});
        // A drawing without named groups moves as one part, under the figure's own name.
        if (figure.Parts.empty())
            figure.Parts.push_back(whole);
        Define(assets_.Animators, node, std::move(figure));
    }

    Assets& assets_;
    std::filesystem::path folder_;
    ByName<Palette> palettes_;
    ByName<Rig> rigs_;
};

void ReadAudioNames(Assets& assets) {
    for (const XmlFile& file : XmlFile::LoadFolder(assets.Folder / "audio")) {
        for (const pugi::xml_node sound : file.Root().children("sound"))
            assets.Sounds.emplace_back(Value(sound, "name"));
        for (const pugi::xml_node tune : file.Root().children("tune"))
            assets.Tunes.emplace_back(Value(tune, "name"));
    }
}

} // namespace

const SpriteSet& Assets::Set(std::string_view name) const {
    // Static, because the reference returned must outlive the call; all names that are not found
    // share it.
    static const SpriteSet none;
    const SpriteSet* set = Find(Sprites, name);
    return set ? *set : none;
}

Assets Assets::Load(const std::filesystem::path& folder) {
    // The folder has to be set first, as ArtReader derives its own from it when constructed.
    Assets assets{.Folder = folder};
    ArtReader(assets).Read();
    ReadAudioNames(assets);
    return assets;
}

} // namespace engine
