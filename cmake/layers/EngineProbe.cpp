// Compiled with the engine's include paths: the engine sees itself and nothing above it.
#if !__has_include("engine/World.h")
#error "the probe must see the engine's own headers"
#endif
#if __has_include("game/Game.h")
#error "the engine must not be able to include the game"
#endif
#if __has_include("lanehold/Commands.h") || __has_include("apps/lanehold/Commands.h")
#error "the engine must not be able to include the apps"
#endif
