// Compiled with the game's include paths: the game sees itself and the engine, not the apps.
#if !__has_include("game/Game.h")
#error "the probe must see the game's own headers"
#endif
#if __has_include("lanehold/Commands.h") || __has_include("apps/lanehold/Commands.h")
#error "the game must not be able to include the apps"
#endif
#if __has_include("support/Session.h") || __has_include("tests/support/Session.h")
#error "the game must not be able to include the tests"
#endif
