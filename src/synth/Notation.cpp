/*
 * Turns the text of a part into notes with a start, a length and a pitch. One Reader walks the
 * words and keeps the beat at which the next chord starts. A phrase is read by the same Reader at
 * the point of its use, so it takes over the length last given and leaves its own behind. Text
 * that can't be played ends in std::invalid_argument.
 */
#include "synth/Notation.h"

#include "engine/Text.h"

#include <fmt/format.h>

namespace synth {
namespace {

constexpr int MostNesting = 8;

[[noreturn]] void Refuse(std::string_view word) {
    throw std::invalid_argument(fmt::format("cannot play \"{}\"", word));
}

// A letter's place in `semitones` is its distance from C, the dots standing for the black keys.
// F#5 gives 5 + 1 + 12 - 9 = 9 semitones above A4, about 740 Hz.
float HertzOf(std::string_view name) {
    constexpr std::string_view semitones = "C.D.EF.G.A.B";
    const auto letter = name.empty() ? std::string_view::npos : semitones.find(name.front());
    if (letter == std::string_view::npos || name.size() < 2)
        Refuse(name);
    const int accidental = static_cast<int>(name[1] == '#') - static_cast<int>(name[1] == 'b');
    const auto octave = engine::ParseNumber(name.substr(accidental == 0 ? 1 : 2));
    if (!octave)
        Refuse(name);
    const int aboveConcertA = static_cast<int>(letter) + accidental + 12 * (*octave - 4) - 9;
    return 440 * std::exp2(static_cast<float>(aboveConcertA) / 12);
}

struct Reader {
    int BeatsPerBar;
    const engine::ByName<std::string>& Phrases;
    Line Result;
    /// A length holds until another is given.
    double Length = 1;

    void Read(std::string_view text, int nesting) {
        for (const std::string_view word : engine::Words(text)) {
            if (word == "|") {
                // Beats count from the start of the part, so a bar line within a phrase is checked
                // where the phrase is used.
                if (std::fmod(Result.Beats, BeatsPerBar) != 0)
                    throw std::invalid_argument(fmt::format("a bar line falls at beat {}", Result.Beats));
            } else if (word.starts_with('$')) {
                const std::string* phrase = engine::Find(Phrases, word.substr(1));
                // The limit turns a phrase that refers to itself into an error instead of endless
                // recursion.
                if (!phrase || nesting > MostNesting)
                    Refuse(word);
                Read(*phrase, nesting + 1);
            } else {
                ReadChord(word);
            }
        }
    }

    void ReadChord(std::string_view word) {
        const auto halves = engine::Split(word, ':');
        // A length that can't be read becomes 0 and is refused below.
        if (halves.size() > 1)
            Length = engine::ParseNumber<double>(halves[1]).value_or(0);
        if (Length <= 0)
            Refuse(word);
        // A rest adds no note but still moves the beat on.
        if (halves[0] != "-")
            for (const std::string_view name : engine::Split(halves[0], '+'))
                Result.Notes.push_back({Result.Beats, Length, HertzOf(name)});
        Result.Beats += Length;
    }
};

} // namespace

Line ReadNotes(std::string_view text, int beatsPerBar, const engine::ByName<std::string>& phrases) {
    Reader reader{beatsPerBar, phrases};
    reader.Read(text, 0);
    // AddPart repeats a line until its beats reach the tune's, which a line without beats would
    // never do.
    if (reader.Result.Beats == 0)
        Refuse(text);
    // A member is not moved from by a plain return, so the move saves a copy of the notes.
    return std::move(reader.Result);
}

} // namespace synth
