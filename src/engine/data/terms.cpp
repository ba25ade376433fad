/*
 * Looks up a term in the current language, then in English, and fills in its parameters. One
 * Translations service holds the current language and the tables, each read from the resources
 * when a term is first sought in it.
 */
#include "engine/data/terms.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/data/resources.h"
#include "engine/data/text.h"
#include "engine/device.h"

namespace engine {
namespace {

constexpr char kEnglish[] = "English";

std::string PathOf(std::string_view language) { return fmt::format("Terms/{}", language); }

class Translations : public Service {
 public:
  Translations() : current(LanguageName(GetDevice().Language())) {
    if (!Resources::Exists(PathOf(current))) current = kEnglish;
  }

  const std::string* Find(const std::string& language, std::string_view term) {
    const auto [table, isNew] = m_tables.try_emplace(language);
    // A missing or malformed resource leaves an empty table, so it is not read again for every
    // term.
    if (isNew) table->second = Resources::LoadRecord<Table>(PathOf(language)).value_or(Table{});
    const auto found = table->second.find(term);
    return found == table->second.end() ? nullptr : &found->second;
  }

  std::string current;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  std::map<std::string, Table> m_tables;
};

Translations& State() { return App::Current().Get<Translations>(); }

// Breaks at blanks; a limit of zero keeps the paragraph whole.
std::vector<std::string> BreakLines(const std::string& paragraph, std::size_t limit) {
  std::vector<std::string> lines;
  for (const std::string& word : text::Split(paragraph, ' ')) {
    // The 1 counts the blank: with a limit of 10, "hello" and "world" would make 11 and go on two
    // lines. A word longer than the limit gets a line to itself, uncut.
    if (lines.empty() || (limit > 0 && text::Length(lines.back()) + 1 + text::Length(word) > limit)) {
      lines.push_back(word);
    } else {
      lines.back().append(" ").append(word);
    }
  }
  return lines;
}

// Lines are broken first, or the end of the text would land on the first line.
std::string InDrawingOrder(const std::string& translation, int maxLineLength) {
  // Text that reordering doesn't change keeps its own lines, whatever the limit.
  if (text::VisualOrder(translation) == translation) return translation;
  std::vector<std::string> lines;
  for (const std::string& paragraph : text::Split(translation, '\n')) {
    for (const std::string& line : BreakLines(paragraph, static_cast<std::size_t>(std::max(0, maxLineLength)))) {
      lines.push_back(text::VisualOrder(line));
    }
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

std::string Terms::Get(std::string_view term, const TermOptions& options) {
  const std::string* found = State().Find(options.language.empty() ? State().current : options.language, term);
  if (!found) found = State().Find(kEnglish, term);
  if (!found) return {};
  std::string translation = *found;
  // Values go in before any line is broken, so that the limit counts them too.
  for (const auto& [name, value] : options.parameters)
    translation = text::Replace(translation, "{[" + name + "]}", value);
  return options.fixForRtl ? InDrawingOrder(translation, options.maxLineLengthForRtl) : translation;
}

std::string Terms::Language() { return State().current; }

// Takes any name: terms of a language without a resource come from English.
void Terms::SetLanguage(std::string_view language) { State().current = language; }

}  // namespace engine
