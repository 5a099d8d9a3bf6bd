#pragma once
/// The stress battle the benchmarks time: the hidden sandbox level (which needs every level
/// choosable), started through the real menus, then filled with many units of both sides.
namespace engine {
class ScriptSession;
}

namespace lanehold {

constexpr int kSandboxLevel = 90;  ///< the hidden level with every character: the stress battle's stage

/// From the menu into the sandbox's battle; throws std::runtime_error if it does not start.
void StartSandbox(engine::ScriptSession& s);
/// `n` enemies entering at the ends of the rows, spread out so that they arrive in overlapping
/// waves, and n/4 characters stacked on the first five columns; throws std::runtime_error
/// without the battle's managers.
void FillStressBattle(int n);

}  // namespace lanehold
