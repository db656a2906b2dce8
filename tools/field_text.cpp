/*
 * Converts between the words of a script and the typed fields of components, in both directions.
 * An address such as "Box/Dial.count" is split into object, type and member, the object is looked
 * up from an active one, and its component is found by type name. Reading and writing then branch
 * on the kind of pointer the field holds. Text that doesn't fit, or a name that isn't found, ends
 * in a ScriptError that says what was wrong but not on which line. Nothing is kept between calls.
 */
#include "tools/field_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/overloaded.h"
#include "engine/core/world.h"
#include "engine/io/json_values.h"

namespace morva {
namespace {

// Stands for an empty reference both when printing and when setting, so a printed empty reference
// can be written back.
constexpr const char* kNone = "(none)";

std::string inQuotes(const std::string& text) {
  return "\"" + text + "\"";
}

// "(1, 2, 3)" or "1,2,3": the numbers between the commas, parentheses optional.
std::vector<float> numberList(const std::string& text) {
  std::string inner = text;
  // Parentheses come off only as a pair. With just one of them, as in "(1,2", it stays on its
  // number and parseNumber refuses it.
  if (inner.size() >= 2 && inner.front() == '(' && inner.back() == ')')
    inner = inner.substr(1, inner.size() - 2);
  std::vector<float> out;
  std::istringstream parts(inner);
  for (std::string part; std::getline(parts, part, ',');) {
    auto first = part.find_first_not_of(" \t");
    auto last = part.find_last_not_of(" \t");
    // A part of nothing but blanks, as in "(1, , 3)", has no first character to cut from, so this
    // must come before the `substr`.
    if (first == std::string::npos) throw ScriptError(inQuotes(text) + " has an empty number");
    out.push_back(parseNumber(part.substr(first, last - first + 1)));
  }
  return out;
}

// Both bounds are inclusive, and `kind` completes the sentence "... is not ...". Empty text gives
// an empty list, which `least` turns away.
std::vector<float> numbers(const std::string& text, size_t least, size_t most, const char* kind) {
  std::vector<float> v = numberList(text);
  if (v.size() < least || v.size() > most) throw ScriptError(inQuotes(text) + " is not " + kind);
  return v;
}

// The printed form, "(r, g, b, a)" (three numbers leave it opaque), or the scene files' own
// "#rrggbb(aa)", read by their reader.
Color parseColor(const std::string& text) {
  if (!text.empty() && text[0] == '#') {
    if (std::optional<Color> c = colorFromJson(Json(text))) return *c;
    throw ScriptError(inQuotes(text) + " is not a colour (#rrggbb or #rrggbbaa)");
  }
  auto n = numbers(text, 3, 4, "a colour of three or four numbers");
  // The numbers are taken as written and not held to the range 0 to 1.
  return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

bool parseBool(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  throw ScriptError(inQuotes(text) + " is neither true nor false");
}

Object& objectNamed(World& world, const std::string& path) {
  Object* o = findByPath(world, path);
  if (!o) throw ScriptError("no active object " + inQuotes(path));
  return *o;
}

// Uses the stream's default of six significant digits, so 0.5 prints as "0.5" but 1.2345678 as
// "1.23457", which no longer reads back as the same float.
std::string describeNumbers(std::initializer_list<float> values) {
  std::ostringstream s;
  s << "(";
  const char* comma = "";
  for (float v : values) {
    s << comma << v;
    comma = ", ";
  }
  s << ")";
  return s.str();
}

}  // namespace

float parseNumber(const std::string& word) {
  const char* begin = word.c_str();
  char* end = nullptr;
  float v = std::strtof(begin, &end);
  // The whole word must be used up: "1.5x" stops at the x. An empty word has to be tested for
  // separately, since there `end` already points at the terminator. The finite check refuses "nan"
  // and "inf", which strtof accepts, and numbers too large for a float.
  if (word.empty() || *end != '\0' || !std::isfinite(v))
    throw ScriptError(inQuotes(word) + " is not a number");
  return v;
}

int parseWholeNumber(const std::string& word) {
  int v = 0;
  // Reports an error for a number outside the range of int instead of wrapping it. For "3.5" it
  // succeeds but stops at the dot, which the comparison of `end` catches.
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (word.empty() || error != std::errc() || end != word.data() + word.size())
    throw ScriptError(inQuotes(word) + " is not a whole number");
  return v;
}

MemberAddress parseMemberAddress(const std::string& text) {
  // Works from the right, because the object part may hold slashes of its own:
  // "Box/Lid/Dial.count" gives "Box/Lid", "Dial" and "count".
  auto dot = text.rfind('.');
  auto slash = dot == std::string::npos ? std::string::npos : text.rfind('/', dot);
  // A missing dot also leaves `slash` at npos, so the first test covers both. The others refuse an
  // empty object, type or member.
  if (slash == std::string::npos || slash == 0 || dot == slash + 1 || dot + 1 == text.size())
    throw ScriptError("expected OBJECT/Type.member, got " + inQuotes(text));
  return {text.substr(0, slash), text.substr(slash + 1, dot - slash - 1), text.substr(dot + 1)};
}

Object* findByPath(World& world, const std::string& path) {
  auto slash = path.find('/');
  // Only the first name is searched for in the world, and the rest of the path is followed from
  // there by findChild. Without a slash, `substr` takes the whole path. Null when either step
  // finds nothing.
  Object* o = world.find(path.substr(0, slash));
  if (o && slash != std::string::npos) o = o->findChild(path.substr(slash + 1));
  return o;
}

Component& componentAt(World& world, const MemberAddress& address) {
  Object& o = objectNamed(world, address.object);
  Component* c = o.findComponent(address.type);
  if (!c) throw ScriptError(address.object + " has no " + address.type);
  return *c;
}

std::string fieldText(const Field::Pointer& field) {
  return std::visit(
      Overloaded{
          [](bool* b) -> std::string { return *b ? "true" : "false"; },
          [](int* i) { return std::to_string(*i); },
          [](float* f) {
            // A stream and not to_string, which would write 0.25 as "0.250000".
            std::ostringstream s;
            s << *f;
            return s.str();
          },
          [](std::string* s) { return *s; },
          [](Vec2* v) {
            return describeNumbers({v->x, v->y});
          },
          [](Vec3* v) {
            return describeNumbers({v->x, v->y, v->z});
          },
          [](Color* c) {
            return describeNumbers({c->r, c->g, c->b, c->a});
          },
          [](Ref<Object>* r) { return r->get() ? r->get()->path() : std::string(kNone); },
          [](const ComponentRefSlot& c) {
            // Prints the path of the object that carries the component, the same form that
            // setFieldFromText takes for such a field.
            Component* x = c.get();
            return x ? x->object().path() : std::string(kNone);
          },
          [](const AssetSlot& a) { return a.id->name; },
          [](const AssetListSlot&) { return std::string("(list)"); },
          [](auto*) { return std::string("(list)"); },
      },
      field);
}

// Plain values are parsed in full before they are assigned, so text that is refused leaves the
// field as it was.
void setFieldFromText(World& world, const Field& field, const std::string& text) {
  std::visit(
      Overloaded{
          [&](bool* b) { *b = parseBool(text); },
          [&](int* i) { *i = parseWholeNumber(text); },
          [&](float* f) { *f = parseNumber(text); },
          [&](std::string* s) { *s = text; },
          [&](Vec2* v) {
            auto n = numbers(text, 2, 2, "two numbers");
            *v = {n[0], n[1]};
          },
          [&](Vec3* v) {
            auto n = numbers(text, 3, 3, "three numbers");
            *v = {n[0], n[1], n[2]};
          },
          [&](Color* c) { *c = parseColor(text); },
          [&](Ref<Object>* r) { r->reset(text == kNone ? nullptr : &objectNamed(world, text)); },
          [&](const ComponentRefSlot& c) {
            if (text == kNone) return c.set(nullptr);
            // The script names only an object, and the slot looks there for a component of the
            // kind it can hold.
            if (!c.aimAt(&objectNamed(world, text)))
              throw ScriptError(text + " has no component " + field.name + " can hold");
          },
          [&](const AssetSlot& a) { a.id->name = text; },
          [&](const AssetListSlot&) { throw ScriptError(field.name + " is a list"); },
          [&](auto*) { throw ScriptError(field.name + " is a list"); },
      },
      field.ptr);
}

}  // namespace morva
