/*
 * Checks how the gate tells work days, free hours and weekends apart, and how it reads its
 * calendar, its clock and its endpoint setting. Most tests fix a zone and then a local time, and
 * ask the gate under them. The calendar is parsed on the gate's first frame or by
 * RequestSpecialDay; before that, only weekday and hour count. Zone, clock, endpoint and parsed
 * list are static or process-wide, so what a test changes can reach the next one unless it is put
 * back.
 */
#include "game/publishing/AreaAdMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "engine/World.h"

namespace {

constexpr float kGateFrame = 1.0f / 50;

// Sets TZ for the test and puts the old one back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again.
    tzset();
  }
  ~ZoneScope() {
    // A variable that was unset is removed again rather than left behind as an empty string.
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    // Ends the fixed time as well, so a test that calls FixClock needs a ZoneScope around it.
    engine::LocalClock::Fix(std::nullopt);
  }

 private:
  // No value means that TZ was unset, which differs from set but empty.
  std::optional<std::string> old_;
};

// Reads the text as local time, so the zone must be set first. A failed ASSERT leaves only this
// function: the calling test goes on with the clock as it was.
void FixClock(const char* local) {
  auto t = engine::LocalClock::Parse(local);
  ASSERT_TRUE(t) << local;
  auto instant = engine::LocalClock::FromLocal(*t);
  ASSERT_TRUE(instant) << local;
  engine::LocalClock::Fix(*instant);
}

TEST(AreaAdMgr, CalendarAndHoursDecideTheDay) {
  // In a POSIX zone string the sign is reversed: "CST-8" is eight hours ahead of UTC.
  ZoneScope zone("CST-8");
  engine::World world;
  AreaAdMgr* gate = AreaAdMgr::Ins();
  world.Step(kGateFrame);  // its first frame parses the calendar
  ASSERT_TRUE(gate->gotSpecialDayInfo);
  ASSERT_TRUE(AreaAdMgr::specialDayList);
  EXPECT_EQ(AreaAdMgr::specialDayList->specialDays.size(), 38u);

  struct Case {
    const char* local;
    bool workDay, freeTime, weekend;
    const char* what;
  };
  // Work day and free time are not opposites. IsWorkDay weighs calendar, weekday and hour, while
  // InFreeTime ignores the calendar: a make-up Sunday at 10:00 is both, a holiday on a Tuesday at
  // 10:00 is neither. Working hours run from 7:00 up to, but not including, 20:00.
  const Case cases[] = {
      {"2024-02-04T10:00:00", true, true, true, "make-up Sunday in working hours"},
      {"2024-02-04T21:00:00", false, true, true, "make-up Sunday in the evening"},
      {"2024-10-01T10:00:00", false, false, false, "holiday on a Tuesday"},
      {"2024-03-06T06:59:00", false, true, false, "ordinary Wednesday before 7"},
      {"2024-03-06T07:00:00", true, false, false, "ordinary Wednesday at 7"},
      {"2024-03-06T19:59:59", true, false, false, "ordinary Wednesday before 20"},
      {"2024-03-06T20:00:00", false, true, false, "ordinary Wednesday at 20"},
      {"2024-03-09T10:00:00", false, true, true, "ordinary Saturday"},
      {"2025-01-01T10:00:00", true, false, false, "outside 2024: weekday and hour rules only"},
      {"2023-12-31T10:00:00", false, true, true, "outside 2024 on a Sunday"},
  };
  // The world is not stepped between rows, so the answers must follow the clock at the moment of
  // the call.
  for (const Case& c : cases) {
    FixClock(c.local);
    EXPECT_EQ(gate->IsWorkDay(), c.workDay) << c.what << " (" << c.local << ")";
    EXPECT_EQ(AreaAdMgr::InFreeTime(), c.freeTime) << c.what << " (" << c.local << ")";
    EXPECT_EQ(AreaAdMgr::IsWeekend(), c.weekend) << c.what << " (" << c.local << ")";
  }
}

TEST(AreaAdMgr, BeforeTheCalendarIsParsedEveryDayIsUnlisted) {
  ZoneScope zone("CST-8");
  engine::World world;
  AreaAdMgr* gate = world.CreateObject("AreaAdMgr")->AddComponent<AreaAdMgr>();  // its first frame not yet run
  ASSERT_FALSE(gate->gotSpecialDayInfo);
  FixClock("2024-10-01T10:00:00");
  EXPECT_TRUE(gate->IsWorkDay()) << "a holiday reads as an ordinary Tuesday";
  // Parses within the call: the next answer changes without a frame in between.
  gate->RequestSpecialDay();
  EXPECT_FALSE(gate->IsWorkDay());
}

