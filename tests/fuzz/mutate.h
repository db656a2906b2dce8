#pragma once
// Mutations of a text file that reach past its syntax: flipped bits, cut and doubled spans,
// numbers swapped for values at and past the limits, deep nests spliced in and whole objects
// written twice.

#include <cstdint>
#include <random>
#include <string>

namespace morva::fuzz {

// Applies one to four mutations; the same text and stream give the same result.
std::string mutate(const std::string& text, std::mt19937_64& random);

}  // namespace morva::fuzz
