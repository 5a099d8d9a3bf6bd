#pragma once
/// A particle effect stand-in. While playing it emits `rateOverTime` particles a second (all of
/// them in a burst when the rate is 0) for `duration` seconds of scaled time, again and again when
/// looping; each flies straight out from the object at `startSpeed` in a direction drawn from
/// `seed`, lives `startLifetime` seconds and fades out. A non-looping effect stops playing when
/// its last particle has died. Particles are worked out from `time`, so the state is just the
/// declared fields. Sorting and tint come from Renderer.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class World;

class ParticleSystem : public Renderer {
  LH_COMPONENT(ParticleSystem, Renderer)
 public:
  bool playOnAwake = true;  ///< plays whenever its object becomes active
  bool looping = false;
  float duration = 1;       ///< seconds of one emission cycle
  float rateOverTime = 10;  ///< particles a second; 0 emits `maxParticles` at once
  int maxParticles = 50;
  float startLifetime = 1;
  float startSpeed = 1;     ///< world units a second
  float startSize = 0.2f;   ///< world units
  Color startColor;
  std::shared_ptr<Sprite> sprite;  ///< the particle's look; none draws a soft dot
  int seed = 1;

  bool isPlaying = false;
  bool isPaused = false;
  float time = 0;          ///< seconds played since the last start

  static void Fields(FieldList<ParticleSystem>& f);
  static void Methods(MethodList<ParticleSystem>& m);

  /// Starts playing; resumes when paused; nothing when already playing or its object inactive.
  void Play();
  /// Freezes the effect where it is (isPlaying false, isPaused true).
  void Pause();
  /// Stops and clears it.
  void Stop();
  bool isStopped() const { return !isPlaying && !isPaused; }

  struct Particle {
    Vec2 position;  ///< relative to the object, world units
    float size = 0;
    Color color;
  };
  /// The particles alive at `time`, oldest first.
  std::vector<Particle> LiveParticles() const;

  /// Every effect in `world` that is playing (not paused), in scene order.
  static std::vector<ParticleSystem*> FindAllPlaying(const World& world);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace engine
