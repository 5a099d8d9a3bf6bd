/*
 * Parses a JSON calendar of special days and looks days up by calendar date. Reading either yields
 * the whole list or fails with an error text; a lookup turns its time into a date string and scans
 * the list.
 */
#include "game/publishing/SpecialDayList.h"

#include <cstdio>

#include "engine/Json.h"
#include "game/publishing/AreaAdMgr.h"

namespace {

SpecialDay ReadSpecialDay(const engine::Json& j) {
  SpecialDay d;
  // Only "holiday" and "date" are required: at() throws when they are absent, while value() falls
  // back to a default.
  d.holiday = j.at("holiday").get<bool>();
  d.name = j.value("name", std::string());
  d.wage = j.value("wage", 0);
  d.after = j.value("after", false);
  d.date = j.at("date").get<std::string>();
  d.rest = j.value("rest", 0);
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
  }
}

const SpecialDay* SpecialDayList::FindInfo(const engine::LocalTime& dateTime) const {
  char date[32];
  // Dates are matched as text, so 5 March 2024 finds "2024-03-05" but not "2024-3-5". The first
  // match wins, and the pointer returned stays valid only while specialDays is unchanged.
  std::snprintf(date, sizeof date, "%d-%02d-%02d", dateTime.year, dateTime.month, dateTime.day);
  for (const auto& d : specialDays)
    if (d.date == date) return &d;
  return nullptr;
}

const SpecialDay* SpecialDayList::FindInfo(std::int64_t seconds) const { return FindInfo(AreaAdMgr::GetDateTime(seconds)); }
