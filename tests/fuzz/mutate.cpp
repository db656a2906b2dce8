#include "mutate.h"

#include <array>
#include <cctype>
#include <functional>
#include <vector>

namespace morva::fuzz {
namespace {

size_t below(std::mt19937_64& random, size_t n) {
  return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random);
}

void flipBit(std::string& text, std::mt19937_64& random) {
  if (text.empty()) return;
  text[below(random, text.size())] ^= static_cast<char>(1 << below(random, 8));
}

void cutSpan(std::string& text, std::mt19937_64& random) {
  if (text.empty()) return;
  size_t at = below(random, text.size());
  text.erase(at, 1 + below(random, 64));
}

void doubleSpan(std::string& text, std::mt19937_64& random) {
  if (text.empty()) return;
  size_t at = below(random, text.size());
  std::string span = text.substr(at, 1 + below(random, 256));
  text.insert(below(random, text.size() + 1), span);
}

// Values at and just past the limits the readers draw: ints, floats, doubles, layers, sizes.
void editNumber(std::string& text, std::mt19937_64& random) {
  static const std::array<const char*, 16> kValues = {
      "0",          "-1",     "31",         "32",
      "1.5",        "1e9",    "-1e9",       "1e39",
      "1e400",      "-1e400", "2147483648", "-2147483649",
      "4294967296", "1e-400", "10000.0001", "18446744073709551616"};
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i])) &&
        (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))) &&
        (i == 0 || text[i - 1] != '.'))
      starts.push_back(i);
  if (starts.empty()) return;
  size_t at = starts[below(random, starts.size())];
  if (at > 0 && text[at - 1] == '-') --at;
  size_t end = at + 1;
  while (end < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
          text[end] == 'e' || text[end] == 'E' || text[end] == '-' || text[end] == '+'))
    ++end;
  text.replace(at, end - at, kValues[below(random, kValues.size())]);
}

// A chain of children, a few levels past the loader's limit or far past it, spliced in where
// a list of children opens (or at a random place when there is none).
void spliceNest(std::string& text, std::mt19937_64& random) {
  static const std::array<int, 5> kDepths = {3, 255, 257, 400, 20000};
  int depth = kDepths[below(random, kDepths.size())];
  std::string nest;
  for (int i = 0; i < depth; ++i) nest += R"({"name": "N", "children": [)";
  for (int i = 0; i < depth; ++i) nest += "]}";
  nest += ",";
  const std::string opener = "\"children\": [";
  std::vector<size_t> places;
  for (size_t at = text.find(opener); at != std::string::npos; at = text.find(opener, at + 1))
    places.push_back(at + opener.size());
  size_t at =
      places.empty() ? below(random, text.size() + 1) : places[below(random, places.size())];
  text.insert(at, nest);
}

// Names taken from one place and written in another: templates that hold themselves,
// siblings of one name, references to the wrong thing.
void swapString(std::string& text, std::mt19937_64& random) {
  std::vector<std::pair<size_t, size_t>> strings;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    size_t end = text.find('"', i + 1);
    if (end == std::string::npos) break;
    strings.emplace_back(i, end + 1);
    i = end;
  }
  if (strings.size() < 2) return;
  auto from = strings[below(random, strings.size())];
  auto to = strings[below(random, strings.size())];
  std::string value = text.substr(from.first, from.second - from.first);
  text.replace(to.first, to.second - to.first, value);
}

// The end of the object or array opening at `open`, or npos; strings are skipped whole.
size_t matchingClose(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return i;
    }
  }
  return std::string::npos;
}

// A whole object written twice beside itself: siblings of one name, a template defined twice,
// a component listed twice, and the text still reads as JSON.
void doubleObject(std::string& text, std::mt19937_64& random) {
  std::vector<size_t> opens;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '{') opens.push_back(i);
  if (opens.size() < 2) return;
  size_t open = opens[1 + below(random, opens.size() - 1)];  // never the document itself
  size_t close = matchingClose(text, open);
  if (close == std::string::npos) return;
  text.insert(close + 1, ", " + text.substr(open, close + 1 - open));
}

}  // namespace

std::string mutate(const std::string& text, std::mt19937_64& random) {
  static const std::array<std::function<void(std::string&, std::mt19937_64&)>, 8> kMutations = {
      flipBit, cutSpan, doubleSpan, editNumber, editNumber, spliceNest, swapString, doubleObject};
  std::string out = text;
  size_t count = 1 + below(random, 4);
  for (size_t i = 0; i < count; ++i) kMutations[below(random, kMutations.size())](out, random);
  return out;
}

}  // namespace morva::fuzz
