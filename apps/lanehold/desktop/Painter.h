#pragma once
// Draws a world onto an SDL renderer: the camera's background, every renderer of the world in
// the engine's draw order (sprites, shapes, mesh and skeleton stand-ins, particles), world-space
// canvases sorted among them, then the screen-space UI. What is drawn depends only on the world's
// state; the caches only save loading the same picture or label twice.
#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "TextCache.h"
#include "TextureCache.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Renderer;
class Sprite;
class Transform;
class World;
struct DrawItem;
struct UIDrawItem;
}  // namespace engine

namespace lanehold::desktop {

class Painter {
 public:
  /// `contentRoot`: the folder the content's pictures and fonts are relative to.
  Painter(SDL_Renderer* renderer, const std::string& contentRoot);

  /// Draws one whole frame over the renderer's output (which should match engine::Screen).
  void Draw(const engine::World& world);

 private:
  /// A picture's place on screen in SDL pixels (y down): lower-left, upper-left, upper-right,
  /// lower-right corner of the picture as it is meant to be seen.
  using Quad = std::array<engine::Vec2, 4>;
  /// How a renderer's material colours what it draws.
  struct Look {
    engine::Color tint;
    engine::Color fill;
    float fillPhase = 0;
  };

  void DrawRenderer(const engine::DrawItem& item);
  void DrawRendererBody(const engine::Renderer& r);
  void DrawSkeletonSlots(const engine::Renderer& r, const Look& look);
  /// A sprite centred on its pivot at `offset` (local units) of a transform.
  void DrawSprite(const engine::Transform& t, engine::Vec2 offset, const engine::Sprite* sprite, engine::Vec2 size,
                  const Look& look, bool flipX = false, bool flipY = false);
  void DrawUI(const engine::UIDrawItem& item);
  void DrawUIImage(const engine::UIDrawItem& item, const Quad& q);
  void DrawUIText(const engine::UIDrawItem& item, const Quad& q);
  /// Triangles given in the picture's unit square, mapped onto `q`, textured by `picture` (or
  /// plain) and coloured by `look`.
  void DrawTriangles(const Quad& q, const std::vector<engine::Vec2>& unitTriangles, const TextureCache::Picture* picture,
                     const Look& look);
  /// The unit-square outline of a sprite drawn at `q` (its shape, or the square for a picture).
  std::vector<engine::Vec2> OutlineOf(const engine::Sprite* sprite, const TextureCache::Picture* picture, const Quad& q);
  const TextureCache::Picture* PictureOf(const engine::Sprite* sprite);

  engine::Vec2 WorldToPixels(engine::Vec3 world) const;
  engine::Vec2 ScreenToPixels(engine::Vec3 screen) const { return {screen.x, float(height_) - screen.y}; }
  /// The bounding box on screen of a sprite mask's area.
  SDL_Rect MaskRect(const engine::DrawItem& item) const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  const engine::Camera* camera_ = nullptr;  // the main camera of the frame being drawn
  int width_ = 0, height_ = 0;
};

}  // namespace lanehold::desktop
