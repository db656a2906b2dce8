#pragma once
// Declared fields and operations of a live component, reached by an address the scenario
// scripts write as OBJECT/Type.member, and field values as the text those scripts read and
// write: "true", "3", "0.5", "Menu", "(1, 0.5)", "(1, 0, 0, 1)", "UI/BlackScreen", "(none)".
// Reading and writing use the same text, so what `print field` shows can be given to `set`.

#include <stdexcept>
#include <string>

#include "engine/core/fields.h"

namespace morva {

class World;
class Component;
class Object;

// A script line that cannot be carried out; the runner adds the file and the line.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Numbers as scripts write them: the whole word must be the number, and it must be finite.
float parseNumber(const std::string& word);
int parseWholeNumber(const std::string& word);

// OBJECT/Type.member; OBJECT may itself hold slashes (a path below an active object).
struct MemberAddress {
  std::string object, type, member;
};

// Throws ScriptError when the text is not of that shape.
MemberAddress parseMemberAddress(const std::string& text);

// An active object by path: the first name is found in the scene, the rest below it.
Object* findByPath(World& world, const std::string& path);

// The component the address names; throws when the object or the component is not there.
Component& componentAt(World& world, const MemberAddress& address);

// The field's value as text; lists read as "(list)".
std::string fieldText(const Field::Pointer& field);

// Parses `text` by the field's kind and stores it; throws when it does not parse, when a
// named object is missing, or when the field is a list (lists are not written from text).
void setFieldFromText(World& world, const Field& field, const std::string& text);

}  // namespace morva
