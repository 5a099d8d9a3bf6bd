#pragma once
// Owns the top-level tweens of a world and advances them in the tween phase of each frame.
#include <memory>
#include <vector>

#include "TweenCore.h"
#include "engine/World.h"

namespace engine {

class TweenSystem : public System {
 public:
  void Run(FramePhase phase, World& world) override;

  /// The system of the current world, or null when there is no world.
  static TweenSystem* Current();

  void Add(std::shared_ptr<detail::TweenCore> t) { tweens_.push_back(std::move(t)); }
  /// Top-level tweens in the order they were made; finished, killed and nested ones are dropped
  /// at the end of each tween phase.
  const std::vector<std::shared_ptr<detail::TweenCore>>& tweens() const { return tweens_; }

 private:
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
