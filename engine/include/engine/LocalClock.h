#pragma once
/// Wall-clock time as the device reads it: instants in Unix seconds, and their local date and time
/// in the time zone the process runs under (TZ). A run can fix the instant, so that anything that
/// asks the time answers the same on every machine.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// A date and time on the local calendar (no zone attached).
struct LocalTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12
  int day = 1;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 4;  ///< 0 = Sunday ... 6 = Saturday (1970-01-01 was a Thursday)
};

class LocalClock {
 public:
  /// Unix seconds now, rounded to the nearest second; the fixed instant while one is set.
  static std::int64_t NowUnix();
  /// Fixes the instant NowUnix answers; nullopt lets the real clock run again.
  static void Fix(std::optional<std::int64_t> unixSeconds);

  /// The local date and time of an instant.
  static LocalTime ToLocal(std::int64_t unixSeconds);
  /// The instant of a local date and time; nullopt when it does not exist there.
  static std::optional<std::int64_t> FromLocal(const LocalTime& t);

  /// Seconds from 1970-01-01 00:00:00 to `t`, both read on the same calendar (no zone).
  static std::int64_t WallSeconds(const LocalTime& t);
  /// The inverse of WallSeconds; the weekday is filled in.
  static LocalTime FromWallSeconds(std::int64_t s);

  /// Reads "YYYY-MM-DDTHH:MM:SS" (a real date, years 1900 to 9999); nullopt otherwise.
  static std::optional<LocalTime> Parse(const std::string& text);
};

}  // namespace engine
