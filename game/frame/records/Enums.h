#pragma once
/// The game's enumerations. Content, dumps and the player see the value names, and some rules
/// compare them as text (a worker group named "空闲"), so the names below are part of the game's
/// vocabulary and must not change. All are stored as 32-bit integers.
#include <cstdint>

#include "engine/Enum.h"

/// Kind of level: a lane battle or a settlement level.
LH_ENUM(GameMode, Vorn普通, Sim模拟)

/// What kind of body a character has.
LH_ENUM(RoleSpecialType, 飞行, 地面, 隐身, 平台)

/// How a skill searches for its targets.
LH_ENUM(SkillAimDisType, 无视目标, 跨行, is360, 飞行, 地面, 平台, 指定方向)

/// Ground of a lane cell: grass, water pool, bare soil.
LH_ENUM(GridType, 草地, 水池, 土地)

LH_ENUM(DamageType, 近战, 远程)

/// Status effects: freeze, butter (stuck), charm.
LH_ENUM(RoleStatusType, 冰冻, 黄油, 魅惑)

/// Equipment slot on a unit's body.
LH_ENUM(RoleWeaponBodyEnum, hat, hand1, hand2, body, leg)

/// Armour, melee weapon, ranged weapon.
LH_ENUM(WeaponType, 防具, 近战, 远程)

/// Resource kinds: gold, food, wood, stone, energy.
LH_ENUM(SimResType, 黄金, 食物, 木头, 石头, 能量)

/// Building kinds; the names are shown to the player.
LH_ENUM(SimBuildType, 主城, 金矿, 浆果丛, 树木, 住房, 牧场)

/// Worker job groups; the names are shown to the player and "空闲" is compared as text.
LH_ENUM(SimRoleType, 空闲, 金矿工, 农夫, 伐木工)

/// Kinds of work: mining, food gathering, logging, energy.
LH_ENUM(SimWorkType, 挖矿, 食物, 伐木, 能量)

/// What a pasture animal is doing: resting, moving, going to a mate, mating.
LH_ENUM(AnimalStatus, 休息, 移动, 前往交配, 交配)

/// Kind of animal. No kinds are named: content carries it as a plain integer and no rule reads it.
enum class AnimalType : std::int32_t {};
