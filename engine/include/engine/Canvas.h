#pragma once
/// The root of a UI tree. A screen-space canvas covers the screen: its rectangle is the reference
/// resolution (2560x1440) scaled to the screen, matching the width, the height or a blend of the
/// two (`matchWidthOrHeight` 0 = width, 1 = height), so canvas units stay the reference's units.
/// A world-space canvas is placed by its own transform among the world's objects; its rectangle
/// is its rect transform's size in world units.
///
/// Drawing and hit order: screen-space canvases above world-space ones; among canvases the higher
/// `sortingOrder` on top (ties: later in the scene on top); inside a canvas the hierarchy order
/// (a later sibling and its children on top of an earlier one). A canvas nested inside another is
/// part of its outer canvas.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Types.h"

namespace engine {

class Graphic;
class World;

LH_ENUM(RenderMode, ScreenSpace, WorldSpace)

/// One graphic to draw, in draw order (see Canvas::DrawList).
struct UIDrawItem {
  Graphic* graphic = nullptr;
  /// Corners in world space: lower-left, upper-left, upper-right, lower-right. For a
  /// screen-space canvas these are screen pixels (origin bottom-left).
  std::array<Vec3, 4> corners;
  bool screenSpace = true;
  /// The graphic's colour with the canvas groups' alpha and its control's tint applied.
  Color color;
  /// Of the root canvas (world-space canvases sort among sprites by these).
  std::string sortingLayer;
  int sortingOrder = 0;
};

class Canvas : public Component {
  LH_COMPONENT(Canvas)
 public:
  /// Walks for this class skip subtrees without it.
  static const detail::SubtreeKinds kSubtreeKind;

