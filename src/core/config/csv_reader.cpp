/*
 * Splits a text resource into columns keyed from 0, which the header's templates then convert to
 * the wanted type.
 */
#include "core/config/csv_reader.h"

#include "engine/data/log.h"
#include "engine/data/resources.h"
#include "engine/data/text.h"

namespace sonarra {

namespace text = engine::text;

CSVReader::Columns<std::string> CSVReader::Parse(std::string_view table) {
  // Carriage returns would otherwise stick to the last field of each line.
  const std::vector<std::string> lines = text::Split(text::Replace(table, "\r", ""), '\n');
  const int columnCount = static_cast<int>(text::Split(lines.front(), ',').size());
  Columns<std::string> columns;
  // Made up front, so a table with just a header still has its columns, all empty.
  for (int column = 0; column < columnCount; ++column) columns[column];
  for (std::size_t line = 1; line < lines.size(); ++line) {
    if (lines[line].empty()) continue;
    std::vector<std::string> fields = text::Split(lines[line], ',');
    if (std::ssize(fields) > columnCount) throw std::runtime_error("A CSV row has more fields than its header");
    // After a short row, later values of the missing columns move up, so an index no longer means
    // the same row in each column.
    for (int column = 0; column < std::ssize(fields); ++column) columns[column].push_back(std::move(fields[column]));
  }
  return columns;
}

std::optional<CSVReader::Columns<std::string>> CSVReader::ReadTexts(std::string_view filePath) {
  if (const auto table = engine::Resources::LoadText(filePath)) return Parse(*table);
  engine::Log::Error("CSV file not found at path: " + std::string(filePath));
  return std::nullopt;
}

}  // namespace sonarra
