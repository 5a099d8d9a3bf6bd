/*
 * Works out whether the city named by a geolocation service is restricted, and whether the current
 * local time is free time or a working day. Start asks once: RequestAdress runs GeoRequest as a
 * coroutine whose answer ends in 是禁区, and RequestSpecialDay parses the embedded calendar into
 * specialDayList. IsWorkDay reads that list; until it is parsed, only the hour and the weekday
 * decide. Awake keeps a single instance, while the endpoint and the parsed calendar are static and
 * do not depend on it.
 */
#include "game/publishing/AreaAdMgr.h"

#include <array>
#include <regex>
#include <string_view>

#include "engine/Host.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace {

// Compared as whole strings, so the service has to send the suffix too: "深圳市" matches, "深圳" does
// not.
constexpr std::array<const char*, 3> kRestrictedCities = {"深圳市", "成都市", "南京市"};
// 1970-01-01 08:00:00, the zero of the gate's clock.
const std::int64_t kClockZero = engine::LocalClock::WallSeconds({1970, 1, 1, 8, 0, 0});

}  // namespace

AreaAdMgr* AreaAdMgr::Ins() {
  if (registered_) return registered_.get();
  auto& world = engine::World::Current();
  if (auto* found = world.FindObjectOfType<AreaAdMgr>()) return found;
  return world.CreateObject("AreaAdMgr")->AddComponent<AreaAdMgr>();  // it survives scene loads from Awake
}

std::string AreaAdMgr::SetEndpoint(const std::string& url) {
  // Scheme and authority only: the request's path is ours, never the setting's.
  static const std::regex shape(R"(^https?://[A-Za-z0-9.\-]+(:[0-9]{1,5})?$|^https?://\[::1\](:[0-9]{1,5})?$)");
  // A refused url leaves the previous endpoint in place. Even a trailing slash is refused, because
  // GeoRequest appends "/getIp" directly.
  if (!std::regex_match(url, shape)) return "geolocation endpoint: " + url + ": not http(s)://host[:port] without a path";
  endpoint = url;
  return "";
}

