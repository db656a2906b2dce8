#include "engine/io/json.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/core/text_position.h"

namespace morva {
namespace {

// A pointer into the text that tells how far the parser has read, so the document builder can
// say where a key or a bracket stands (the parser only reports places for syntax errors).
class ReadingCursor {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  ReadingCursor(const char* at, const char** reached) : at_(at), reached_(reached) {}
  reference operator*() const { return *at_; }
  ReadingCursor& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  ReadingCursor operator++(int) {
    ReadingCursor before = *this;
    ++*this;
    return before;
  }
  bool operator==(const ReadingCursor& other) const { return at_ == other.at_; }
  bool operator!=(const ReadingCursor& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

// nlohmann's messages start with their own code and, for syntax errors, a place of their own;
// ours comes first, so both are cut.
std::string reasonOf(const Json::exception& e) {
  std::string what = e.what();
  if (auto bracket = what.find("] "); what.rfind("[json.exception", 0) == 0 && bracket != what.npos)
    what = what.substr(bracket + 2);
  if (what.rfind("parse error", 0) == 0)
    if (auto colon = what.find(": "); colon != what.npos) what = what.substr(colon + 2);
  return what;
}

// Builds the document as the parser reads it; stops at the first error, with its place.
class DocumentBuilder {
 public:
  DocumentBuilder(std::string_view text, const char** reached, std::string file)
      : text_(text), reached_(reached), file_(std::move(file)) {}

  bool null() { return put(Json(nullptr)) != nullptr; }
  bool boolean(bool v) { return put(Json(v)) != nullptr; }
  bool number_integer(Json::number_integer_t v) { return put(Json(v)) != nullptr; }
  bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)) != nullptr; }
  bool number_float(Json::number_float_t v, const Json::string_t&) {
    return put(Json(v)) != nullptr;
  }
  bool string(Json::string_t& v) { return put(Json(std::move(v))) != nullptr; }
  bool binary(Json::binary_t&) { return failAt(readSoFar(), "binary values are not JSON text"); }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_array() { return close(); }

  bool key(Json::string_t& name) {
    if (open_.back()->contains(name))
      return failAt(keyStart(), "the key \"" + name + "\" appears twice in one object");
    key_ = std::move(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token, const Json::exception& e) {
    // 406: a number the parser read but no double can hold.
    if (e.id == 406)
      return failAt(position >= token.size() ? position - token.size() : 0,
                    "the number " + token + " is beyond the range of a double");
    return failAt(position > 0 ? position - 1 : 0, "not valid JSON: " + reasonOf(e));
  }

  JsonDocument finish() && {
    JsonDocument doc;
    if (error_)
      doc.error = std::move(error_);
    else
      doc.value = std::move(root_);
    return doc;
  }

 private:
  std::size_t readSoFar() const { return static_cast<std::size_t>(*reached_ - text_.data()); }

  // The parser has just read a key's closing quote; its opening one is the first quote before
  // that which no backslash escapes.
  std::size_t keyStart() const {
    std::size_t close = readSoFar() - 1;
    for (std::size_t i = close; i-- > 0;) {
      if (text_[i] != '"') continue;
      std::size_t slashes = 0;
      while (slashes < i && text_[i - 1 - slashes] == '\\') ++slashes;
      if (slashes % 2 == 0) return i;
    }
    return close;
  }

  Json* put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }

  bool open(Json empty) {
    if (open_.size() >= kMaxJsonDepth)
      return failAt(readSoFar() - 1,
                    "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    // Elements of an open container never move: only the innermost one grows.
    open_.push_back(put(std::move(empty)));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  bool failAt(std::size_t byte, std::string message) {
    TextPosition at = textPosition(text_, byte);
    error_ = JsonError{file_, at.line, at.column, std::move(message)};
    return false;
  }

  std::string_view text_;
  const char** reached_;
  std::string file_;
  Json root_;
  std::vector<Json*> open_;
  std::string key_;
  std::optional<JsonError> error_;
};

}  // namespace

std::string JsonError::text() const {
  if (line == 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

JsonDocument readJsonText(std::string_view text, const std::string& file) {
  const char* reached = text.data();
  DocumentBuilder builder(text, &reached, file);
  ReadingCursor first(text.data(), &reached), last(text.data() + text.size(), &reached);
  Json::sax_parse(first, last, &builder);
  return std::move(builder).finish();
}

bool readTextFile(const std::filesystem::path& file, std::string& out) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = std::move(buffer).str();
  return !in.bad();
}

JsonDocument readJsonFile(const std::filesystem::path& file) {
  std::string text;
  if (!readTextFile(file, text)) {
    JsonDocument doc;
    doc.error = JsonError{file.string(), 0, 0, "cannot be read"};
    return doc;
  }
  return readJsonText(text, file.string());
}

}  // namespace morva