TEST(AreaAdMgr, ClockCountsFromEightOClockOnTheLocalCalendar) {
  {
    ZoneScope zone("CST-8");
    FixClock("2024-02-04T10:00:00");
    // 10:00 in UTC+8 is 02:00 UTC, so here the value is plain Unix time.
    EXPECT_EQ(AreaAdMgr::bjNow(), 1707012000) << "Unix time on a UTC+8 device";
    const auto t = AreaAdMgr::GetDateTime(AreaAdMgr::bjNow());
    EXPECT_EQ(t.hour, 10);
    EXPECT_EQ(t.weekday, 0);
    // GetTimeStamp undoes GetDateTime, so a time survives the round trip.
    EXPECT_EQ(AreaAdMgr::GetTimeStamp(t), AreaAdMgr::bjNow());
    auto fromText = AreaAdMgr::GetDateTime(std::string("1707012000"));
    ASSERT_TRUE(fromText);
    EXPECT_EQ(fromText->day, 4);
    // Text that is not a number throughout gives no value instead of the part that could be read.
    EXPECT_FALSE(AreaAdMgr::GetDateTime(std::string("12a")));
    EXPECT_FALSE(AreaAdMgr::GetDateTime(std::string("")));
  }
  {
    ZoneScope zone("UTC0");
    FixClock("2024-02-04T10:00:00");
    // 10:00 UTC is 1707040800; less 28800 s that is 1707012000, the same number as in the UTC+8
    // block for the same local reading.
    EXPECT_EQ(AreaAdMgr::bjNow(), 1707040800 - 8 * 3600) << "the local calendar, not the zone, counts";
    FixClock("1970-01-01T08:00:00");
    EXPECT_EQ(AreaAdMgr::bjNow(), 0);
    EXPECT_FALSE(AreaAdMgr::InFreeTime()) << "a clock reading 0 is never free time";
    EXPECT_FALSE(AreaAdMgr::IsWeekend());
    engine::World world;
    EXPECT_TRUE(AreaAdMgr::Ins()->IsWorkDay());
  }
}

TEST(AreaAdMgr, FindInfoMatchesTheZeroPaddedDate) {
  ZoneScope zone("CST-8");
  engine::World world;
  AreaAdMgr::Ins()->RequestSpecialDay();
  const SpecialDayList& list = *AreaAdMgr::specialDayList;
  // Month and day are padded to "2024-02-04" for the look-up, and the hour plays no part.
  const SpecialDay* day = list.FindInfo(engine::LocalTime{2024, 2, 4, 12, 0, 0});
  ASSERT_TRUE(day);
  // Being listed does not mean a day off: a make-up work day is found too, with holiday false.
  EXPECT_FALSE(day->holiday);
  EXPECT_EQ(day->name, "春节前补班");
  EXPECT_EQ(day->rest, 29);
  const SpecialDay* lastOff = list.FindInfo(engine::LocalTime{2024, 10, 12, 0, 0, 0});
  ASSERT_TRUE(lastOff);
  EXPECT_TRUE(lastOff->after);
  EXPECT_EQ(lastOff->rest, 0) << "absent: 0";
  EXPECT_TRUE(list.FindInfo(engine::LocalTime{2024, 9, 16, 0, 0, 0})->holiday);
  EXPECT_EQ(list.FindInfo(engine::LocalTime{2024, 3, 1, 0, 0, 0}), nullptr);
  // The overload for a time stamp must find the same entry as the calendar fields would.
  EXPECT_EQ(list.FindInfo(AreaAdMgr::GetTimeStamp({2024, 1, 1, 9, 0, 0}))->name, "元旦");
}

TEST(AreaAdMgr, EndpointIsSchemeAndHostOnly) {
  // The endpoint is static, so it is kept here and put back at the end.
  const std::string saved = AreaAdMgr::endpoint;
  EXPECT_EQ(AreaAdMgr::SetEndpoint("https://geo.lanehold.example"), "");
  EXPECT_EQ(AreaAdMgr::SetEndpoint("http://127.0.0.1:8080"), "");
  // SetEndpoint returns an empty string on success and a message otherwise. Even a lone slash
  // after the port counts as a path and is refused.
  for (const char* bad : {"https://geo.example/other", "https://geo.example/getIp?x=1", "ftp://geo.example",
                          "https://a b", "geo.example", "https://geo.example:8080/"})
    EXPECT_NE(AreaAdMgr::SetEndpoint(bad), "") << bad;
  EXPECT_EQ(AreaAdMgr::endpoint, "http://127.0.0.1:8080") << "a refused setting changes nothing";
  // Assigned directly, without the check, so the earlier value returns exactly as it was.
  AreaAdMgr::endpoint = saved;
}

}  // namespace

namespace {

TEST(AreaAdMgr, CalendarTextYieldsEachDayObjectOnce) {
  struct Case {
    const char* text;
    std::vector<std::string> dates;  // empty with `reads` false: not a list
    bool reads = true;
  };
  // No match at all still gives a list, an empty one; only matches that cannot be read as a list
  // of days fail. A wage of 3.0 passes because it is a whole number, 2.5 does not.
  const Case cases[] = {
      {R"({"code":0,"holiday":{"01-01":{"holiday":true,"date":"2024-01-01"},"01-02":{"holiday":false,"date":"2024-01-02"}}})",
       {"2024-01-01", "2024-01-02"}},
      {R"({"holiday":true,"date":"2024-01-01"})", {"2024-01-01"}},
      {R"({"holiday":true,"date":"2024-01-01"} {"holiday":true,"date":"2024-01-03"})", {}, false},  // no comma between
      {R"({"holiday":true,"date":"2024-01-01")", {}},  // never closed: no match
      {R"({"name":"x","holiday":true,"date":"2024-01-01"})", {}},  // "holiday" not first: no match
      {"", {}},
      // Numbers the answer may carry but an int cannot: refused as a bad calendar, never cast.
      {R"({"holiday":true,"date":"2024-02-10","rest":7777777777777777777777777777777777777735})", {}, false},
      {R"({"holiday":true,"date":"2024-02-10","wage":2.5})", {}, false},
      {R"({"holiday":true,"date":"2024-02-10","wage":3.0,"rest":2})", {"2024-02-10"}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto list = AreaAdMgr::ParseCalendar(c.text, error);
    ASSERT_EQ(bool(list), c.reads) << c.text << ": " << error;
    // A refused text has no list to look into.
    if (!list) continue;
    std::vector<std::string> dates;
    for (const auto& d : list->specialDays) dates.push_back(d.date);
    EXPECT_EQ(dates, c.dates) << c.text;
  }
}

}  // namespace
