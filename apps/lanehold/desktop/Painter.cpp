#include "Painter.h"

#include <algorithm>
#include <cmath>

#include "ShapeGeometry.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Project.h"
#include "engine/RectTransform.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonPartsRenderer.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace lanehold::desktop {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Uint8 Byte(float v) { return Uint8(std::lround(engine::Clamp01(v) * 255.f)); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

Vec2 MapUnit(const std::array<Vec2, 4>& q, Vec2 u) {
  // Lower-left + u along the bottom edge + v along the left edge (the quad is a parallelogram).
  return q[0] + (q[3] - q[0]) * u.x + (q[1] - q[0]) * u.y;
}

float Len(Vec2 v) { return v.Length(); }

constexpr int kMaxPictureDepth = 3;  // skeleton pictures inside skeleton pictures
constexpr std::size_t kMaxMeshes = 1024;  // shapes whose aspect keeps changing would pile up otherwise
constexpr float kFillReach = 0.5f;  // how far past its box a cut fill still reaches (unit square)

const engine::Sprite& PlainSprite() {
  static const engine::Sprite plain;
  return plain;
}

// The attachment a slot shows in a skin (the slot's own when the skin names none).
std::shared_ptr<engine::Sprite> AttachmentIn(const engine::SkeletonSkin* skin, const engine::SkeletonSlotData& slot) {
  if (skin) {
    auto it = skin->attachments.find(slot.name);
    if (it != skin->attachments.end()) return it->second;
  }
  return slot.attachment;
}

const engine::SkeletonSkin* SkinOf(const engine::SkeletonData& data, const std::string& name) {
  const engine::SkeletonSkin* skin = name.empty() ? nullptr : data.FindSkin(name);
  return skin ? skin : data.FindSkin(data.defaultSkin);
}

// Grows lo..hi over a sprite's box at `offset`, turned by its rotation, with its outline band.
void GrowOver(Vec2& lo, Vec2& hi, const engine::Sprite& s, Vec2 offset) {
  float band = s.outline.a > 0 ? s.outlineWidth * std::min(std::abs(s.size.x), std::abs(s.size.y)) : 0;
  float x0 = -s.pivot.x * s.size.x - band, x1 = (1 - s.pivot.x) * s.size.x + band;
  float y0 = -s.pivot.y * s.size.y - band, y1 = (1 - s.pivot.y) * s.size.y + band;
  float a = s.rotation * engine::kDeg2Rad, c = std::cos(a), n = std::sin(a);
  for (Vec2 p : {Vec2{x0, y0}, Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}}) {
    Vec2 q{offset.x + p.x * c - p.y * n, offset.y + p.x * n + p.y * c};
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
}

// Whether the first two triangles cover an axis-aligned rectangle exactly, and which one. The
// corners are on whole pixels (see SnapToPixel), where every rule agrees.
bool CoversAxisRect(const std::vector<Vec2>& tris, SDL_Rect& rect) {
  if (tris.size() < 6) return false;
  Vec2 lo = tris[0], hi = tris[0];
  for (std::size_t i = 0; i < 6; ++i) {
    Vec2 p = tris[i];
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (!(lo.x < hi.x && lo.y < hi.y)) return false;
  // Each triangle must take three different corners, and the two leave out opposite ones.
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
      Vec2 p = tris[std::size_t(3 * t + k)];
      if ((p.x != lo.x && p.x != hi.x) || (p.y != lo.y && p.y != hi.y)) return false;
      seen |= 1 << (int(p.x == hi.x) + 2 * int(p.y == hi.y));
    }
    if (__builtin_popcount(unsigned(seen)) != 3) return false;
    missing[t] = __builtin_ctz(unsigned(~seen & 15));
  }
  if ((missing[0] ^ missing[1]) != 3) return false;
  int x0 = int(lo.x), y0 = int(lo.y);
  rect = {x0, y0, int(hi.x) - x0, int(hi.y) - y0};
  return true;
}

