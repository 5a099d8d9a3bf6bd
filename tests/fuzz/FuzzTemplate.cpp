// A template: an object node through the hierarchy loader, then cloned as the game clones it
// before it enters a world.
#include "FuzzSupport.h"
#include "engine/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  auto t = std::dynamic_pointer_cast<engine::Template>(fuzz::LoadAsType(fuzz::Text(data, size), "Template"));
  if (t && t->root) engine::CloneHierarchy(*t->root);
  return 0;
}
