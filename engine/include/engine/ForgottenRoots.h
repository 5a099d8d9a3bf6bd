#pragma once
/// The top-level objects of a world whose layout marks may have been cleared since the last layout
/// pass before a hit test, as one bit per hash of their address. A clear bit is a promise: that
/// object kept its marks, so the layout passes (Canvas) leave it without reading it. A set bit may
/// be another object's (they share bits), which only costs a look.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class GameObject;

class ForgottenRoots {
 public:
  void Note(const GameObject* root) {
    const std::size_t h = Hash(root);
    words_[h / 64] |= std::uint64_t{1} << (h % 64);
  }
  bool MayHold(const GameObject* root) const {
    const std::size_t h = Hash(root);
    return (words_[h / 64] >> (h % 64)) & 1;
  }
  void Clear() { words_.fill(0); }

 private:
  static constexpr int kBits = 14;  // 2 KB: a few thousand top-level objects share few bits
  static std::size_t Hash(const GameObject* g) {
    // Objects lie at least 16 bytes apart; the multiply spreads the rest over the top bits.
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(g)) >> 4;
    return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
  }
  std::array<std::uint64_t, (std::size_t{1} << kBits) / 64> words_{};
};

}  // namespace engine
