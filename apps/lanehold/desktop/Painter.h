#pragma once
// Draws a world onto an SDL renderer: the camera's background, every renderer of the world in
// the engine's draw order (sprites, shapes, mesh and skeleton stand-ins, particles), world-space
// canvases sorted among them, then the screen-space UI. What is drawn depends only on the world's
// state; the caches only save loading the same picture or label twice.
#include <SDL.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "TextCache.h"
#include "TextureCache.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Renderer;
class Sprite;
class SpriteMask;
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

  /// A flat map from a picture's local units onto the screen: pixel = o + x * local.x + y * local.y.
  struct Frame {
    engine::Vec2 o, x, y;
    engine::Vec2 At(engine::Vec2 p) const { return o + x * p.x + y * p.y; }
  };

  void DrawRenderer(const engine::DrawItem& item);
  void DrawRendererBody(const engine::Renderer& r);
  void DrawSkeletonSlots(const engine::Renderer& r, const Look& look);
  /// Where `offset` (local units) of a transform lies on screen, with the transform's axes.
  Frame FrameOf(const engine::Transform& t, engine::Vec2 offset) const;
  /// A sprite (null: a plain white rectangle) of `size` with its pivot on the frame's origin,
  /// turned by its rotation, mirrored by the flips, its outline band behind it; `look` does not
  /// yet include the sprite's own colour. `depth` counts skeleton pictures drawn inside others.
  void DrawPicture(const Frame& f, const engine::Sprite* sprite, engine::Vec2 size, const Look& look, bool flipX = false,
                   bool flipY = false, int depth = 0);
  /// A skeleton picture: the skeleton's slots in the sprite's skin, fitted into the box lo..hi of
  /// the frame keeping their proportions.
  void DrawSkeletonPicture(const Frame& f, engine::Vec2 lo, engine::Vec2 hi, const engine::Sprite& sprite,
                           const Look& look, int depth);
  void DrawUI(const engine::UIDrawItem& item);
  void DrawUIImage(const engine::UIDrawItem& item, const Quad& q);
  void DrawUIText(const engine::UIDrawItem& item, const Quad& q);
  /// Triangles given in the picture's unit square, mapped onto `q`, textured by `picture` (or
  /// plain) and coloured by `look`.
  void DrawTriangles(const Quad& q, const std::vector<engine::Vec2>& unitTriangles, const TextureCache::Picture* picture,
                     const Look& look);
  /// Triangles in screen pixels, cut to the clip pieces; texture coordinates from where each
  /// point lies in `q`. They join the pending batch (see Flush).
  void Emit(const Quad& q, const std::vector<engine::Vec2>& pixelTriangles, SDL_Texture* texture, engine::Color c);
  /// Draws the pending batch: the triangles emitted since the last flush, all of one texture and
  /// blend mode. Called before anything else changes what the renderer draws or where.
  void Flush();

  /// A shape's outline in the unit square and the triangles that fill it.
  struct Mesh {
    std::vector<engine::Vec2> outline, fill;
  };
  /// The mesh of a sprite drawn at `q` (its shape, or the square for a picture or no sprite);
  /// `size` is the box it fills in its own units, which its corner radius is measured in.
  const Mesh& MeshOf(const engine::Sprite* sprite, const TextureCache::Picture* picture, const Quad& q,
                     engine::Vec2 size = {});
  /// The mesh of a shape drawn at `q` with an aspect (width over height) and roundrect corner
  /// (fractions of the width and height), made once: a small ellipse gets fewer points.
  const Mesh& ShapeMesh(const std::string& shape, float aspect, const Quad& q, engine::Vec2 corner = {});
  const TextureCache::Picture* PictureOf(const engine::Sprite* sprite);

  engine::Vec2 WorldToPixels(engine::Vec3 world) const;
  engine::Vec2 ScreenToPixels(engine::Vec3 screen) const { return {screen.x, float(height_) - screen.y}; }
  /// The bounding box on screen of a sprite mask's area.
  SDL_Rect MaskRect(const engine::SpriteMask& mask) const;

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache texts_;
  /// Convex pieces (screen pixels, counter-clockwise) everything drawn is cut to; empty: none.
  /// A UI image's fill sets them.
  std::vector<std::vector<engine::Vec2>> clip_;
  // by shape, aspect, corner and ellipse points
  std::map<std::tuple<std::string, float, float, float, int>, Mesh> meshes_;
  // The pending batch and its state; the vectors are kept to spare allocations from frame to frame.
  std::vector<SDL_Vertex> batch_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  std::vector<engine::Vec2> pixels_, band_, cut_, fan_, snapped_;
  const engine::Camera* camera_ = nullptr;  // the main camera of the frame being drawn
  int width_ = 0, height_ = 0;
};

}  // namespace lanehold::desktop
