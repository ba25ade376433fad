#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

namespace sonarra {

// Reads plain comma-separated tables by column: no quoting, no trimming, and the first line is a header.
class CSVReader {
 public:
  template <class T>
  using Columns = std::map<int, std::vector<T>>;

  // Nothing when the resource is missing. A row that is too long, or a field that is no T, throws std::runtime_error;
  // a short row leaves its last columns short.
  template <class T>
  static std::optional<Columns<T>> ReadVerticalData(std::string_view filePath) {
    const std::optional<Columns<std::string>> texts = ReadTexts(filePath);
    if (!texts) return std::nullopt;
    Columns<T> columns;
    for (const auto& [index, fields] : *texts) {
      std::vector<T>& values = columns[index];
      for (const std::string& field : fields) values.push_back(GetValue<T>(field));
    }
    return columns;
  }

  template <class T>
  static T GetValue(const std::string& value) {
    T converted{};
    if (!engine::Field(converted).SetText(value)) throw std::runtime_error("Can't convert the CSV field " + value);
    return converted;
  }

  static Columns<std::string> Parse(std::string_view text);

 private:
  static std::optional<Columns<std::string>> ReadTexts(std::string_view filePath);
};

}  // namespace sonarra
