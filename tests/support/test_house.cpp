/*
 * Turns a scene file into the boxes and lights the tests stand in. readBlock hands the path to a
 * Reader, which parses the JSON and walks its object list in file order, so that one object adds
 * at most one box and one light. Structural faults go through one throwing helper, and readBlock
 * rewraps the JSON library's own exceptions, so both reach callers as std::runtime_error. The
 * shared house is parsed on first use and kept until the program ends.
 */
#include "tests/support/test_house.h"

#include <stdexcept>

#include "engine/io/json.h"

namespace morva::house {
namespace {

class Reader {
 public:
  explicit Reader(const std::filesystem::path& file) : file_(file) {}

  Block read() {
    JsonDocument doc = readJsonFile(file_);
    if (!doc.ok()) throw std::runtime_error(doc.error->text());
    const Json& scene = doc.value;
    const Json* objects =
        scene.is_object() && scene.contains("objects") ? &scene["objects"] : nullptr;
    // The pointer is null when the root is no object or lacks the key. It points into doc, which
    // must outlive the loop below.
    if (!objects || !objects->is_array()) fail("", "has no \"objects\" list");
    Block block;
    for (const Json& o : *objects) readObject(o, block);
    return block;
  }

 private:
  // An empty object name leaves its part out: "file: what" instead of "file: Wall1: what".
  [[noreturn]] void fail(const std::string& object, const std::string& what) const {
    std::string where = file_.string() + (object.empty() ? "" : ": " + object);
    throw std::runtime_error(where + ": " + what);
  }

  // An absent key yields the fallback, while a key that is present but malformed is an error, so a
  // typo in a value can't pass as a default.
  Vec3 vec3(const Json& o, const char* key, const std::string& object, Vec3 fallback) const {
    if (!o.contains(key)) return fallback;
    const Json& v = o[key];
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
        !v[2].is_number())
      fail(object, std::string("\"") + key + "\" is not [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }

  Vec4 color(const Json& fields, const std::string& object) const {
    if (!fields.contains("color")) return {1, 1, 1, 1};
    const Json& v = fields["color"];
    if (!v.is_array() || v.size() != 4) fail(object, "\"color\" is not [r, g, b, a]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
  }

  static const Json* component(const Json& o, const char* type) {
    if (!o.contains("components")) return nullptr;
    for (const Json& c : o["components"])
      if (c.value("type", "") == type) return &c;
    return nullptr;
  }

  // Gives an empty object, not null, for a missing component, because value() throws on null but
  // returns its default on an empty object.
  static Json fieldsOf(const Json* c) {
    return c && c->contains("fields") ? (*c)["fields"] : Json::object();
  }

  void readObject(const Json& o, Block& block) const {
    if (!o.is_object()) fail("", "an entry of \"objects\" is not an object");
    std::string name = o.value("name", "");
    const Json* mesh = component(o, "MeshRenderer");
    const Json* collider = component(o, "BoxCollider");
    const Json* nav = component(o, "NavMeshSource");
    const Json* light = component(o, "Light");
    Json meshFields = fieldsOf(mesh), colliderFields = fieldsOf(collider),
         navFields = fieldsOf(nav);
    // A collider that doesn't mention isTrigger counts as solid.
    bool solid = collider && !colliderFields.value("isTrigger", false);
    bool boxMesh = mesh && meshFields.value("mesh", "") == "box";
    if (light) block.lights.push_back(readLight(o, fieldsOf(light), name));
    // Lights are taken before this return, so an object holding only a light still adds it.
    if (!boxMesh && !solid) return;

    Box b;
    b.name = name;
    b.tag = o.value("tag", "Untagged");
    b.layer = o.value("layer", 0);
    b.centre = vec3(o, "position", name, {0, 0, 0});
    b.euler = vec3(o, "rotation", name, {0, 0, 0});
    // The mesh's size wins when an object has both. Without a box mesh the object must be solid to
    // get here, so a collider exists.
    b.size = vec3(boxMesh ? meshFields : colliderFields, "size", name, {1, 1, 1});
    b.solid = solid;
    b.navSource = nav != nullptr;
    b.walkable = navFields.value("walkable", false);
    b.texture = meshFields.value("mainTexture", "");
    if (meshFields.contains("tiling")) {
      const Json& t = meshFields["tiling"];
      if (!t.is_array() || t.size() != 2) fail(name, "\"tiling\" is not [u, v]");
      b.tiling = {t[0].get<float>(), t[1].get<float>()};
    }
    b.color = color(meshFields, name);
    block.boxes.push_back(std::move(b));
  }

  Light readLight(const Json& o, const Json& fields, const std::string& name) const {
    Light l;
    l.name = name;
    l.position = vec3(o, "position", name, {0, 0, 0});
    l.color = color(fields, name);
    l.intensity = fields.value("intensity", 1.0f);
    l.range = fields.value("range", 10.0f);
    return l;
  }

  std::filesystem::path file_;
};

}  // namespace

std::filesystem::path scenePath() {
  return std::filesystem::path(MORVA_SOURCE_DIR) / "assets" / "scenes" / "TestBlock.json";
}

Block readBlock(const std::filesystem::path& sceneFile) {
  try {
    return Reader(sceneFile).read();
  } catch (const nlohmann::json::exception& e) {
    // A field of the wrong type deep inside an object.
    throw std::runtime_error(sceneFile.string() + ": " + e.what());
  }
}

// If the read throws, the static stays uninitialised and the next call tries again.
const Block& block() {
  static const Block house = readBlock(scenePath());
  return house;
}

}  // namespace morva::house
