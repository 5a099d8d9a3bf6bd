#pragma once
/// Run-time state of a record that a copy does not take: a copy (or an assignment from another
/// record) starts at the default value, so the record's own copy can stay defaulted and a field
/// added later is copied without anyone listing it. Loading, dumps and the clone of an asset that
/// holds the record see the value itself (a clone copies it).
#include <utility>

namespace engine {

template <class T>
struct ResetOnCopy {
  T value{};

  ResetOnCopy() = default;
  ResetOnCopy(T v) : value(std::move(v)) {}
  ResetOnCopy(const ResetOnCopy&) {}
  ResetOnCopy& operator=(const ResetOnCopy&) {
    value = T{};
    return *this;
  }
  ResetOnCopy& operator=(T v) {
    value = std::move(v);
    return *this;
  }
  operator const T&() const { return value; }
};

}  // namespace engine
