#pragma once
/// Enumerations whose values have names (content, dumps and the player see the names). One list
/// declares both the enumeration and its names, so a value cannot be added without its name:
///   LH_ENUM(GridType, 草地, 水池, 土地)
///     enum class GridType : std::int32_t { 草地, 水池, 土地 }, each value named as spelled;
///   LH_ENUM_AS(MethodArgType, (None, "none"), (Int, "int"))
///     the same where a name cannot be the identifier (a keyword, another case).
/// Values count from 0 in the order listed. Inside a class use LH_MEMBER_ENUM / LH_MEMBER_ENUM_AS.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One named value of an enumeration.
template <class E>
struct EnumValue {
  const char* name;
  E value;
};

/// An enumeration declared with LH_ENUM (or LH_ENUM_AS, LH_MEMBER_ENUM...).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* p) { lhEnumNames(p); };

/// Every value of a named enumeration with its name, in declaration order.
template <NamedEnum E>
std::span<const EnumValue<E>> EnumValues() {
  return lhEnumNames(static_cast<E*>(nullptr));
}

/// The name of a value ("" for a value outside the list).
template <NamedEnum E>
std::string EnumName(E v) {
  for (const auto& e : EnumValues<E>())
    if (e.value == v) return e.name;
  return {};
}

/// The value of a name; nothing for an unknown name.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& e : EnumValues<E>())
    if (name == e.name) return e.value;
  return std::nullopt;
}

}  // namespace engine

// The preprocessor walks the value list with repeated rescans (enough for 256 values).
#define LH_PP_PARENS ()
#define LH_PP_EXPAND(...) LH_PP_EXPAND3(LH_PP_EXPAND3(LH_PP_EXPAND3(LH_PP_EXPAND3(__VA_ARGS__))))
#define LH_PP_EXPAND3(...) LH_PP_EXPAND2(LH_PP_EXPAND2(LH_PP_EXPAND2(LH_PP_EXPAND2(__VA_ARGS__))))
#define LH_PP_EXPAND2(...) LH_PP_EXPAND1(LH_PP_EXPAND1(LH_PP_EXPAND1(LH_PP_EXPAND1(__VA_ARGS__))))
#define LH_PP_EXPAND1(...) __VA_ARGS__
#define LH_PP_FOR_EACH(m, E, ...) __VA_OPT__(LH_PP_EXPAND(LH_PP_FOR_EACH_STEP(m, E, __VA_ARGS__)))
#define LH_PP_FOR_EACH_STEP(m, E, a, ...) m(E, a) __VA_OPT__(LH_PP_FOR_EACH_AGAIN LH_PP_PARENS(m, E, __VA_ARGS__))
#define LH_PP_FOR_EACH_AGAIN() LH_PP_FOR_EACH_STEP

#define LH_ENUM_ID(E, v) v,
#define LH_ENUM_ENTRY(E, v) ::engine::EnumValue<E>{#v, E::v},
#define LH_ENUM_PAIR_ID(E, p) LH_ENUM_PAIR_ID_ p,
#define LH_ENUM_PAIR_ID_(v, n) v
#define LH_ENUM_PAIR_ENTRY(E, p) LH_ENUM_CALL(LH_ENUM_PAIR_ENTRY_, (E, LH_ENUM_UNWRAP p)),
#define LH_ENUM_UNWRAP(...) __VA_ARGS__
#define LH_ENUM_CALL(m, args) m args
#define LH_ENUM_PAIR_ENTRY_(E, v, n) ::engine::EnumValue<E>{n, E::v}

// `spec` is `inline` at namespace scope and `friend` in a class (found through its enumerations).
#define LH_ENUM_DECLARE(spec, E, ID, ENTRY, ...)                                       \
  enum class E : std::int32_t { LH_PP_FOR_EACH(ID, E, __VA_ARGS__) };                  \
  spec std::span<const ::engine::EnumValue<E>> lhEnumNames(E*) {                        \
    static const ::engine::EnumValue<E> values[] = {LH_PP_FOR_EACH(ENTRY, E, __VA_ARGS__)}; \
    return values;                                                                      \
  }

#define LH_ENUM(E, ...) LH_ENUM_DECLARE(inline, E, LH_ENUM_ID, LH_ENUM_ENTRY, __VA_ARGS__)
#define LH_ENUM_AS(E, ...) LH_ENUM_DECLARE(inline, E, LH_ENUM_PAIR_ID, LH_ENUM_PAIR_ENTRY, __VA_ARGS__)
#define LH_MEMBER_ENUM(E, ...) LH_ENUM_DECLARE(friend, E, LH_ENUM_ID, LH_ENUM_ENTRY, __VA_ARGS__)
#define LH_MEMBER_ENUM_AS(E, ...) LH_ENUM_DECLARE(friend, E, LH_ENUM_PAIR_ID, LH_ENUM_PAIR_ENTRY, __VA_ARGS__)
