#pragma once
/// Plain records (LH_RECORD types) to and from JSON through their declared fields, for data the
/// game keeps itself, such as saves.
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Types.h"

namespace engine {

/// Reads `record` from `j`. Returns every problem as "file: object: field: message" (a wrong
/// value, an unknown field and, when `strict`, a declared field that is missing); the fields that
/// read well keep their new values.
template <class R>
std::vector<std::string> RecordFromJson(R& record, const Json& j, const std::string& file, const std::string& object,
                                        bool strict = true) {
  std::vector<std::string> problems;
  LoadCtx ctx;
  ctx.file = file;
  ctx.object = object;
  ctx.problems = &problems;
  ctx.strict = strict;
  detail::LoadRecord(record, j, ctx);
  return problems;
}

/// The record's declared fields as JSON, in declaration order.
template <class R>
OJson RecordToJson(const R& record) {
  DumpCtx ctx;
  return detail::DumpRecord(record, ctx);
}

}  // namespace engine
