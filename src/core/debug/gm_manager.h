#pragma once

#include <string_view>
#include <vector>

#include "core/popups/ui_pop_up.h"
#include "engine/data/record.h"

namespace sonarra {

struct RemoteConfigDataModel;
struct ZBDebugDataModel;

// The testers' editor of the debug switches and the remote configuration. Every edit acts at once. The switches are
// saved on closing; the remote values last until the record is replaced.
class GMManager : public UIPopUp {
 public:
  void UpdateView() override;
  void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false) override;

 private:
  friend struct DebugLayout;

  void AddSection(std::string_view title, const std::vector<engine::Field>& fields);
  engine::Node& AddRow(const engine::Template& source, std::string_view caption);
  void AddSwitch(const engine::Field& field);
  void AddInput(const engine::Field& field);

  engine::Node* m_contentParent = nullptr;
  // Each row's caption is its first child.
  engine::Template m_lable;
  engine::Template m_inputField;
  engine::Template m_toggle;
  ZBDebugDataModel* m_gameConfigData = nullptr;
  RemoteConfigDataModel* m_remoteConfigData = nullptr;
};

// Opens the editor, and hides itself outside debug mode.
class UIButtonGMTool : public engine::Component {
 public:
  void OnButtonGMTool();

 protected:
  void OnEnable() override;

 private:
  friend struct DebugLayout;

  engine::Template m_prefabGMTool;
};

}  // namespace sonarra