  /// What the layout pass reads is written through setters, so that it knows what changed.
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  int sortingOrder = 0;
  /// World-space canvases: the sorting layer they are drawn in among the sprites.
  std::string sortingLayer = "Default";
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 r);
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m);

  /// Lay out every object on every pass (no skipping of unchanged subtrees) and work every
  /// rectangle's corners out anew (none kept), to compare with.
  static inline bool plainLayoutPass = false;

  static void Fields(FieldList<Canvas>& f);

  /// Screen pixels per canvas unit (1 for world space).
  float scaleFactor() const;
  /// The canvas rectangle's size in canvas units (screen space: the screen divided by the scale).
  Vec2 size() const;
  /// No canvas above it.
  bool isRootCanvas() const;

  /// Active root canvases, bottom first (the order they are drawn in).
  static std::vector<Canvas*> RootCanvases(const World& w);
  /// Places screen-space canvases on the screen and brings every rect transform and layout group
  /// of the active UI up to date. Idempotent; the event system runs it before its ray casts and
  /// before rendering, and a renderer may run it again before it draws.
  static void UpdateAll(const World& w);
  /// Every visible graphic of the active canvases, bottom first.
  static std::vector<UIDrawItem> DrawList(const World& w);
  /// UpdateAll, then the topmost graphic of the active canvases under `screen` (the first hit of
  /// EventSystem::RaycastAll), or null. The pass notes what the hit test needs as it goes.
  static Graphic* UpdateAllAndHit(const World& w, Vec2 screen);

  /// Gives the canvas its rectangle (a RectTransform) if it was made without one.
  void Awake() override;

 private:
  /// What the layout pass hands down: the parent's rect transform and rectangle, and whether an
  /// enabled canvas is above; for the hit test also whether the canvas groups above let ray casts
  /// through (CanvasGroup::AllowsRaycasts) and the outermost canvas (RectTransform::rootCanvas).
  struct Above {
    RectTransform* rt = nullptr;
    Rect rect;
    bool covered = false;
    bool raycasts = true;
    const Canvas* outer = nullptr;
  };
  /// Noted by the pass for the hit test that follows it at once: the root canvases in scene
  /// order, each with the range of its graphics that a ray cast may hit, in hierarchy order.
  struct HitGraphic {
    Graphic* graphic = nullptr;
    const RectTransform* rt = nullptr;
    Rect rect;
    bool onScreenCanvas = false;
  };
  struct HitCanvas {
    Canvas* canvas = nullptr;
    std::size_t begin = 0, end = 0;
  };
  /// Where a subtree's notes begin: the index of its first canvas and of its first graphic.
  using NotesAt = std::array<std::size_t, 2>;
  /// Where a top-level object's notes begin (they end where the next one's begin).
  struct RootNotes {
    const GameObject* root = nullptr;
    NotesAt at{};
  };
  /// A list that keeps its room (and the elements in it) when cleared, so that a run of notes
  /// copied from the last pass is one block copy.
  template <class T>
  class NoteList {
   public:
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }
    void push_back(const T& v) {
      if (size_ == items_.size())
        items_.push_back(v);
      else
        items_[size_] = v;
      ++size_;
    }
    /// Appends the `n` elements of `from` from `at` on.
    void Append(const NoteList& from, std::size_t at, std::size_t n) {
      if (items_.size() < size_ + n) items_.resize(size_ + n);
      std::copy_n(from.items_.begin() + std::ptrdiff_t(at), n, items_.begin() + std::ptrdiff_t(size_));
      size_ += n;
    }

   private:
    std::vector<T> items_;
    std::size_t size_ = 0;
  };
  struct HitNotes {
    NoteList<HitCanvas> canvases;
    NoteList<HitGraphic> graphics;
    std::vector<RootNotes> roots;  ///< every top-level object, in scene order
    const World* world = nullptr;  ///< whose pass made them
  };
  /// The notes a hit pass makes, and those of the last hit pass on the same world (or null),
  /// which hold the notes of the subtrees it finds clean.
  struct HitPass {
    HitNotes& now;
    const HitNotes* last = nullptr;
    /// While every note so far is the last pass's at the same place (nothing changed, as a rule),
    /// `now` holds none of them and stands for the first `borrowed` canvases and graphics of
    /// `last`.
    bool borrowing = false;
    NotesAt borrowed{};
    /// How many canvases and graphics this pass has noted so far.
    NotesAt Size() const { return borrowing ? borrowed : NotesAt{now.canvases.size(), now.graphics.size()}; }
    /// Takes the borrowed notes in, before a note of this pass's own.
    void Own() {
      if (!borrowing) return;
      now.canvases.Append(last->canvases, 0, borrowed[0]);
      now.graphics.Append(last->graphics, 0, borrowed[1]);
      borrowing = false;
    }
  };
  /// Lays out `g`'s subtree; returns whether it is clean (nothing changed and nothing needs
  /// laying out again while its inputs stay). `skip`: subtrees marked clean under the same
  /// `above` are left as they are (with `hits`, their notes copied from the last hit pass).
  /// `lastAt`: where the parent's notes began in the last hit pass (null: unknown); `nowAt`:
  /// where they begin in this one (for a top-level object, where its own begin).
  static bool LayOut(GameObject& g, const Above& above, HitPass* hits, bool skip, const NotesAt* lastAt,
                     const NotesAt& nowAt);
  /// What a root screen canvas `g` under a parent reads of the parent's world placement, kept in
  /// its mark while its own world placement version and the screen's size stay.
  static std::array<float, 10> KeptParentReads(GameObject& g);
  /// Whether top-level object `g`, with root screen canvases under a parent below it, would come
  /// out of the pass (with `hits`, of the hit pass) as it is.
  static bool WatchedStill(const GameObject& g, bool hits);
  /// Appends the notes of a subtree marked clean, found at `from` in the last hit pass.
  static void CopyNotes(HitPass& hits, const NotesAt& from, const std::array<std::uint32_t, 2>& count);
  /// The hit pass over the top-level objects: copies the notes of those the world has not noted
  /// as forgotten (ForgottenRoots) from the last hit pass, lays out the others, and keeps noted
  /// those that the next pass must lay out again.
  static void LayOutRoots(const World& w, HitPass& pass);
  /// Counts the layout pass's writes that changed something (see RectTransform::Changed).
  static void NoteLayoutWrite() { ++layoutWrites_; }
  static inline thread_local std::uint64_t layoutWrites_ = 0;
  /// Notes `g`'s root canvases and graphics; sets `below`'s hit fields; returns how many root
  /// canvases it noted.
  static std::size_t NoteHits(const GameObject& g, const Above& above, const Canvas* canvas, RectTransform* rt,
                              Above& below, HitPass& hits);
  friend class RectTransform;
  /// Screen space: puts the canvas object at the screen's centre with the scale factor.
  void Place();

  RenderMode renderMode_ = RenderMode::ScreenSpace;
  Vec2 referenceResolution_{2560, 1440};
  float matchWidthOrHeight_ = 0.5f;
  /// scaleFactor's last answer and all it was worked out from (each rect transform placed on the
  /// canvas asks it, and the screen's size and the fields change seldom).
  struct KeptScale {
    bool kept = false;
    std::array<int, 2> screen{};
    Vec2 reference;
    float match = 0;
    float value = 1;
  };
  mutable KeptScale keptScale_;
};

}  // namespace engine
