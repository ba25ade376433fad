/*
 * Builds an editor for two records out of their field lists, one row to a field, and writes each
 * accepted edit straight back through that field. UpdateView looks up both records and makes the
 * rows; ClosePopUp writes the first record to its file, so it relies on UpdateView having set the
 * pointer. A separate button component opens the popup from its template.
 */
#include "core/debug/gm_manager.h"

#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/zb_game_config.h"
#include "core/popups/ui_pop_up_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace sonarra {

using engine::Field;
using engine::FieldKind;

namespace {

// Some values are whole JSON documents, which the first keystroke must not cut short.
constexpr int kLongestValue = 1 << 16;

// Keeps the digits, and a minus only while nothing has been kept yet: "a-1-2" becomes "-12". A
// lone "-" stays, so that a negative number can be typed from its start.
std::string KeepWholeNumber(std::string_view text) {
  std::string kept;
  for (const char character : text) {
    if ((character >= '0' && character <= '9') || (character == '-' && kept.empty())) kept += character;
  }
  return kept;
}

}  // namespace

void GMManager::UpdateView() {
  m_gameConfigData = &ZBGameConfig::Instance().DebugConfig;
  m_remoteConfigData = &GameManager::Instance().RemoteConfigData();
  // The old rows go first, since a repeated call would otherwise list the fields twice.
  m_contentParent->DestroyChildren();
  AddSection("Debug Config", m_gameConfigData->Fields());
  AddSection("Remote Config", m_remoteConfigData->Fields());
}

void GMManager::ClosePopUp(bool hasSound, bool closeByButtonBack) {
  UIPopUp::ClosePopUp(hasSound, closeByButtonBack);
  engine::SaveFile::Save(GameDataFilePath::DEBUG_DATA, engine::ToJson(*m_gameConfigData), ZBGameConfig::SaveSetting());
}

void GMManager::AddSection(std::string_view title, const std::vector<Field>& fields) {
  AddRow(m_lable, title);
  for (const Field& field : fields) {
    // A field of a kind not tested here gets no row.
    const FieldKind kind = field.Kind();
    if (kind == FieldKind::Bool) AddSwitch(field);
    if (kind == FieldKind::Int || kind == FieldKind::Float || kind == FieldKind::String) AddInput(field);
  }
}

engine::Node& GMManager::AddRow(const engine::Template& source, std::string_view caption) {
  engine::Node& row = source.Instantiate(*m_contentParent);
  row.Child(0).Get<ui::Text>()->SetText(caption);
  return row;
}

void GMManager::AddSwitch(const Field& field) {
  ui::Toggle& toggle = *AddRow(m_toggle, field.Name()).GetInChildren<ui::Toggle>();
  // A value that can't be read as a bool shows as off, and the field itself stays untouched until
  // the switch is used.
  toggle.SetOnWithoutNotify(field.Get().AsBool().value_or(false));
  toggle.onValueChanged.Connect(*this, [field](bool on) { field.Set(on); });
}

void GMManager::AddInput(const Field& field) {
  ui::InputField& input = *AddRow(m_inputField, field.Name()).GetInChildren<ui::InputField>();
  input.SetCharacterLimit(kLongestValue);
  input.SetTextWithoutNotify(field.GetText());
  // The field is captured by value, as the callback outlives the reference passed in.
  input.onValueChanged.Connect(*this, [field, &input](const std::string& text) {
    // The cleaned text goes back without a notification, which would run this callback again. The
    // field is then set from the input, not from the raw text.
    if (field.Kind() == FieldKind::Int) input.SetTextWithoutNotify(KeepWholeNumber(text));
    // A half-typed number leaves the field as it is.
    field.SetText(input.GetText());
  });
}

void UIButtonGMTool::OnButtonGMTool() {
  UIPopUpManager::Instance()->CreatePopUp(m_prefabGMTool, {.hasBlackBG = false});
}

void UIButtonGMTool::OnEnable() {
  if (!ZBGameConfig::Instance().IsDebugMode) SetActive(false);
}

}  // namespace sonarra