void AreaAdMgr::Awake() {
  // One per process: a scene that carries the gate again brings a copy, which leaves.
  if (registered_ && registered_.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  registered_ = this;
  if (!gameObject().transform().parent()) engine::World::Current().DontDestroyOnLoad(&gameObject());
}

void AreaAdMgr::Start() {
  // A copy that Awake has sent away must not start a second request.
  if (registered_.get() == this) CreateInstance();
}

void AreaAdMgr::CreateInstance() {
  RequestAdress();
  RequestSpecialDay();
}

void AreaAdMgr::RequestAdress() {
  if (!禁区判断) StartCoroutine(GeoRequest());
  // Records that a request was started, not that it succeeded, so a failed one is not tried again.
  禁区判断 = true;
}

engine::Routine AreaAdMgr::GeoRequest() {
  // On a phone the host integration names the endpoint.
  if (endpoint.empty()) {
    // The host's setting passes the same check as any other url. A refused one leaves the endpoint
    // empty, so both its fault and the message below are logged.
    const std::string fromHost = engine::HostBridge::Setting("geoEndpoint");
    if (std::string error = fromHost.empty() ? "" : SetEndpoint(fromHost); !error.empty()) engine::Log::Write(error);
  }
  if (endpoint.empty()) {
    engine::Log::Write("Failed to get city address: no geolocation endpoint is set");
    co_return;
  }
  // The request is polled once per frame, so the game keeps running while the answer is on its
  // way.
  auto request = engine::HttpClient::Get(endpoint + "/getIp", {}, requestOptions);
  while (!request->done()) co_await engine::NextFrame{};
  ReadGeoAnswer(request->result());
}

std::optional<std::string> AreaAdMgr::CityInAnswer(const std::string& body) {
  // With exceptions switched off, a malformed body gives a discarded value, which then fails the
  // is_object test instead of throwing.
  const engine::Json answer = engine::Json::parse(body, nullptr, false);
  if (!answer.is_object()) return std::nullopt;
  const auto data = answer.find("data");
  if (data == answer.end() || !data->is_object()) return std::nullopt;
  const auto city = data->find("city");
  if (city == data->end() || !city->is_string()) return std::nullopt;
  return city->get<std::string>();
}

bool AreaAdMgr::IsRestrictedCity(const std::string& city) {
  for (const char* restricted : kRestrictedCities)
    if (city == restricted) return true;
  return false;
}

// After a failed request or an answer without a city, 是禁区 keeps its earlier value, false by
// default. A body of {"data":{"city":"成都市"}} sets it to true.
void AreaAdMgr::ReadGeoAnswer(const engine::HttpResult& r) {
  if (!r.ok()) {
    engine::Log::Write("Failed to get city address: " + r.error);
    return;
  }
  const std::optional<std::string> city = CityInAnswer(r.body);
  if (!city) {
    engine::Log::Write("Failed to get city address: the answer has no data.city");
    return;
  }
  engine::Log::Write(*city);
  是禁区 = IsRestrictedCity(*city);
}

void AreaAdMgr::RequestSpecialDay() {
  if (gotSpecialDayInfo) return;
  std::string error;
  specialDayList = ParseCalendar(holidayMsg, error);
  if (!specialDayList) engine::Log::Write("holiday calendar: " + error);
  // Set even when parsing failed: the text is constant, so a second try would fail the same way.
  // IsWorkDay then treats each day as unlisted.
  gotSpecialDayInfo = true;
}

std::optional<SpecialDayList> AreaAdMgr::ParseCalendar(const std::string& text, std::string& error) {
  // Every match, in order, of the regular expression {"holiday"[^}]*},? — one day object and its
  // trailing comma. Matched by hand: std::regex recurses once per character of [^}]*.
  static constexpr std::string_view kStart = R"({"holiday")";
  std::string days;
  for (std::size_t at = text.find(kStart); at != std::string::npos; at = text.find(kStart, at)) {
    const std::size_t close = text.find('}', at + kStart.size());
    if (close == std::string::npos) break;
    // Takes the comma along when there is one, so the copied days join into a valid array. The
    // last day of the calendar is followed by "}" and adds no comma, which JSON would not allow
    // before "]".
    const std::size_t end = close + 1 < text.size() && text[close + 1] == ',' ? close + 2 : close + 1;
    days.append(text, at, end - at);
    at = end;
  }
  // A text without a match reads as an empty list, not as an error.
  return SpecialDayList::Read("{\"specialDays\":[" + days + "]}", error);
}

std::int64_t AreaAdMgr::bjNow() {
  return engine::LocalClock::WallSeconds(engine::LocalClock::ToLocal(engine::LocalClock::NowUnix())) - kClockZero;
}

std::int64_t AreaAdMgr::GetTimeStamp(const engine::LocalTime& dateTime) {
  // Counts from kClockZero: 1970-01-02 08:00:00 gives 86400.
  return engine::LocalClock::WallSeconds(dateTime) - kClockZero;
}

engine::LocalTime AreaAdMgr::GetDateTime(std::int64_t seconds) {
  // On a UTC+8 device this is 1970-01-01 08:00:00, the same zero as kClockZero, so there the
  // method undoes GetTimeStamp: 86400 gives 1970-01-02 08:00:00.
  const std::int64_t epoch = engine::LocalClock::WallSeconds(engine::LocalClock::ToLocal(0));
  return engine::LocalClock::FromWallSeconds(epoch + seconds);
}

std::optional<engine::LocalTime> AreaAdMgr::GetDateTime(const std::string& seconds) {
  static const std::regex decimal(R"(^-?[0-9]{1,11}$)");  // within a few thousand years
  // The digit limit also keeps stoll from overflowing. Empty text, spaces and a leading plus sign
  // are refused.
  if (!std::regex_match(seconds, decimal)) return std::nullopt;
  return GetDateTime(std::stoll(seconds));
}

bool AreaAdMgr::IsFreeTime(const engine::LocalTime& dateTime) { return dateTime.hour < 7 || dateTime.hour >= 20; }

// Weekday 0 is Sunday and 6 is Saturday.
bool AreaAdMgr::IsWeekendIn(const engine::LocalTime& dateTime) { return dateTime.weekday == 0 || dateTime.weekday == 6; }

bool AreaAdMgr::InFreeTime() {
  const std::int64_t now = bjNow();
  if (now == 0) return false;
  const engine::LocalTime t = GetDateTime(now);
  return IsFreeTime(t) || IsWeekendIn(t);
}

bool AreaAdMgr::IsWeekend() {
  const std::int64_t now = bjNow();
  return now != 0 && IsWeekendIn(GetDateTime(now));
}

bool AreaAdMgr::IsWorkDay() const {
  const std::int64_t now = bjNow();
  if (now == 0) return true;
  const engine::LocalTime t = GetDateTime(now);
  const SpecialDay* day = gotSpecialDayInfo && specialDayList ? specialDayList->FindInfo(t) : nullptr;
  // A listed day overrides the weekday: Saturday 2024-10-12 at 10:00 is a working day because its
  // holiday is false, while Wednesday 2024-05-01 at 10:00 is not. At 21:00 neither is.
  if (day) return !IsFreeTime(t) && !day->holiday;
  return !InFreeTime();
}

void AreaAdMgr::Fields(engine::FieldList<AreaAdMgr>& f) {
  f("是禁区", &AreaAdMgr::是禁区).Optional();
  f("禁区判断", &AreaAdMgr::禁区判断).Optional();
  f("gotSpecialDayInfo", &AreaAdMgr::gotSpecialDayInfo).Optional();
}

void AreaAdMgr::Methods(engine::MethodList<AreaAdMgr>& m) {
  m("CreateInstance", &AreaAdMgr::CreateInstance);
  m("RequestAdress", &AreaAdMgr::RequestAdress);
  m("RequestSpecialDay", &AreaAdMgr::RequestSpecialDay);
}

LH_REGISTER_COMPONENT(AreaAdMgr);
