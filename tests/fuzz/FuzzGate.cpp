// The region and holiday gate's readers of outside text: the geolocation answer, a calendar text
// (the regular expression's matches read as a list, then looked up by date) and a local time as
// `--clock` takes it.
#include "FuzzSupport.h"
#include "game/publishing/AreaAdMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  const std::string text = fuzz::Text(data, size);

  if (auto city = AreaAdMgr::CityInAnswer(text)) AreaAdMgr::IsRestrictedCity(*city);

  std::string error;
  if (auto days = AreaAdMgr::ParseCalendar(text, error)) {
    for (const auto& d : days->specialDays) (void)d.date.size();
    days->FindInfo(engine::LocalTime{2024, 2, 4, 10, 0, 0});
    days->FindInfo(std::int64_t(size) * 86400);
  }

  if (auto t = engine::LocalClock::Parse(text)) {
    const std::int64_t stamp = AreaAdMgr::GetTimeStamp(*t);
    AreaAdMgr::IsFreeTime(stamp);
    AreaAdMgr::IsWeekendIn(AreaAdMgr::GetDateTime(stamp));
  }
  AreaAdMgr::GetDateTime(text);
  return 0;
}
