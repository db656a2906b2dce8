/*
 * Loads small JSON scene texts into a World and checks two results: the objects, fields and
 * references that come out, and the diagnostics that come back. The SceneFile fixture gives a test
 * a fresh World with Probe registered and an empty AssetCatalog, which load() passes to the loader
 * by address. Probe declares fields of many kinds, so a text can set them and the test can read
 * the plain members back. A text that uses Probe and expects a clean load must also hold an object
 * named "Player", because Probe declares that it looks one up.
 */
#include "engine/io/scene_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/world.h"

namespace morva {
namespace {

struct Probe : Component {
  MORVA_COMPONENT(Probe)
  void declare(Declaration& d) override {
    d.field("count", count);
    d.field("speed", speed);
    d.field("on", on);
    d.field("label", label);
    d.field("where", where);
    d.field("tint", tint);
    d.field("target", target);
    d.field("peer", peer);
    d.field("list", list);
    d.field("clip", clip);
    d.field("calls", calls);
    // A "calls" entry reaches this lambda by the name "poke". The counter it raises is not
    // declared as a field, so it shows only how often the operation really ran.
    d.operation("poke", [this] { ++pokes; });
    d.looksUp("Player");
  }
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string label;
  Vec3 where{0, 0, 0};
  Color tint;
  Ref<Object> target;
  Ref<Probe> peer;
  std::vector<Ref<Object>> list;
  ClipAsset clip;
  std::vector<OperationRef> calls;
  int pokes = 0;
};

class SceneFile : public ::testing::Test {
 protected:
  void SetUp() override { world.registry().add<Probe>(); }
  // With no category added to the catalogue, a clip name such as "bang" loads without a
  // diagnostic; names are checked once a test adds a "clip" category.
  SceneLoadResult load(const std::string& text) {
    SceneLoadOptions options;
    options.assets = &assets;
    return loadSceneText(world, text, "test.json", options);
  }
  std::string messages(const SceneLoadResult& r) {
    std::string all;
    for (const auto& d : r.diagnostics) all += d.text() + "\n";
    return all;
  }
  World world;
  AssetCatalog assets;
};

// A refers to B, which comes later in the list, so references can only be filled in after the
// later objects exist.
TEST_F(SceneFile, LoadsObjectsFieldsAndReferences) {
  auto r = load(R"({"scene": "T", "objects": [
    {"name": "Player", "tag": "Player", "layer": 10, "position": [1, 2, 3], "rotation": [0, 90, 0],
     "children": [{"name": "Head", "active": false}]},
    {"name": "A", "components": [{"type": "Probe", "fields": {
      "count": 3, "speed": 1.5, "on": true, "label": "hi", "where": [4, 5, 6], "tint": "#ff000080",
      "target": "Player/Head", "peer": "B", "list": ["Player", null], "clip": "bang",
      "calls": [{"target": "B", "component": "Probe", "operation": "poke"}]}}]},
    {"name": "B", "components": [{"type": "Probe", "enabled": false}]}
  ]})");
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.diagnostics.empty()) << messages(r);
  Object* player = world.find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag(), "Player");
  EXPECT_EQ(player->layer(), 10);
  // A rotation of 90 about the y axis turns the forward direction onto +X, which shows that angles
  // are read as degrees.
  EXPECT_NEAR(glm::length(player->transform().forward() - Vec3(1, 0, 0)), 0, 1e-5);
  // find() passes over inactive objects, while the path "Player/Head" and findChild() still reach
  // this one.
  EXPECT_EQ(world.find("Head"), nullptr);  // inactive
  auto* a = world.find("A")->getComponent<Probe>();
  auto* b = world.find("B")->getComponent<Probe>();
  EXPECT_EQ(a->count, 3);
  EXPECT_FLOAT_EQ(a->speed, 1.5f);
  EXPECT_TRUE(a->on);
  EXPECT_EQ(a->label, "hi");
  EXPECT_EQ(a->where, Vec3(4, 5, 6));
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(a->target.get(), player->findChild("Head"));
  EXPECT_EQ(a->peer.get(), b);
  ASSERT_EQ(a->list.size(), 2u);
  EXPECT_EQ(a->list[0].get(), player);
  // A null entry keeps its place in the list as an empty reference, so later indexes do not shift.
  EXPECT_FALSE(a->list[1]);
  EXPECT_EQ(a->clip.name, "bang");
  EXPECT_FALSE(b->enabled());
  ASSERT_EQ(a->calls.size(), 1u);
  // B's Probe is disabled in the text, and the operation still runs on it.
  EXPECT_TRUE(a->calls[0].invoke());
  EXPECT_EQ(b->pokes, 1);
}

// An instance lays its own fields over those of the template: count goes from 1 to 7, while
// target, which the instance does not mention, still comes from the template.
TEST_F(SceneFile, TemplatesAreNotInTheSceneAndInstancesOverrideThem) {
  auto r = load(R"({"templates": [
      {"name": "Lamp", "tag": "lamp", "components": [{"type": "Probe", "fields": {"count": 1, "target": "@Lamp/Bulb"}}],
       "children": [{"name": "Bulb"}]}],
    "objects": [
      {"name": "Player"},
      {"from": "Lamp", "name": "HallLamp", "position": [0, 4, 0],
       "components": [{"type": "Probe", "fields": {"count": 7}}]}
    ]})");
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.diagnostics.empty()) << messages(r);
  ASSERT_NE(world.findTemplate("Lamp"), nullptr);
  // The template carries the same tag, so this would find the wrong object if templates counted as
  // part of the scene.
  EXPECT_EQ(world.findWithTag("lamp"), world.find("HallLamp"));
  Object* hall = world.find("HallLamp");
  auto* probe = hall->getComponent<Probe>();
  EXPECT_EQ(probe->count, 7);
  // The reference inside the template now points into this copy.
  EXPECT_EQ(probe->target.get(), hall->findChild("Bulb"));
  Object* clone = world.instantiate(*world.findTemplate("Lamp"));
  EXPECT_EQ(clone->name(), "Lamp(Clone)");
  EXPECT_EQ(clone->getComponent<Probe>()->target.get(), clone->findChild("Bulb"));
}

