/*
 * Turns calendar JSON into a list of days and finds a day by its date text. Read is all or
 * nothing: one bad day rejects the whole list, and the exception's message becomes the caller's
 * error text. Days keep the order of the text, which decides which of two equal dates FindInfo
 * returns.
 */
#include "game/publishing/HolidayDays.h"

#include <cstdio>

#include "engine/Json.h"
#include "game/publishing/AreaAdMgr.h"

namespace {

// Thrown by IntField and caught in Read, so it does not reach the callers of Read.
struct BadDay {
  std::string what;
};

// A whole-number field of one day, 0 when absent. The calendar comes from the network: a number
// that is not whole or does not fit an int is refused, never cast.
int IntField(const engine::Json& day, const char* key) {
  const auto it = day.find(key);
  if (it == day.end()) return 0;
  if (const auto n = engine::WholeNumberAs<int>(*it)) return *n;
  throw BadDay{std::string("\"") + key + "\" is not a whole number in int range"};
}

SpecialDay ReadSpecialDay(const engine::Json& j) {
  SpecialDay d;
  // "holiday" and "date" are required, and at() throws without them; the remaining fields fall
  // back to defaults.
  d.holiday = j.at("holiday").get<bool>();
  d.name = j.value("name", std::string());
  d.wage = IntField(j, "wage");
  d.after = j.value("after", false);
  d.date = j.at("date").get<std::string>();
  d.rest = IntField(j, "rest");
  return d;
}

}  // namespace

std::optional<SpecialDayList> SpecialDayList::Read(const std::string& json, std::string& error) {
  try {
    const engine::Json doc = engine::Json::parse(json);
    SpecialDayList list;
    for (const auto& day : doc.at("specialDays")) list.specialDays.push_back(ReadSpecialDay(day));
    return list;
  } catch (const engine::Json::exception& e) {
    error = e.what();
    return std::nullopt;
  } catch (const BadDay& e) {
    error = e.what;
    return std::nullopt;
  }
}

const SpecialDay* SpecialDayList::FindInfo(const engine::LocalTime& dateTime) const {
  char date[32];
  // Must give the same zero-padded form as the calendar, since dates are compared as text: 2024,
  // 2, 4 becomes "2024-02-04".
  std::snprintf(date, sizeof date, "%d-%02d-%02d", dateTime.year, dateTime.month, dateTime.day);
  for (const auto& d : specialDays)
    if (d.date == date) return &d;
  return nullptr;
}

const SpecialDay* SpecialDayList::FindInfo(std::int64_t seconds) const { return FindInfo(AreaAdMgr::GetDateTime(seconds)); }
