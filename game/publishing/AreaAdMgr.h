#pragma once
/// The region and holiday gate the host integration asks before showing advertisements: is the
/// device in a restricted city (one geolocation request per process), is it free time (evening,
/// night, weekend), is today a working day by the embedded calendar. Times are read from the
/// engine's local clock, in the device's time zone.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/HttpClient.h"
#include "engine/LocalClock.h"
#include "engine/Routine.h"
#include "game/publishing/HolidayDays.h"

class AreaAdMgr : public engine::Component {
  LH_COMPONENT(AreaAdMgr)
 public:
  /// The one in the loaded scenes, else a new object "AreaAdMgr" that survives scene loads.
  static AreaAdMgr* Ins();

  bool 是禁区 = false;            ///< the geolocation answer named a restricted city
  bool 禁区判断 = false;          ///< the geolocation request has been started
  bool gotSpecialDayInfo = false;  ///< the calendar has been parsed

  static inline std::optional<SpecialDayList> specialDayList;
  /// The embedded calendar (2024).
  static const std::string holidayMsg;

  /// The geolocation endpoint, "https://host[:port]" with no path: a setting of the host
  /// integration (the host's setting "geoEndpoint" when this is empty); with neither, no request
  /// is made. The path is always "/getIp".
  static inline std::string endpoint;
  /// Rules of the geolocation request: a small answer, and plain http only to this machine
  /// when a test allows it.
  static inline engine::HttpOptions requestOptions{4096, false, 30000};
  /// Checks and sets `endpoint`; returns a message naming the fault, or "" when it was taken.
  static std::string SetEndpoint(const std::string& url);

  void Awake() override;
  /// On its first frame the gate asks its questions: CreateInstance().
  void Start() override;

  /// RequestAdress(), then RequestSpecialDay().
  void CreateInstance();
  /// Starts the geolocation request unless one was started already.
  void RequestAdress();
  /// Parses the calendar unless it was parsed already.
  void RequestSpecialDay();

  /// Seconds since 1970-01-01 08:00:00 on the local clock (Unix time on a UTC+8 device).
  static std::int64_t bjNow();
  /// The same count for a local date and time.
  static std::int64_t GetTimeStamp(const engine::LocalTime& dateTime);
  /// The Unix epoch on the local clock, plus `seconds`.
  static engine::LocalTime GetDateTime(std::int64_t seconds);
  /// The same for a decimal text of seconds (at most 11 digits); nullopt for any other text.
  static std::optional<engine::LocalTime> GetDateTime(const std::string& seconds);
  /// Before 7:00 or from 20:00 on.
  static bool IsFreeTime(const engine::LocalTime& dateTime);
  static bool IsFreeTime(std::int64_t seconds) { return IsFreeTime(GetDateTime(seconds)); }
  /// Saturday or Sunday.
  static bool IsWeekendIn(const engine::LocalTime& dateTime);
  static bool IsWeekendIn(std::int64_t seconds) { return IsWeekendIn(GetDateTime(seconds)); }
  /// Free time or weekend now; false while the clock reads 0.
  static bool InFreeTime();
  /// Weekend now; false while the clock reads 0.
  static bool IsWeekend();
  /// Today by the calendar: a listed day is a working day outside free hours unless it is a day
  /// off; an unlisted day (or any day before the calendar is parsed) is one outside free time.
  /// True while the clock reads 0.
  bool IsWorkDay() const;
  static void ELog(const std::string&, const void*) {}

  /// `data.city` of a geolocation answer; nullopt when the body is not JSON or has none.
  static std::optional<std::string> CityInAnswer(const std::string& body);
  /// The days of a calendar text: every match of {"holiday"[^}]*},? in order, read as a list;
  /// nullopt with `error` set when they do not read as one.
  static std::optional<SpecialDayList> ParseCalendar(const std::string& text, std::string& error);
  /// One of the three restricted cities, exactly.
  static bool IsRestrictedCity(const std::string& city);

  static void Fields(engine::FieldList<AreaAdMgr>& f);
  static void Methods(engine::MethodList<AreaAdMgr>& m);

 private:
  engine::Routine GeoRequest();
  void ReadGeoAnswer(const engine::HttpResult& r);
  static inline engine::Ref<AreaAdMgr> registered_;
};
