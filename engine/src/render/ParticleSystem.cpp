/*
 * Plays a particle effect without storing particles: LiveParticles works them out from time, seed
 * and the settings. Play, Pause and Stop move between the states held in isPlaying, isPaused and
 * time, and Update only advances time. The same time, seed and settings therefore give the same
 * particles, however the frames were cut.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

LH_REGISTER_COMPONENT(ParticleSystem);

namespace {

// A direction per particle index, the same on every run and every machine.
Vec2 DirectionOf(int seed, std::int64_t index) {
  // Scatters neighbouring indices over unrelated angles. The arithmetic is unsigned, so overflow
  // wraps by definition. The remainder counts hundredths of a degree: 9000 becomes 90 degrees.
  std::uint64_t x = std::uint64_t(seed) * 0x9E3779B97F4A7C15ull + std::uint64_t(index);
  x ^= x >> 30; x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27; x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  float a = float(x % 36000) / 100.f * kDeg2Rad;
  return {std::cos(a), std::sin(a)};
}

}  // namespace

void ParticleSystem::Fields(FieldList<ParticleSystem>& f) {
  f("playOnAwake", &ParticleSystem::playOnAwake).Optional();
  f("looping", &ParticleSystem::looping).Optional();
  f("duration", &ParticleSystem::duration).Optional();
  f("rateOverTime", &ParticleSystem::rateOverTime).Optional();
  f("maxParticles", &ParticleSystem::maxParticles).Optional();
  f("startLifetime", &ParticleSystem::startLifetime).Optional();
  f("startSpeed", &ParticleSystem::startSpeed).Optional();
  f("startSize", &ParticleSystem::startSize).Optional();
  f("startColor", &ParticleSystem::startColor).Optional();
  f("sprite", &ParticleSystem::sprite).Optional();
  f("seed", &ParticleSystem::seed).Optional();
  f("isPlaying", &ParticleSystem::isPlaying).Optional();
  f("isPaused", &ParticleSystem::isPaused).Optional();
  f("time", &ParticleSystem::time).Optional();
}

void ParticleSystem::Methods(MethodList<ParticleSystem>& m) {
  m("Play", &ParticleSystem::Play);
  m("Pause", &ParticleSystem::Pause);
  m("Stop", &ParticleSystem::Stop);
}

// Goes on from the kept time after a Pause, and otherwise starts at 0.
void ParticleSystem::Play() {
  if (isPlaying || !isActiveAndEnabled()) return;
  if (!isPaused) time = 0;
  isPaused = false;
  isPlaying = true;
}

void ParticleSystem::Pause() {
  if (!isPlaying) return;
  isPlaying = false;
  isPaused = true;
}

void ParticleSystem::Stop() {
  isPlaying = false;
  isPaused = false;
  time = 0;
}

// An effect starts over each time its object becomes active, whatever state it was copied in.
void ParticleSystem::OnEnable() {
  // Must come before Play, which returns at once if isPlaying is set and keeps the old time if
  // isPaused is.
  Stop();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(); }

void ParticleSystem::Update() {
  if (!isPlaying) return;
  time += Time::deltaTime;
  // Waits for the last particles to die: with duration 2 and lifetime 1 the effect stops at time
  // 3.
  if (!looping && time >= std::max(duration, 0.f) + std::max(startLifetime, 0.f)) Stop();
}

std::vector<ParticleSystem::Particle> ParticleSystem::LiveParticles() const {
  std::vector<Particle> out;
  if (isStopped() || startLifetime <= 0 || maxParticles <= 0) return out;
  // Drops particles not yet born or already dead, so the index ranges below may be a little too
  // wide.
  auto add = [&](std::int64_t index, float born) {
    float age = time - born;
    if (age < 0 || age >= startLifetime) return;
    Particle p;
    p.position = DirectionOf(seed, index) * (startSpeed * age);
    p.size = startSize;
    p.color = startColor;
    p.color.a *= 1 - age / startLifetime;
    out.push_back(p);
  };
  // Keeps the divisions by the cycle finite when duration is 0 or less.
  float cycle = std::max(duration, 1e-3f);
  if (rateOverTime <= 0) {
    // A burst of maxParticles at the start of each cycle.
    std::int64_t last = looping ? std::int64_t(time / cycle) : 0;
    // With time 5, lifetime 1.5 and cycle 2 this gives floor(3.5 / 2) = 1, and last is 2. Cycle 1,
    // born at 2, is dropped by age; cycle 2, born at 4, is alive at age 1.
    std::int64_t first = std::max<std::int64_t>(0, std::int64_t(std::floor((time - startLifetime) / cycle)));
    for (std::int64_t c = first; c <= last; ++c)
      for (int i = 0; i < maxParticles; ++i) add(c * maxParticles + i, float(c) * cycle);
  } else {
    std::int64_t last = std::int64_t(std::floor(time * rateOverTime));
    // Only particles born before the end of the duration count: 2 seconds at rate 10 end with
    // index 19, born at 1.9.
    if (!looping) last = std::min(last, std::int64_t(std::ceil(cycle * rateOverTime)) - 1);
    std::int64_t first = std::max<std::int64_t>(0, std::int64_t(std::ceil((time - startLifetime) * rateOverTime)));
    // Over the limit the newest stay: with last 50 and maxParticles 10, indices 41 to 50.
    first = std::max(first, last - maxParticles + 1);
    for (std::int64_t k = first; k <= last; ++k) add(k, float(k) / rateOverTime);
  }
  return out;
}

std::vector<ParticleSystem*> ParticleSystem::FindAllPlaying(const World& world) {
  std::vector<ParticleSystem*> out;
  for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>())
    if (p->isPlaying && p->isActiveAndEnabled()) out.push_back(p);
  return out;
}

}  // namespace engine
