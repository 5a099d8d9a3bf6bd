// Any asset: a JSON text naming its own "type", through the content parser and the field loader
// of that type, with references resolved against the game's content. The text is also read by
// the JSON library alone, which must agree with ReadJson's own reader.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string text = fuzz::Text(data, size);
  fuzz::CompareJsonReaders(text);
  fuzz::LoadAsType(text, "");
  return 0;
}
