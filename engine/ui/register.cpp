/*
 * Makes the canvas, layout, graphic and control components known to a registry, one add for each
 * concrete class.
 */
#include "engine/ui/ui.h"

namespace morva {

void registerUiComponents(ComponentRegistry& registry) {
  registry.add<Canvas>();
  registry.add<RectTransform>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<ScreenTexture>();
  registry.add<Button>();
  registry.add<Toggle>();
  registry.add<Dropdown>();
  registry.add<Slider>();
  registry.add<DragPad>();
}

}  // namespace morva