SDL_Rect Bounds(const std::array<Vec2, 4>& q) {
  float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
  for (auto& p : q) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  int ix = int(std::floor(x0)), iy = int(std::floor(y0));
  return {ix, iy, int(std::ceil(x1)) - ix, int(std::ceil(y1)) - iy};
}

// The look a renderer's material and own properties give: tint "_Color", and the "_FillColor"
// flash pulled in by "_FillPhase".
struct MaterialLook {
  Color tint, fill;
  float phase;
};
MaterialLook LookOf(const engine::Renderer& r) {
  return {r.GetColor("_Color", Color{}), r.GetColor("_FillColor", Color{}), engine::Clamp01(r.GetFloat("_FillPhase", 0))};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const std::string& contentRoot)
    : renderer_(renderer), textures_(renderer, contentRoot), texts_(renderer, contentRoot) {}

Vec2 Painter::WorldToPixels(Vec3 world) const {
  return ScreenToPixels(camera_ ? camera_->WorldToScreenPoint(world) : world);
}

const TextureCache::Picture* Painter::PictureOf(const engine::Sprite* sprite) {
  return sprite && !sprite->file.empty() ? textures_.Get(sprite->file) : nullptr;
}

const Painter::Mesh& Painter::ShapeMesh(const std::string& shape, float aspect, const Quad& q, Vec2 corner) {
  int points = EllipsePointsFor(std::max(Len(q[3] - q[0]), Len(q[1] - q[0])) / 2);
  auto key = std::make_tuple(shape, aspect, corner.x, corner.y, points);
  if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
  if (meshes_.size() >= kMaxMeshes) meshes_.clear();
  Mesh& m = meshes_[key];
  m.outline = ShapeOutline(shape, aspect, corner, points);
  AppendFill(m.outline, m.fill);
  return m;
}

const Painter::Mesh& Painter::MeshOf(const engine::Sprite* sprite, const TextureCache::Picture* picture, const Quad& q,
                                     Vec2 size) {
  if (picture || !sprite) return ShapeMesh("rect", 1, q);
  float h = Len(q[1] - q[0]);
  Vec2 corner{};
  float w = std::abs(size.x), d = std::abs(size.y);
  if (sprite->corner > 0 && sprite->shape == "roundrect" && w > 0 && d > 0) {
    float radius = std::min(sprite->corner, 0.5f * std::min(w, d));
    corner = {radius / w, radius / d};
  }
  return ShapeMesh(sprite->shape, h > 0 ? Len(q[3] - q[0]) / h : 1, q, corner);
}

