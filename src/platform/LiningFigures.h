#pragma once

#include <vector>

namespace platform {

/// Maps the digits of a font file to the figures that its "lnum" feature offers, so that a face whose own digits are
/// old-style, like the titles' face, draws "1" as a one and not as a small capital I. The text library cannot ask for
/// a font's features, so the font's character map is changed instead. Answers false, and leaves the file as it was,
/// when the font has no lining figures or its tables are not laid out in a way that allows the change.
bool UseLiningFigures(std::vector<unsigned char>& font);

} // namespace platform
