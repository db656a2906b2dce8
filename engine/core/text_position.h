#pragma once
// Where a byte offset stands in a text file, for messages about it.

#include <cstddef>
#include <string>
#include <string_view>

namespace morva {

struct TextPosition {
  size_t line = 1;    ///< from 1
  size_t column = 1;  ///< from 1, in bytes
};

inline TextPosition textPosition(std::string_view text, size_t byte) {
  TextPosition at;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++at.line;
      at.column = 1;
    } else {
      ++at.column;
    }
  }
  return at;
}

// "line L, column C".
inline std::string lineAndColumn(std::string_view text, size_t byte) {
  TextPosition at = textPosition(text, byte);
  return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
}

}  // namespace morva
