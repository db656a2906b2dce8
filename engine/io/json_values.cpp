/*
 * Turns parsed JSON values into ints, floats and colours, giving an empty optional instead of a
 * clamped value when the type, shape or range is wrong.
 */
#include "engine/io/json_values.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace morva {
namespace {

int hexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

std::optional<Color> colorFromHex(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 1, part = 0; i < s.size(); i += 2, ++part) {
    // The accepted sizes, 7 and 9, leave whole pairs after the '#', so s[i + 1] exists; "80"
    // becomes 8 * 16 + 0 = 128, then about 0.502.
    int high = hexDigit(s[i]), low = hexDigit(s[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    parts[part] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

std::optional<int> intFromJson(const Json& value) {
  // Unsigned values also count as integers for nlohmann, so they go first: 18446744073709551615
  // read as int64 would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(u);
  }
  if (!value.is_number_integer()) return std::nullopt;
  auto i = value.get<std::int64_t>();
  if (i < INT_MIN || i > INT_MAX) return std::nullopt;
  return static_cast<int>(i);
}

std::optional<float> floatFromJson(const Json& value) {
  if (!value.is_number()) return std::nullopt;
  double d = value.get<double>();
  // Checked before the cast, since a double outside float's range has no defined conversion.
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<Color> colorFromJson(const Json& value) {
  if (value.is_string()) return colorFromHex(value.get<std::string>());
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return std::nullopt;
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < value.size(); ++i) {
    auto part = floatFromJson(value[i]);
    if (!part) return std::nullopt;
    parts[i] = *part;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace morva
