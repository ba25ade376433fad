#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/text.h"

namespace sonarra {

// An enumeration's values with their names, for reading it from text.
template <class T>
using EnumNames = std::vector<std::pair<std::string_view, T>>;

struct MainGameUtils {
  // A stored moment. An empty text is the earliest moment; any other that is no date throws std::invalid_argument.
  static engine::DateTime ReverseStringToDateTime(std::string_view dateString);
  // "12-25-2024". Anything else is the earliest moment.
  static engine::DateTime TryParseDateTime(std::string_view dateString);

  static float deviceRatio();
  static bool isTablet();
  // How much taller a phone, or how much wider a tablet, is than 9:16.
  static float deviceHeightMultiplier();
  static float deviceWidthMultiplier();

  // The record's field of exactly that name and type, or T's default.
  template <class T, engine::Record R>
  static T GetStringParameterEqualTo(R record, std::string_view paramName) {
    const auto field = engine::FindField(record, paramName);
    if (!field || field->Kind() != engine::codec::KindOf<T>()) return T{};
    return engine::FromJsonValue<T>(field->Get()).value_or(T{});
  }

  // By name in any case, or by number. A number that is no defined value still lands in `result`.
  template <class T>
  static bool TryParseEnum(std::string_view value, const EnumNames<T>& names, T& result) {
    const std::optional<int> number = engine::text::ParseInt(value);
    if (number) result = static_cast<T>(*number);
    for (const auto& [name, defined] : names) {
      if (number ? defined != result : !engine::text::EqualsIgnoreCase(engine::text::Trim(value), name)) continue;
      result = defined;
      return true;
    }
    return false;
  }
};

}  // namespace sonarra
