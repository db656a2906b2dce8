/*
 * Adds cameras, mesh renderers and lights to the registry handed in by the caller.
 */
#include "engine/render/render_components.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace morva {

void registerRenderComponents(ComponentRegistry& registry) {
  registry.add<Camera>();
  registry.add<MeshRenderer>();
  registry.add<Light>();
}

}  // namespace morva