// The Lamp is copied twice here, first into the Room template and then into Hall. References in
// plain fields, lists and calls must be redirected at both steps, or they would point at the bulb
// of a template instead of the one beside them.
TEST_F(SceneFile, ACopyInsideATemplateKeepsTheReferencesOfItsTemplate) {
  auto r = load(R"({"templates": [
      {"name": "Lamp", "components": [{"type": "Probe", "fields": {"target": "@Lamp/Bulb",
       "list": ["@Lamp/Bulb"], "calls": [{"target": "@Lamp", "component": "Probe",
       "operation": "poke"}]}}], "children": [{"name": "Bulb"}]},
      {"name": "Room", "children": [{"from": "Lamp"}]}],
    "objects": [{"name": "Player"}, {"from": "Room", "name": "Hall"}]})");
  EXPECT_TRUE(r.diagnostics.empty()) << messages(r);
  Object* lamp = world.find("Hall")->findChild("Lamp");
  ASSERT_NE(lamp, nullptr);
  auto* probe = lamp->getComponent<Probe>();
  EXPECT_EQ(probe->target.get(), lamp->findChild("Bulb"));
  ASSERT_EQ(probe->list.size(), 1u);
  EXPECT_EQ(probe->list[0].get(), lamp->findChild("Bulb"));
  ASSERT_EQ(probe->calls.size(), 1u);
  EXPECT_EQ(probe->calls[0].target.get(), lamp);
}

TEST_F(SceneFile, ReportsEveryProblemWithItsPlace) {
  // From here on a clip name passes only if this predicate accepts it, which makes "whoosh" a
  // reported problem.
  assets.addCategory("clip", [](const std::string& n) { return n == "bang"; });
  auto r = load(R"({"objects": [
    {"name": "A", "components": [
      {"type": "Nope"},
      {"type": "Probe", "fields": {"cout": 1, "count": "three", "target": "Missing/Path",
                                  "clip": "whoosh",
                                  "calls": [{"target": "A", "component": "Probe", "operation": "prod"}]}}]},
    {"colour": "red"}
  ]})");
  // Problems of this kind do not fail the load: ok stays true, the reader goes on after each one,
  // and all eight messages come from a single pass.
  ASSERT_TRUE(r.ok);
  std::string all = messages(r);
  for (const char* expected :
       {"A [Nope]: unknown behaviour or component type \"Nope\"",
        "A [Probe]: unknown field \"cout\"", "A [Probe].count: expected an integer",
        "A [Probe].target: reference \"Missing/Path\" resolves to nothing",
        "A [Probe].clip: no clip named \"whoosh\"", "Probe has no operation \"prod\"",
        "object without a \"name\"",
        "looks up an object named \"Player\", which the scene does not have"})
    EXPECT_NE(all.find(expected), std::string::npos) << "missing: " << expected << "\n" << all;
}

// A second entry of one type would reuse the first's component and shrink its list under the
// references the first entry left waiting.
TEST_F(SceneFile, AComponentTypeListedTwiceOnAnObjectKeepsTheFirstEntry) {
  auto r = load(R"({"objects": [{"name": "Player"}, {"name": "A", "children": [{"name": "B",
    "components": [{"type": "Probe", "fields": {"list": ["Player", "Player", "Player"]}},
                   {"type": "Probe", "fields": {"count": 2, "list": ["Player"]}}]}]}]})");
  EXPECT_EQ(messages(r),
            "test.json: A/B [Probe]: component type \"Probe\" is listed twice on this object; "
            "the second entry is left out\n");
  auto* probe = world.find("B")->getComponent<Probe>();
  ASSERT_EQ(probe->list.size(), 3u);
  EXPECT_EQ(probe->list[2].get(), world.find("Player"));
  EXPECT_EQ(probe->count, 0);
}

TEST_F(SceneFile, MalformedOrTruncatedFilesAreClearErrors) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"{\"objects\": [\n  {\"name\": \"A\",\n", "bad.json:3:1: not valid JSON"},
      {"", "not valid JSON"},
      {"[1, 2]", "a scene file is a JSON object"},
      {"{\"objects\": 4}", "must be a list"},
      {"{\"objects\": [{\"name\": \"A\", \"components\": [{\"type\": 5}]}]}", "needs a \"type\""},
  };
  for (auto c : cases) {
    // A new World for each text keeps objects from one case out of the next.
    World w;
    auto r = loadSceneText(w, c.text, "bad.json");
    EXPECT_NE(messages(r).find(c.expected), std::string::npos) << c.text << "\n" << messages(r);
    EXPECT_NE(messages(r).find("bad.json"), std::string::npos);
  }
}

// The loader answers false instead of throwing, both for a name that walks out of the directory
// and for a plain name with no file behind it; the log tells why a file could not be read.
TEST_F(SceneFile, TheGameLoaderRefusesNamesThatAreNotPlain) {
  auto loader = sceneLoaderFor(std::filesystem::temp_directory_path(), nullptr);
  EXPECT_FALSE(loader(world, "../../etc/passwd"));
  EXPECT_FALSE(loader(world, "NoSuchScene"));
  EXPECT_TRUE(world.log().contains("cannot be opened"));
}

}  // namespace
}  // namespace morva
