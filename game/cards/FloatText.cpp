/*
 * Formats a float through std::to_chars, so the locale never changes the decimal point.
 */
#include "game/cards/FloatText.h"

#include <charconv>

std::string FloatText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
