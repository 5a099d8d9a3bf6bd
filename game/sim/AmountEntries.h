#pragma once
/// The amount entries of the settlement's detail cards: one shown entry per resource type of a
/// list, made from a template the first time a type is met and reused afterwards.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "game/frame/records/SimResConf.h"
#include "game/sim/RoleCardResCostGo.h"

/// Hides every entry, then shows one per type of `amounts` (the amount of its first record of
/// that type), cloning `entryTemplate` under `parent` for a type without an entry: its child
/// "花费数值" is the label, its child "图标" the icon.
void ShowAmountEntries(std::vector<RoleCardResCostGo>& entries, const SimResList& amounts, engine::GameObject* parent,
                       const std::shared_ptr<engine::Template>& entryTemplate);
