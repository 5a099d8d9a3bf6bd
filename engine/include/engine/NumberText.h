#pragma once
/// Numbers as the player reads them: the shortest text that reads back as the same value, and
/// whole numbers written out in full ("100000", never "1e+05"). Every label made from a number
/// goes through these.
#include <concepts>
#include <string>

namespace engine {

/// "7.5", "120", "100000", "-3", "0.0001"; exponents only below 1e-4 and from 1e15 on; "" for
/// infinity and NaN.
std::string NumberText(float v);
/// "0", "45", "-12".
std::string NumberText(long long v);
template <std::integral I>
  requires(!std::same_as<I, bool>)
std::string NumberText(I v) {
  return NumberText(static_cast<long long>(v));
}

}  // namespace engine
