#pragma once
/// The top-level objects of a world whose layout marks may have been cleared since the last layout
/// pass before a hit test, as one bit per hash of their address. A clear bit is a promise: that
/// object kept its marks, so the layout passes (Canvas) leave it without reading it. A set bit may
/// be another object's (they share bits), which only costs a look.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

class GameObject;

class ForgottenRoots {
 public:
  void Note(const GameObject* root) {
    const std::size_t h = Hash(root);
    words_[h / 64] |= std::uint64_t{1} << (h % 64);
    used_[h / 64 / 64] |= std::uint64_t{1} << (h / 64 % 64);
  }
  bool MayHold(const GameObject* root) const {
    const std::size_t h = Hash(root);
    return (words_[h / 64] >> (h % 64)) & 1;
  }
  /// Clears only the words that hold a bit (a pass notes a few objects of many).
  void Clear() {
    ForEachUsed([&](std::size_t i) { words_[i] = 0; });
    used_.fill(0);
  }
  /// As a copy of `o`, writing only the words either holds a bit in.
  void Assign(const ForgottenRoots& o) {
    Clear();
    o.ForEachUsed([&](std::size_t i) { words_[i] = o.words_[i]; });
    used_ = o.used_;
  }

 private:
  static constexpr int kBits = 14;  // 2 KB: a few thousand top-level objects share few bits
  static std::size_t Hash(const GameObject* g) {
    // Objects lie at least 16 bytes apart; the multiply spreads the rest over the top bits.
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(g)) >> 4;
    return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
  }
  static constexpr std::size_t kWords = (std::size_t{1} << kBits) / 64;
  template <class F>
  void ForEachUsed(F f) const {
    for (std::size_t u = 0; u < used_.size(); ++u)
      for (std::uint64_t bits = used_[u]; bits; bits &= bits - 1) f(u * 64 + std::size_t(std::countr_zero(bits)));
  }
  std::array<std::uint64_t, kWords> words_{};
  std::array<std::uint64_t, kWords / 64> used_{};  ///< which words may hold a bit
};

}  // namespace engine
