#include "engine/render/render_components.h"

#include "engine/render/camera.h"

namespace morva {

void registerRenderComponents(ComponentRegistry& registry) {
  registry.add<Camera>();
}

}  // namespace morva
