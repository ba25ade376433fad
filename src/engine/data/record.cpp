#include "engine/data/record.h"

#include <algorithm>

#include "engine/data/text.h"

namespace engine {
namespace {

template <class T>
std::optional<Json> ToValue(const std::optional<T>& parsed) {
  if (!parsed) return std::nullopt;
  return Json(*parsed);
}

std::optional<Json> ParseAs(FieldKind kind, std::string_view typed) {
  switch (kind) {
    case FieldKind::Bool:
      return ToValue(text::ParseBool(typed));
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum:
      return ToValue(text::ParseInt64(typed));
    case FieldKind::Float:
    case FieldKind::Double:
      return ToValue(text::ParseDouble(typed));
    case FieldKind::String:
      return Json(typed);
    case FieldKind::Other:
      break;
  }
  return Json::Parse(typed).value_or(Json(typed));
}

}  // namespace

std::vector<Field> Field::Named(std::string_view names, std::initializer_list<Field> fields) {
  std::vector<Field> named(fields);
  for (Field& field : named) {
    const std::size_t comma = std::min(names.find(','), names.size());
    field.m_name = text::Trim(names.substr(0, comma));
    names.remove_prefix(std::min(comma + 1, names.size()));
  }
  return named;
}

bool Field::SetText(std::string_view text) const {
  const std::optional<Json> value = ParseAs(Kind(), text);
  return value && Set(*value);
}

namespace codec {

std::vector<Field> FieldsOf(glm::vec2& vector) { return Field::Named("x, y", {vector.x, vector.y}); }

Json EncodeFields(const std::vector<Field>& fields) {
  Json object = Json::Object();
  for (const Field& field : fields) object.Set(field.Name(), field.Get());
  return object;
}

bool DecodeFields(const Json& json, const std::vector<Field>& fields) {
  return json.IsObject() && std::ranges::all_of(fields, [&json](const Field& field) {
           const Json* value = json.Find(field.Name());
           return !value || field.Set(*value);
         });
}

}  // namespace codec
}  // namespace engine
