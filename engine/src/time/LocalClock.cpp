/*
 * Converts between Unix seconds, local calendar time and wall seconds, which count a local date
 * and time as if it were UTC. ToLocal and FromLocal apply the system's time zone; WallSeconds,
 * FromWallSeconds and Parse are calendar arithmetic without one. NowUnix reads the system clock
 * unless Fix has set an instant for the whole process.
 */
#include "engine/LocalClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::optional<std::int64_t>& FixedInstant() {
  static std::optional<std::int64_t> fixed;
  return fixed;
}

std::chrono::sys_days CivilDays(int y, int m, int d) {
  return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month(unsigned(m)) / std::chrono::day(unsigned(d))};
}
}  // namespace

std::int64_t LocalClock::NowUnix() {
  if (FixedInstant()) return *FixedInstant();
  using namespace std::chrono;
  // Rounds to the nearest second, so 10.7 s gives 11.
  return round<seconds>(system_clock::now().time_since_epoch()).count();
}

void LocalClock::Fix(std::optional<std::int64_t> unixSeconds) { FixedInstant() = unixSeconds; }

LocalTime LocalClock::ToLocal(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return FromWallSeconds(unixSeconds);
  // tm counts years from 1900 and months from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

std::optional<std::int64_t> LocalClock::FromLocal(const LocalTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = -1;  // the zone's own rule decides
  const std::time_t r = std::mktime(&tm);
  if (r == std::time_t(-1)) return std::nullopt;
  return static_cast<std::int64_t>(r);
}

// Example: 1970-01-02 01:00:00 gives 86400 + 3600 = 90000. The days are widened before the
// multiplication to avoid overflow.
std::int64_t LocalClock::WallSeconds(const LocalTime& t) {
  const auto days = CivilDays(t.year, t.month, t.day).time_since_epoch().count();
  return std::int64_t(days) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

LocalTime LocalClock::FromWallSeconds(std::int64_t s) {
  std::int64_t days = s / 86400;
  std::int64_t rest = s % 86400;
  // Division rounds toward zero, so -1 gives day 0 and rest -1; the correction makes it day -1 and
  // 86399, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const std::chrono::sys_days sd{std::chrono::days(days)};
  const std::chrono::year_month_day ymd{sd};
  return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(rest / 3600),
          int(rest / 60 % 60), int(rest % 60), int(std::chrono::weekday(sd).c_encoding())};
}

std::optional<LocalTime> LocalClock::Parse(const std::string& text) {
  static constexpr char kShape[] = "dddd-dd-ddTdd:dd:dd";
  // sizeof includes the terminating zero, so the length must be 19.
  if (text.size() != sizeof kShape - 1) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto num = [&](std::size_t at, std::size_t len) { return std::stoi(text.substr(at, len)); };
  LocalTime t{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)};
  const std::chrono::year_month_day ymd{std::chrono::year{t.year}, std::chrono::month(unsigned(t.month)),
                                        std::chrono::day(unsigned(t.day))};
  // ok() knows the month lengths and refuses 2023-02-29.
  if (t.year < 1900 || !ymd.ok() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  // The round trip fills in the weekday, which the text does not carry.
  return FromWallSeconds(WallSeconds(t));
}

}  // namespace engine
