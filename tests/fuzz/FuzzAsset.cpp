// Any asset: a JSON text naming its own "type", through the content parser and the field loader
// of that type, with references resolved against the game's content.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  fuzz::LoadAsType(fuzz::Text(data, size), "");
  return 0;
}
