#pragma once
// The value forms every data file writes the same way, read in one place.

#include <optional>

#include "engine/core/math.h"
#include "engine/io/json.h"

namespace morva {

// An integer that fits an int; nothing for anything else (fractions, larger numbers).
std::optional<int> intFromJson(const Json& value);
// A number a float can hold; nothing for anything else.
std::optional<float> floatFromJson(const Json& value);
// "#rrggbb" (opaque), "#rrggbbaa", [r, g, b] (opaque) or [r, g, b, a].
std::optional<Color> colorFromJson(const Json& value);
// What colorFromJson reads, for messages.
inline constexpr const char* kColorForms = "a colour ([r, g, b(, a)] or \"#rrggbb(aa)\")";

}  // namespace morva
