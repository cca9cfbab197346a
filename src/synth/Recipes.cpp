/*
 * Builds the sounds and tunes from the XML files of a folder in two passes. The first gathers the
 * instruments of all files, so that a tune may use one from another file, whatever their order;
 * the second reads sounds and tunes. The small readers throw std::invalid_argument without knowing
 * the file, and run within `file.At`, which has the node at hand.
 */
#include "synth/Recipes.h"

#include "engine/Text.h"
#include "engine/XmlFile.h"

#include <algorithm>
#include <fmt/format.h>

namespace synth {
namespace {

// In the order of Layer::Shape, as ReadLayer casts a name's index to it.
constexpr std::string_view ShapeNames[] = {"sine", "triangle", "saw", "noise", "pluck"};

// A missing attribute gives an empty list, which AddLayer takes as no glide or no filter. Zero and
// below are refused because a glide moves by the ratio of its neighbours; a word that is no number
// counts as 0 and is refused too.
std::vector<float> Numbers(pugi::xml_node node, const char* attribute) {
    std::vector<float> numbers;
    for (const std::string_view word : engine::Words(node.attribute(attribute).value())) {
        const float number = engine::ParseNumber<float>(word).value_or(0);
        if (number <= 0)
            throw std::invalid_argument(fmt::format("{} must hold numbers above 0", attribute));
        numbers.push_back(number);
    }
    return numbers;
}

// Numbers left out become 0 and those past the second are dropped. With both at 0, Swing stays at
// 0 and nothing wobbles.
Wobble ReadWobble(pugi::xml_node node, const char* attribute) {
    std::vector<float> numbers = Numbers(node, attribute);
    numbers.resize(2);
    return {numbers[0], numbers[1]};
}

Layer ReadLayer(pugi::xml_node node) {
    const auto* const shape = std::ranges::find(ShapeNames, node.name());
    if (shape == std::end(ShapeNames))
        throw std::invalid_argument(fmt::format("there is no wave <{}>", node.name()));
    // Supplies the defaults of a Layer, so that they are not repeated here. Attributes read
    // without one fall to 0: no length means that of the note, and no decay means no fading.
    const Layer usual;
    return {.Wave = static_cast<Layer::Shape>(shape - ShapeNames),
            .Start = node.attribute("at").as_float(),
            .Length = node.attribute("length").as_float(),
            .Gain = node.attribute("gain").as_float(usual.Gain),
            .Pitch = Numbers(node, "pitch"),
            .Lowpass = Numbers(node, "lowpass"),
            .Bandpass = Numbers(node, "band"),
            .Resonance = node.attribute("q").as_float(usual.Resonance),
            .Attack = node.attribute("attack").as_float(usual.Attack),
            .Decay = node.attribute("decay").as_float(),
            .Release = node.attribute("release").as_float(usual.Release),
            .Vibrato = ReadWobble(node, "vibrato"),
            .Tremolo = ReadWobble(node, "tremolo"),
            .Repeats = node.attribute("repeat").as_int(usual.Repeats),
            .RepeatEvery = node.attribute("every").as_float()};
}

Voice ReadVoice(const engine::XmlFile& file, pugi::xml_node node) {
    Voice voice;
    for (const pugi::xml_node layer : node.children())
        voice.push_back(file.At(layer, [&] { return ReadLayer(layer); }));
    return voice;
}

Tune ReadTune(const engine::XmlFile& file, pugi::xml_node node, const engine::ByName<Voice>& instruments) {
    // Phrases belong to their tune and are gathered before its parts, so a part may use one that
    // is written after it. Of two with the same name, the later wins.
    engine::ByName<std::string> phrases;
    for (const pugi::xml_node phrase : node.children("phrase"))
        phrases[phrase.attribute("name").value()] = phrase.child_value();

    Tune tune{.BeatsPerMinute = node.attribute("tempo").as_float(Tune{}.BeatsPerMinute),
              .Trim = node.attribute("trim").as_float(1)};
    const int beatsPerBar = node.attribute("beats").as_int(4);
    for (const pugi::xml_node part : node.children("part")) {
        const Voice* instrument = engine::Find(instruments, part.attribute("instrument").value());
        if (!instrument)
            file.Fail(part, "there is no such instrument");
        // The instrument is copied, since the table that holds it ends with Load.
        tune.Parts.push_back({*instrument, part.attribute("gain").as_float(1),
                              file.At(part, [&] { return ReadNotes(part.child_value(), beatsPerBar, phrases); })});
    }
    // Mix takes its length from the longest part and folds the echoes back with a remainder by
    // that length, which must not be 0.
    if (tune.Parts.empty())
        file.Fail(node, "a tune needs a part");
    return tune;
}

} // namespace

Recipes Recipes::Load(const std::filesystem::path& folder) {
    const auto files = engine::XmlFile::LoadFolder(folder);
    engine::ByName<Voice> instruments;
    for (const engine::XmlFile& file : files)
        for (const pugi::xml_node node : file.Root().children("instrument"))
            instruments[node.attribute("name").value()] = ReadVoice(file, node);

    Recipes recipes;
    for (const engine::XmlFile& file : files) {
        // Without a level a sound aims at 0, which is full scale, and Normalize then holds its
        // peak to 0.95. Without a reverb it stays dry.
        for (const pugi::xml_node node : file.Root().children("sound"))
            recipes.Sounds[node.attribute("name").value()] = {ReadVoice(file, node), node.attribute("level").as_float(),
                                                              node.attribute("reverb").as_float()};
        for (const pugi::xml_node node : file.Root().children("tune"))
            recipes.Tunes[node.attribute("name").value()] = ReadTune(file, node, instruments);
    }
    return recipes;
}

} // namespace synth