void Painter::Draw(const engine::World& world) {
  SDL_Rect area{};  // the whole output, or the game's part of a letterboxed window
  SDL_RenderGetViewport(renderer_, &area);
  width_ = area.w;
  height_ = area.h;
  camera_ = engine::Camera::main();
  Color bg = camera_ ? camera_->backgroundColor : Color{0, 0, 0, 1};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderFillRect(renderer_, nullptr);

  std::vector<engine::UIDrawItem> ui = engine::Canvas::DrawList(world);
  // World-space canvases sort among the renderers by their sorting layer and order.
  std::vector<const engine::UIDrawItem*> worldUi;
  for (auto& u : ui)
    if (!u.screenSpace) worldUi.push_back(&u);
  auto keyOf = [](const engine::UIDrawItem* u) {
    return engine::SortingKey{engine::SortingLayer::ValueOf(u->sortingLayer), u->sortingOrder};
  };
  std::stable_sort(worldUi.begin(), worldUi.end(), [&](auto* a, auto* b) { return keyOf(a) < keyOf(b); });

  std::size_t nextUi = 0;
  if (camera_) {
    for (const engine::DrawItem& item : engine::DrawList::Build(world)) {
      while (nextUi < worldUi.size() && keyOf(worldUi[nextUi]) < item.renderer->sortingKey()) DrawUI(*worldUi[nextUi++]);
      DrawRenderer(item);
    }
    while (nextUi < worldUi.size()) DrawUI(*worldUi[nextUi++]);
  }
  for (auto& u : ui)
    if (u.screenSpace) DrawUI(u);
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Rect Painter::MaskRect(const engine::SpriteMask& m) const {
  Vec2 size = m.AreaSize();
  Vec2 pivot = m.sprite ? m.sprite->pivot : Vec2{0.5f, 0.5f};
  const engine::Transform& t = m.transform();
  Vec2 lo{-pivot.x * size.x, -pivot.y * size.y}, hi{(1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
  Quad q{WorldToPixels(t.TransformPoint(Vec3{lo.x, lo.y, 0})), WorldToPixels(t.TransformPoint(Vec3{lo.x, hi.y, 0})),
         WorldToPixels(t.TransformPoint(Vec3{hi.x, hi.y, 0})), WorldToPixels(t.TransformPoint(Vec3{hi.x, lo.y, 0}))};
  return Bounds(q);
}

void Painter::DrawRenderer(const engine::DrawItem& item) {
  const engine::Renderer& r = *item.renderer;
  if (item.masks.empty() || r.maskInteraction == engine::MaskInteraction::None) {
    DrawRendererBody(r);
    return;
  }
  // Masks act as their bounding rectangles on screen: a renderer visible inside them shows where
  // any of them lies, one visible outside shows where none does (a unit wading through a row of
  // water cells is cut along the whole row).
  std::vector<PixelRect> masks;
  for (const engine::SpriteMask* m : item.masks) {
    SDL_Rect b = MaskRect(*m);
    masks.push_back({b.x, b.y, b.w, b.h});
  }
  bool inside = r.maskInteraction == engine::MaskInteraction::VisibleInside;
  for (const PixelRect& p : MaskPieces(masks, inside, {0, 0, width_, height_})) {
    SDL_Rect clip{p.x, p.y, p.w, p.h};
    Flush();
    SDL_RenderSetClipRect(renderer_, &clip);
    DrawRendererBody(r);
  }
  Flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::DrawRendererBody(const engine::Renderer& r) {
  MaterialLook m = LookOf(r);
  Look look{Mul(r.color, m.tint), m.fill, m.phase};
  const engine::Transform& t = r.transform();
  if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(&r)) {
    if (!s->sprite) return;
    DrawPicture(FrameOf(t, {}), s->sprite.get(), s->DrawSize(), look, s->flipX, s->flipY);
  } else if (auto* p = dynamic_cast<const engine::ParticleSystem*>(&r)) {
    Vec3 origin = t.position();
    for (const auto& particle : p->LiveParticles()) {
      Look dot = look;
      dot.tint = Mul(look.tint, particle.color);
      if (p->sprite) dot.tint = Mul(dot.tint, p->sprite->color);
      float h = particle.size / 2;
      Vec3 c = origin + Vec3{particle.position.x, particle.position.y, 0};
      Quad q{WorldToPixels(c + Vec3{-h, -h, 0}), WorldToPixels(c + Vec3{-h, h, 0}), WorldToPixels(c + Vec3{h, h, 0}),
             WorldToPixels(c + Vec3{h, -h, 0})};
      const auto* pic = PictureOf(p->sprite.get());
      const Mesh& mesh = pic ? MeshOf(p->sprite.get(), pic, q) : ShapeMesh(p->sprite ? p->sprite->shape : "circle", 1, q);
      DrawTriangles(q, mesh.fill, pic, dot);
    }
  } else if (auto* mr = dynamic_cast<const engine::MeshRenderer*>(&r)) {
    const engine::GameObject& g = r.gameObject();
    auto* sk = g.GetComponent<engine::Skeleton>();
    auto* parts = g.GetComponent<engine::SkeletonPartsRenderer>();
    if ((sk && sk->enabled()) || (parts && parts->enabled())) {
      DrawSkeletonSlots(r, look);
      return;
    }
    const engine::Sprite* tex = r.material ? r.material->texture.get() : nullptr;
    Vec2 size = mr->size;
    Vec2 lo = size * -0.5f, hi = size * 0.5f;
    Quad q{WorldToPixels(t.TransformPoint(Vec3{lo.x, lo.y, 0})), WorldToPixels(t.TransformPoint(Vec3{lo.x, hi.y, 0})),
           WorldToPixels(t.TransformPoint(Vec3{hi.x, hi.y, 0})), WorldToPixels(t.TransformPoint(Vec3{hi.x, lo.y, 0}))};
    DrawTriangles(q, ShapeMesh("rect", 1, q).fill, PictureOf(tex), look);
  }
}

void Painter::DrawSkeletonSlots(const engine::Renderer& r, const Look& look) {
  const engine::GameObject& g = r.gameObject();
  const engine::Skeleton* sk = g.GetComponent<engine::Skeleton>();
  const engine::SkeletonPartsRenderer* parts = nullptr;
  if (!sk || !sk->enabled()) {
    parts = g.GetComponent<engine::SkeletonPartsRenderer>();
    sk = parts ? parts->source() : nullptr;
  }
  if (!sk || !sk->skeletonData) return;
  for (const engine::SkeletonSlot& slot : sk->slots) {
    bool claimed = sk->SlotDrawnByParts(slot.name);
    if (parts ? std::find(parts->slotNames.begin(), parts->slotNames.end(), slot.name) == parts->slotNames.end() : claimed)
      continue;
    auto picture = sk->AttachmentOf(slot.name);
    const auto* data = sk->skeletonData->FindSlot(slot.name);
    if (!picture || !data) continue;
    Look l = look;
    l.tint = Mul(Mul(look.tint, slot.color), sk->color);
    // A parts renderer carries its slots with its own object (a thrown head flies and turns);
    // at rest it sits on the skeleton's origin, so the parts are where the skeleton puts them.
    const engine::Transform& at = parts ? parts->transform() : sk->transform();
    DrawPicture(FrameOf(at, data->offset), picture.get(), picture->size, l);
  }
}

Painter::Frame Painter::FrameOf(const engine::Transform& t, Vec2 offset) const {
  auto at = [&](float x, float y) { return WorldToPixels(t.TransformPoint(Vec3{offset.x + x, offset.y + y, 0})); };
  Vec2 o = at(0, 0);
  return {o, at(1, 0) - o, at(0, 1) - o};
}

void Painter::DrawPicture(const Frame& frame, const engine::Sprite* sprite, Vec2 size, const Look& look, bool flipX,
                          bool flipY, int depth) {
  const engine::Sprite& s = sprite ? *sprite : PlainSprite();
  if (size.x == 0 || size.y == 0 || look.tint.a <= 0) return;
  // Flipping mirrors the picture about its pivot; the rotation turns it before that.
  Frame f = frame;
  if (flipX) f.x = f.x * -1;
  if (flipY) f.y = f.y * -1;
  if (s.rotation != 0) {
    float a = s.rotation * engine::kDeg2Rad, c = std::cos(a), n = std::sin(a);
    f = {f.o, f.x * c + f.y * n, f.x * -n + f.y * c};
  }
  Vec2 lo{-s.pivot.x * size.x, -s.pivot.y * size.y}, hi{(1 - s.pivot.x) * size.x, (1 - s.pivot.y) * size.y};
  Look own = look;
  own.tint = Mul(look.tint, s.color);
  if (s.skeleton) {
    if (depth < kMaxPictureDepth) DrawSkeletonPicture(f, lo, hi, s, own, depth);
    return;
  }
  Quad q{f.At(lo), f.At({lo.x, hi.y}), f.At(hi), f.At({hi.x, lo.y})};
  const auto* pic = PictureOf(&s);
  const Mesh& mesh = MeshOf(&s, pic, q, size);
  if (s.outline.a > 0 && s.outlineWidth > 0) {
    Look band = look;
    band.tint = Mul(look.tint, s.outline);
    Color c = Color::Lerp(band.tint, band.fill, band.fillPhase);
    c.a = band.tint.a;
    if (c.a > 0) {
      pixels_.clear();
      for (Vec2 u : mesh.outline) pixels_.push_back(MapUnit(q, u));
      float width = s.outlineWidth * std::min(Len(q[3] - q[0]), Len(q[1] - q[0]));
      band_ = OutlineBand(pixels_, width);
      Emit(q, band_, nullptr, c);
    }
  }
  DrawTriangles(q, mesh.fill, pic, own);
}

void Painter::DrawSkeletonPicture(const Frame& f, Vec2 lo, Vec2 hi, const engine::Sprite& sprite, const Look& look,
                                  int depth) {
  const engine::SkeletonData& data = *sprite.skeleton;
  const engine::SkeletonSkin* skin = SkinOf(data, sprite.skin);
  Vec2 blo{1e30f, 1e30f}, bhi{-1e30f, -1e30f};
  for (const auto& slot : data.slots)
    if (auto a = AttachmentIn(skin, slot)) GrowOver(blo, bhi, *a, slot.offset);
  if (blo.x >= bhi.x || blo.y >= bhi.y) return;
  float k = std::min((hi.x - lo.x) / (bhi.x - blo.x), (hi.y - lo.y) / (bhi.y - blo.y));
  // Skeleton point p lands at the box's centre + (p - the body's centre) * k.
  Vec2 from = (blo + bhi) * 0.5f, to = (lo + hi) * 0.5f;
  Frame body{f.At(to - from * k), f.x * k, f.y * k};
  for (const auto& slot : data.slots) {
    auto a = AttachmentIn(skin, slot);
    if (!a) continue;
    Look l = look;
    l.tint = Mul(look.tint, slot.color);
    DrawPicture({body.At(slot.offset), body.x, body.y}, a.get(), a->size, l, false, false, depth + 1);
  }
}

void Painter::DrawTriangles(const Quad& q, const std::vector<Vec2>& unit, const TextureCache::Picture* picture,
                            const Look& look) {
  if (unit.empty() || look.tint.a <= 0) return;
  pixels_.clear();
  for (Vec2 u : unit) pixels_.push_back(MapUnit(q, u));
  auto pass = [&](SDL_Texture* texture, Color c) { Emit(q, pixels_, texture, c); };
  Color base = look.tint;
  if (!picture) {
    // A plain shape: its colour pulled toward the fill colour, alpha kept.
    Color c = Color::Lerp(base, look.fill, look.fillPhase);
    c.a = base.a;
    pass(nullptr, c);
    return;
  }
  if (look.fillPhase <= 0) {
    pass(picture->texture, base);
    return;
  }
  // A picture: itself scaled by (1 - phase), then its silhouette in the fill colour × phase added:
  // together picture × (1 - phase) + fill × phase, over what lies below by the picture's alpha.
  float keep = 1 - look.fillPhase;
  pass(picture->texture, {base.r * keep, base.g * keep, base.b * keep, base.a});
  pass(picture->silhouette, {look.fill.r * look.fillPhase, look.fill.g * look.fillPhase, look.fill.b * look.fillPhase, base.a});
}

void Painter::Emit(const Quad& q, const std::vector<Vec2>& pixelTriangles, SDL_Texture* texture, Color c) {
  SDL_Color col = ToSdl(c);
  if (col.a == 0) return;  // leaves every pixel as it is
  // On whole pixels, so that shapes meeting on an edge meet without a gap whatever the backend
  // and the window's scale (a clipped triangle's new corners are snapped as they are put).
  snapped_.clear();
  for (Vec2 p : pixelTriangles) snapped_.push_back(SnapToPixel(p));
  const std::vector<Vec2>& tris = snapped_;
  // An opaque colour covers what lies below: drawn without blending, the pixels are the same and
  // come faster.
  SDL_BlendMode blend = col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // A texture brings its own blend mode.
  if (texture != batchTexture_ || (!texture && blend != batchBlend_)) Flush();
  batchTexture_ = texture;
  batchBlend_ = blend;
  // Texture coordinates: where a point lies along the quad's bottom (u) and left (v) edges.
  Vec2 eu = q[3] - q[0], ev = q[1] - q[0];
  float det = texture ? eu.x * ev.y - eu.y * ev.x : 0;
  auto put = [&](Vec2 p) {
    p = SnapToPixel(p);
    Vec2 d = p - q[0];
    float u = det != 0 ? (d.x * ev.y - d.y * ev.x) / det : 0, w = det != 0 ? (eu.x * d.y - eu.y * d.x) / det : 0;
    batch_.push_back({{p.x, p.y}, col, {u, 1 - w}});
  };
  auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
    if (clip_.empty()) {
      for (Vec2 p : {a, b, c}) put(p);
      return;
    }
    for (const auto& piece : clip_) {
      cut_ = ClipToConvex({a, b, c}, piece);
      fan_.clear();
      AppendFan(cut_, fan_);
      for (Vec2 p : fan_) put(p);
    }
  };
  std::size_t first = 0;
  SDL_Rect rect;
  if (CoversAxisRect(tris, rect)) {
    first = 6;
    if (!texture && blend == SDL_BLENDMODE_NONE && clip_.empty()) {
      // Filled as one; the other triangles do not overlap it, so they may come after.
      Flush();
      SDL_SetRenderDrawBlendMode(renderer_, blend);
      SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
      SDL_RenderFillRect(renderer_, &rect);
    } else {
      // The renderer would take two triangles making a rectangle for a filled rectangle, with a
      // rounding of its own (a pixel short on the right and bottom); four about the centre are
      // drawn as triangles.
      Vec2 lo = tris[0], hi = tris[0];
      for (std::size_t i = 1; i < 6; ++i) {
        lo = {std::min(lo.x, tris[i].x), std::min(lo.y, tris[i].y)};
        hi = {std::max(hi.x, tris[i].x), std::max(hi.y, tris[i].y)};
      }
      Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}, mid = (lo + hi) * 0.5f;
      for (int k = 0; k < 4; ++k) triangle(mid, corners[k], corners[(k + 1) % 4]);
    }
  }
  for (std::size_t i = first; i + 2 < tris.size(); i += 3) triangle(tris[i], tris[i + 1], tris[i + 2]);
}

void Painter::Flush() {
  if (batch_.empty()) return;
  if (!batchTexture_) SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
  SDL_RenderGeometry(renderer_, batchTexture_, batch_.data(), int(batch_.size()), nullptr, 0);
  batch_.clear();
}

void Painter::DrawUI(const engine::UIDrawItem& item) {
  Quad q;
  for (int i = 0; i < 4; ++i) q[i] = item.screenSpace ? ScreenToPixels(item.corners[i]) : WorldToPixels(item.corners[i]);
  if (dynamic_cast<const engine::Text*>(item.graphic)) DrawUIText(item, q);
  else if (dynamic_cast<const engine::Image*>(item.graphic)) DrawUIImage(item, q);
}

void Painter::DrawUIImage(const engine::UIDrawItem& item, const Quad& quad) {
  const auto& image = static_cast<const engine::Image&>(*item.graphic);
  const engine::RectTransform* rt = image.rectTransform();
  if (!rt) return;
  engine::Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return;
  const engine::Sprite* sprite = image.sprite.get();
  const auto* pic = PictureOf(sprite);
  Quad q = quad;
  if (image.preserveAspect && sprite) {
    // Shrink the quad to the picture's proportions, centred.
    float want = pic ? float(pic->width) / float(std::max(1, pic->height)) : (sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1);
    float have = r.width / r.height;
    Vec2 lo{0, 0}, hi{1, 1};
    if (want > 0 && have > want) { lo.x = 0.5f - 0.5f * want / have; hi.x = 1 - lo.x; }
    else if (want > 0 && have < want) { lo.y = 0.5f - 0.5f * have / want; hi.y = 1 - lo.y; }
    q = {MapUnit(quad, lo), MapUnit(quad, {lo.x, hi.y}), MapUnit(quad, hi), MapUnit(quad, {hi.x, lo.y})};
    r = {r.x + lo.x * r.width, r.y + lo.y * r.height, (hi.x - lo.x) * r.width, (hi.y - lo.y) * r.height};
  }
  if (image.type == engine::ImageType::Filled && image.fillAmount < 1) {
    std::vector<Vec2> fill = image.FillPolygon(r);
    if (fill.size() < 3) return;
    // The fill's cut lines reach past the box so outline bands are cut the same way: a radial fill
    // grows about its centre (its angles kept), a straight one moves its box edges outward.
    bool radial = image.fillMethod == engine::FillMethod::Radial360;
    for (Vec2& p : fill) {
      p = {(p.x - r.x) / r.width, (p.y - r.y) / r.height};
      if (radial) p = Vec2{0.5f, 0.5f} + (p - Vec2{0.5f, 0.5f}) * (1 + 2 * kFillReach);
      else for (float* c : {&p.x, &p.y}) *c = *c <= 0 ? -kFillReach : *c >= 1 ? 1 + kFillReach : *c;
    }
    std::vector<Vec2> fan;
    AppendFan(fill, fan);
    for (std::size_t i = 0; i + 2 < fan.size(); i += 3) {
      std::vector<Vec2> piece{MapUnit(q, fan[i]), MapUnit(q, fan[i + 1]), MapUnit(q, fan[i + 2])};
      float area = SignedArea2(piece);
      if (area == 0) continue;
      if (area < 0) std::swap(piece[1], piece[2]);
      clip_.push_back(std::move(piece));
    }
    if (clip_.empty()) return;
  }
  // The image's rectangle in its own units, the pivot of the sprite at the frame's origin.
  const engine::Sprite& s = sprite ? *sprite : PlainSprite();
  Frame f{q[0], (q[3] - q[0]) * (1 / r.width), (q[1] - q[0]) * (1 / r.height)};
  f.o = f.At({s.pivot.x * r.width, s.pivot.y * r.height});
  DrawPicture(f, &s, {r.width, r.height}, Look{item.color, {}, 0});
  clip_.clear();
}

void Painter::DrawUIText(const engine::UIDrawItem& item, const Quad& q) {
  const auto& text = static_cast<const engine::Text&>(*item.graphic);
  const engine::RectTransform* rt = text.rectTransform();
  if (!rt || text.text().empty() || item.color.a <= 0) return;
  engine::Rect r = rt->rect();
  float scale = r.width > 0 ? Len(q[3] - q[0]) / r.width : 1;
  SDL_Rect box = Bounds(q);
  TextCache::Request req;
  req.text = text.text();
  req.font = text.font;
  req.pixelSize = std::max(1, int(std::lround(float(text.fontSize) * scale)));
  req.bold = text.fontStyle == engine::FontStyle::Bold;
  req.wrapWidth = std::max(1, box.w);
  Vec2 anchor = engine::AnchorFraction(text.alignment);
  req.align = anchor.x < 0.25f ? 0 : anchor.x > 0.75f ? 2 : 1;
  const TextCache::Label* label = texts_.Get(req);
  if (!label) return;
  SDL_FRect dst{float(box.x) + float(box.w - label->width) * anchor.x, float(box.y) + float(box.h - label->height) * (1 - anchor.y),
                float(label->width), float(label->height)};
  SDL_Color c = ToSdl(item.color);
  Flush();
  SDL_SetTextureColorMod(label->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(label->texture, c.a);
  SDL_RenderCopyF(renderer_, label->texture, nullptr, &dst);
}

}  // namespace lanehold::desktop
