#pragma once
/// The game's enumerations. Content, dumps and the player see the value names, and some rules
/// compare them as text (a worker group named "空闲"), so the names below are part of the game's
/// vocabulary and must not change. All are stored as 32-bit integers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Types.h"

/// Kind of level: a lane battle or a settlement level.
enum class GameMode : std::int32_t { Vorn普通 = 0, Sim模拟 = 1 };
LH_ENUM_NAMES(GameMode, {"Vorn普通", GameMode::Vorn普通}, {"Sim模拟", GameMode::Sim模拟})

/// What kind of body a character has.
enum class RoleSpecialType : std::int32_t { 飞行 = 0, 地面 = 1, 隐身 = 2, 平台 = 3 };
LH_ENUM_NAMES(RoleSpecialType, {"飞行", RoleSpecialType::飞行}, {"地面", RoleSpecialType::地面},
              {"隐身", RoleSpecialType::隐身}, {"平台", RoleSpecialType::平台})

/// How a skill searches for its targets.
enum class SkillAimDisType : std::int32_t { 无视目标 = 0, 跨行 = 1, is360 = 2, 飞行 = 3, 地面 = 4, 平台 = 5, 指定方向 = 6 };
LH_ENUM_NAMES(SkillAimDisType, {"无视目标", SkillAimDisType::无视目标}, {"跨行", SkillAimDisType::跨行},
              {"is360", SkillAimDisType::is360}, {"飞行", SkillAimDisType::飞行}, {"地面", SkillAimDisType::地面},
              {"平台", SkillAimDisType::平台}, {"指定方向", SkillAimDisType::指定方向})

/// Ground of a lane cell: grass, water pool, bare soil.
enum class GridType : std::int32_t { 草地 = 0, 水池 = 1, 土地 = 2 };
LH_ENUM_NAMES(GridType, {"草地", GridType::草地}, {"水池", GridType::水池}, {"土地", GridType::土地})

enum class DamageType : std::int32_t { 近战 = 0, 远程 = 1 };
LH_ENUM_NAMES(DamageType, {"近战", DamageType::近战}, {"远程", DamageType::远程})

/// Status effects: freeze, butter (stuck), charm.
enum class RoleStatusType : std::int32_t { 冰冻 = 0, 黄油 = 1, 魅惑 = 2 };
LH_ENUM_NAMES(RoleStatusType, {"冰冻", RoleStatusType::冰冻}, {"黄油", RoleStatusType::黄油},
              {"魅惑", RoleStatusType::魅惑})

/// Equipment slot on a unit's body.
enum class RoleWeaponBodyEnum : std::int32_t { hat = 0, hand1 = 1, hand2 = 2, body = 3, leg = 4 };
LH_ENUM_NAMES(RoleWeaponBodyEnum, {"hat", RoleWeaponBodyEnum::hat}, {"hand1", RoleWeaponBodyEnum::hand1},
              {"hand2", RoleWeaponBodyEnum::hand2}, {"body", RoleWeaponBodyEnum::body},
              {"leg", RoleWeaponBodyEnum::leg})

/// Armour, melee weapon, ranged weapon.
enum class WeaponType : std::int32_t { 防具 = 0, 近战 = 1, 远程 = 2 };
LH_ENUM_NAMES(WeaponType, {"防具", WeaponType::防具}, {"近战", WeaponType::近战}, {"远程", WeaponType::远程})

/// Resource kinds: gold, food, wood, stone, energy.
enum class SimResType : std::int32_t { 黄金 = 0, 食物 = 1, 木头 = 2, 石头 = 3, 能量 = 4 };
LH_ENUM_NAMES(SimResType, {"黄金", SimResType::黄金}, {"食物", SimResType::食物}, {"木头", SimResType::木头},
              {"石头", SimResType::石头}, {"能量", SimResType::能量})

/// Building kinds; the names are shown to the player.
enum class SimBuildType : std::int32_t { 主城 = 0, 金矿 = 1, 浆果丛 = 2, 树木 = 3, 住房 = 4, 牧场 = 5 };
LH_ENUM_NAMES(SimBuildType, {"主城", SimBuildType::主城}, {"金矿", SimBuildType::金矿},
              {"浆果丛", SimBuildType::浆果丛}, {"树木", SimBuildType::树木}, {"住房", SimBuildType::住房},
              {"牧场", SimBuildType::牧场})

/// Worker job groups; the names are shown to the player and "空闲" is compared as text.
enum class SimRoleType : std::int32_t { 空闲 = 0, 金矿工 = 1, 农夫 = 2, 伐木工 = 3 };
LH_ENUM_NAMES(SimRoleType, {"空闲", SimRoleType::空闲}, {"金矿工", SimRoleType::金矿工},
              {"农夫", SimRoleType::农夫}, {"伐木工", SimRoleType::伐木工})

/// Kinds of work: mining, food gathering, logging, energy.
enum class SimWorkType : std::int32_t { 挖矿 = 0, 食物 = 1, 伐木 = 2, 能量 = 3 };
LH_ENUM_NAMES(SimWorkType, {"挖矿", SimWorkType::挖矿}, {"食物", SimWorkType::食物}, {"伐木", SimWorkType::伐木},
              {"能量", SimWorkType::能量})

/// What a pasture animal is doing: resting, moving, going to a mate, mating.
enum class AnimalStatus : std::int32_t { 休息 = 0, 移动 = 1, 前往交配 = 2, 交配 = 3 };
LH_ENUM_NAMES(AnimalStatus, {"休息", AnimalStatus::休息}, {"移动", AnimalStatus::移动},
              {"前往交配", AnimalStatus::前往交配}, {"交配", AnimalStatus::交配})

/// Kind of animal. No kinds are named: content carries it as a plain integer and no rule reads it.
enum class AnimalType : std::int32_t {};

/// The value name of an enumeration, as the player sees it ("" for a value without a name).
template <class E>
  requires engine::detail::HasEnumNames<E>
std::string EnumName(E v) {
  for (auto& [n, e] : lhEnumNames(static_cast<E*>(nullptr)))
    if (e == v) return n;
  return {};
}
