// The kit's components as scene files see them.

#include <gtest/gtest.h>

#include "engine/ui/ui.h"

namespace morva {
namespace {

// Checks the UI components by the names scene data uses: the registry creates a component from its
// type name, and the component's declaration must offer the listed fields. Further tests call a
// button's declared operation and change a listener list while it is being invoked.
struct TypeCase {
  const char* type;
  std::vector<const char*> fields;
};

class UiRegistryTest : public testing::TestWithParam<TypeCase> {};

TEST_P(UiRegistryTest, EveryTypeIsRegisteredUnderItsOwnNameWithItsFields) {
  ComponentRegistry registry;
  registerUiComponents(registry);
  auto c = registry.create(GetParam().type);
  // An unknown type comes back as null, so this has to stop the test before `c` is used.
  ASSERT_NE(c, nullptr) << GetParam().type;
  EXPECT_STREQ(c->typeName(), GetParam().type);
  Declaration d;
  c->declare(d);
  // The list is a required minimum: further declared fields pass unnoticed, while a renamed or
  // dropped one fails by name.
  for (const char* f : GetParam().fields) EXPECT_NE(d.find(f), nullptr) << f;
}

INSTANTIATE_TEST_SUITE_P(
    Types, UiRegistryTest,
    testing::Values(
        TypeCase{"Canvas",
                 {"referenceWidth", "referenceHeight", "matchWidthOrHeight", "sortOrder"}},
        TypeCase{"RectTransform",
                 {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}},
        TypeCase{"Image", {"color", "sprite", "fillAmount", "fillOrigin", "raycastTarget"}},
        TypeCase{"Text", {"text", "fontSize", "color", "alignment", "wrap"}},
        TypeCase{"ScreenTexture", {"pixelInset", "sprite", "color"}},
        TypeCase{"Button", {"interactable", "onClick"}},
        TypeCase{"Toggle", {"interactable", "isOn", "graphic", "onValueChanged"}},
        TypeCase{"Dropdown", {"interactable", "options", "value", "captionText", "onValueChanged"}},
        TypeCase{"Slider",
                 {"minValue", "maxValue", "value", "wholeNumbers", "fillRect", "handleRect",
                  "onValueChanged", "onEndDrag"}},
        TypeCase{
            "DragPad",
            {"interactable", "screenHeightInUnits", "horizontalAxisName", "verticalAxisName"}}),
    [](const auto& info) { return std::string(info.param.type); });

TEST(UiOperationsTest, AButtonCanBeClickedByAWiredOperation) {
  Button b;
  int clicks = 0;
  b.addListener([&] { ++clicks; });
  Declaration d;
  b.declare(d);
  ASSERT_NE(d.findOperation("click"), nullptr);
  d.findOperation("click")->call();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace morva

namespace morva {
namespace {

// Changes made during a call count at once for removal but not for addition: "second" is removed
// before its turn, and "late" must wait for the next invoke.
TEST(ListenersTest, ListenersAddedOrRemovedDuringACallAreSafe) {
  Listeners<int> listeners;
  std::vector<std::string> heard;
  // Captured by reference, because the id exists only after the first listener has been added.
  int second = 0;
  listeners.add([&](int v) {
    heard.push_back("first " + std::to_string(v));
    listeners.remove(second);
    listeners.add([&](int w) { heard.push_back("late " + std::to_string(w)); });
  });
  second = listeners.add([&](int) { heard.push_back("second"); });
  listeners.invoke(1);
  EXPECT_EQ(heard, std::vector<std::string>{"first 1"});
  heard.clear();
  // Also drops the "late" listener added during the first call, so the second invoke reaches
  // nobody.
  listeners.clear();
  listeners.invoke(2);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace morva
