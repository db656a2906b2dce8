#pragma once
// The one way the game reads JSON: scene files, clip files, sound and texture recipes. A file
// that cannot be read gives one error, `FILE:LINE:COLUMN: message`, pointing where the text
// goes wrong, so every data file fails the same readable way.
//
// Stricter than plain JSON in two ways that protect whoever walks the document afterwards: a
// key written twice in one object is an error (one of the two would silently be lost), and
// nesting is bounded, so no reader that recurses over a document can run out of stack.

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace morva {

using Json = nlohmann::json;

/// Deepest nesting of arrays and objects a document may have. Scene trees are the deepest
/// data the game has: each level of children costs two (an object and its children list).
inline constexpr std::size_t kMaxJsonDepth = 600;

struct JsonError {
  std::string file;
  std::size_t line = 0;  ///< from 1; 0 when the error has no place in the text
  std::size_t column = 0;
  std::string message;
  // "FILE:LINE:COLUMN: message", or "FILE: message" without a place.
  std::string text() const;
};

struct JsonDocument {
  Json value;
  std::optional<JsonError> error;
  bool ok() const { return !error; }
};

// `file` only names the text in messages.
JsonDocument readJsonText(std::string_view text, const std::string& file);
JsonDocument readJsonFile(const std::filesystem::path& file);

// The whole file as bytes; false when it cannot be read.
bool readTextFile(const std::filesystem::path& file, std::string& out);

}  // namespace morva
