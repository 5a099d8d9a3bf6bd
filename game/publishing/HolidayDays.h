#pragma once
/// The holiday calendar once read: days off and make-up working days, looked up by date.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/LocalClock.h"

/// One calendar day. Only `date` and `holiday` are read by the gate.
struct SpecialDay {
  bool holiday = false;  ///< a day off; false for a make-up working day
  std::string name;
  int wage = 0;        ///< pay multiple
  bool after = false;  ///< a make-up day after its holiday rather than before
  std::string date;    ///< "2024-01-01"
  int rest = 0;
};

struct SpecialDayList {
  std::vector<SpecialDay> specialDays;

  /// Reads {"specialDays":[...]}; nullopt with `error` set when the text is not of that shape.
  static std::optional<SpecialDayList> Read(const std::string& json, std::string& error);

  /// The first day whose date is that of `dateTime` ("YYYY-MM-DD"); null when none is.
  const SpecialDay* FindInfo(const engine::LocalTime& dateTime) const;
  /// FindInfo of AreaAdMgr::GetDateTime(seconds).
  const SpecialDay* FindInfo(std::int64_t seconds) const;
};
