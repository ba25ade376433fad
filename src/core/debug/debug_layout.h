#pragma once

#include "engine/ui/box.h"

namespace sonarra {

class UIButtonGMTool;

struct DebugLayout {
  // The editor has no resource path: only the buttons that open it hold it.
  static engine::Template EditorTemplate() { return {"UI_PopUp_GMTool", Editor}; }
  static void Editor(engine::Node& root);
  static UIButtonGMTool& EditorButton(ui::Box box);
};

}  // namespace sonarra
