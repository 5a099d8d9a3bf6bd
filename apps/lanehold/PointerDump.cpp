// {"dump": "pointer"}: where the pointer is now, in screen pixels from the lower-left corner, and
// the screen's size. After a step that clicks or drags, that is where it acted: a tool driving
// the real window can find the game's controls there without knowing their layout.
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Script.h"

namespace {

engine::OJson DumpPointer(engine::ScriptSession&) {
  engine::Vec2 at = engine::Input::mousePosition();
  return {{"at", {engine::FloatJson(at.x), engine::FloatJson(at.y)}},
          {"screen", {engine::Screen::width, engine::Screen::height}}};
}

const bool registered = engine::ScriptHooks::RegisterDump("pointer", DumpPointer);

}  // namespace
