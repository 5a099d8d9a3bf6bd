#pragma once
/// The busy settlement the benchmarks time: the pasture level started through the real menus,
/// then filled with many workers at its deposits and many animals in its pasture.
namespace engine {
class ScriptSession;
}

namespace lanehold {

constexpr int kPastureLevel = 21;  ///< the settlement level with a pasture: the busy settlement's stage

/// From the menu into the pasture level, switched to the settlement view; throws
/// std::runtime_error if it does not start.
void StartSettlement(engine::ScriptSession& s);
/// Hires `workers` straw workers (limit and stock raised to allow them), makes the deposits
/// inexhaustible and puts `animals` animals, both kinds in turn, into the first pasture; throws
/// std::runtime_error without the settlement's managers.
void FillSettlement(int workers, int animals);

}  // namespace lanehold
