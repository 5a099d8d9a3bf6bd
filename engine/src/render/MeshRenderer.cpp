/*
 * Registers the mesh renderer component and its one optional field.
 */
#include "engine/MeshRenderer.h"

namespace engine {

LH_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Fields(FieldList<MeshRenderer>& f) { f("size", &MeshRenderer::size).Optional(); }

}  // namespace engine
