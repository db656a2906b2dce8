#pragma once
// The UI kit in one include, and the registration of its components for scene files.

#include "engine/core/registry.h"
#include "engine/ui/bindings.h"
#include "engine/ui/controls.h"
#include "engine/ui/drag_pad.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace morva {

void registerUiComponents(ComponentRegistry& registry);

}  // namespace morva
