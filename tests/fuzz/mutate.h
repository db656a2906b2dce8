#pragma once
// Mutations of a text file that reach past its syntax: flipped bits, cut and doubled spans,
// numbers swapped for values at and past the limits, and deep nests spliced in.

#include <cstdint>
#include <random>
#include <string>

namespace morva::fuzz {

// Applies one to four mutations; the same text and stream give the same result.
std::string mutate(const std::string& text, std::mt19937_64& random);

}  // namespace morva::fuzz
