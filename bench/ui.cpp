// Cost of building the UI draw data: 500 elements under one canvas (a mix of panels, bars with
// fill, captions and screen textures, some nested), and of one event-system raycast over them.

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace {

using namespace morva;

struct Scene {
  Scene(int elements) {
    world.addSystem(&input);
    world.provide<Input>(&input);
    world.provide<UiSystem>(&ui);
    Object* canvasObject = world.create("UI");
    canvasObject->addComponent<Canvas>();
    Object* group = nullptr;
    for (int i = 0; i < elements; ++i) {
      // Every tenth element opens a group the next nine sit in, as menus nest their buttons.
      Object* parent = (i % 10 == 0 || !group) ? canvasObject : group;
      Object* o = world.create("E" + std::to_string(i), parent);
      if (i % 10 == 0) group = o;
      auto* rt = o->addComponent<RectTransform>();
      rt->anchoredPosition = {float(i % 40) * 8 - 160, float(i / 40) * 8 - 50, 0};
      rt->sizeDelta = {120, 40, 0};
      switch (i % 4) {
        case 0:
          o->addComponent<Image>()->sprite.name = "panel";
          break;
        case 1: {
          auto* bar = o->addComponent<Image>();
          bar->fillAmount = 0.6f;
          break;
        }
        case 2: {
          auto* t = o->addComponent<Text>();
          t->text = "Button " + std::to_string(i);
          t->fontSize = 20;
          t->alignment = "MiddleCenter";
          break;
        }
        case 3: {
          auto* st = o->addComponent<ScreenTexture>();
          st->setRect({float(i), float(i) * 0.5f, 64, 64});
          st->sprite.name = "knob";
          break;
        }
      }
    }
  }
  World world;
  Input input;
  UiSystem ui;
};

void BM_BuildDrawList500(benchmark::State& state) {
  Scene scene(500);
  size_t quads = 0;
  for (auto _ : state) {
    UiDrawList list = buildUiDrawList(scene.world, {1920, 1080});
    quads = list.quads.size();
    benchmark::DoNotOptimize(list.quads.data());
  }
  state.counters["quads"] = static_cast<double>(quads);
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_BuildDrawList500)->Unit(benchmark::kMicrosecond);

void BM_Raycast500(benchmark::State& state) {
  Scene scene(500);
  for (auto _ : state) {
    UiHit hit = scene.ui.raycast(scene.world, {960, 540}, {1920, 1080});
    benchmark::DoNotOptimize(hit.object);
  }
}
BENCHMARK(BM_Raycast500)->Unit(benchmark::kMicrosecond);

// One frame of the input hook on a desktop: W held and the right gamepad stick turning, so the
// bindings drag the stick and the look pad and check every button key, over the house's
// controls. Names are resolved when the table is set, so this is number work only.
struct BoundInput {
  BoundInput() {
    world.addSystem(&input);
    world.provide<Input>(&input);
    world.provide<UiSystem>(&ui);
    Object* canvasObject = world.create("UI");
    canvasObject->addComponent<Canvas>();
    world.create("MoveJoystick", canvasObject)
        ->addComponent<ScreenTexture>()
        ->setRect({116, 94, 166, 166});
    control("LookPad", {640, 0, 640, 720}, canvasObject)->addComponent<DragPad>();
    float x = 700;
    for (const char* name : {"pickUpButton", "openDoorButton", "PlayerHukarSigButton",
                             "dropObjectButton", "OptionButton"}) {
      control(name, {x, 600, 80, 80}, canvasObject)->addComponent<Button>();
      x += 100;
    }
    input.setBindings(InputBindings::defaults());
    input.keyDown("W");
    input.gamepadAxis("rightx", 0.5f);
  }
  Object* control(const std::string& name, Rect r, Object* parent) {
    Object* o = world.create(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0, 0};
    rt->anchoredPosition = {r.x, r.y, 0};
    rt->sizeDelta = {r.width, r.height, 0};
    o->addComponent<Image>();
    return o;
  }
  World world;
  Input input;
  UiSystem ui;
};

void BM_BoundInputFrame(benchmark::State& state) {
  BoundInput scene;
  scene.world.frame(1.0f / 60);
  for (auto _ : state) {
    scene.input.input(scene.world);
    benchmark::DoNotOptimize(scene.input.touches().data());
  }
}
BENCHMARK(BM_BoundInputFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
