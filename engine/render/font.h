#pragma once
// Text rasterised with the bold DejaVu face, for sprites made of words (the maker's logo). The
// font is read by the UI's Font, the game's one font loader.

#include <string>
#include <vector>

namespace morva {

// Path of the bold DejaVu Sans face the game draws its text with.
const char* defaultFontPath();

// Coverage (0..1, rows from the top) of `text` centred in a width × height box, scaled so the
// text fills `fill` of the box's height or width, whichever is tighter. All zero when the font
// cannot be read (the caller's sprite is then simply blank).
std::vector<float> renderTextCoverage(const std::string& text, int width, int height, float fill);

}  // namespace morva
