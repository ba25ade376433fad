#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/box.h"
#include "engine/ui/text.h"

namespace sonarra {

// A marquee: two copies of a text that follow each other through a clipped field.
class TextSlide : public engine::Component {
 public:
  // Hidden until it runs.
  static TextSlide& Build(ui::Box box, const ui::TextStyle& style);

  float space = 100;

  void StartRun(std::string_view text);
  void StopRun();
  const std::string& TextValue() const { return _text1->GetText(); }

 protected:
  void Update() override;

 private:
  ui::Text* _text1 = nullptr;
  ui::Text* _text2 = nullptr;
  float _sizeX = 0;
  engine::Vec2 _targetPos{0, 0};
  bool _isRunning = false;
};

// A label over an outlined copy of itself.
class TextOutLine : public engine::Component {
 public:
  static TextOutLine& Build(ui::Box box, const ui::TextStyle& style, engine::Color outline, float width);

  const std::string& text() const { return _textRoot->GetText(); }
  void SetText(std::string_view text);

 private:
  ui::Text* _textRoot = nullptr;
  ui::Text* _textOutline = nullptr;
};

// Gives a label an outline when it starts.
class OutlineText : public engine::Component {
 public:
  // The width runs from 0 to 1, which is half the font size.
  OutlineText(ui::Text& text, engine::Color outlineColor, float outlineWidth = 0.2f)
      : _text(text), _outlineColor(outlineColor), _outlineWidth(outlineWidth) {}

  void UpdateOutLine() { _text.SetOutline(_outlineColor, _outlineWidth * _text.Style().size / 2); }

 protected:
  void Start() override { UpdateOutLine(); }

 private:
  ui::Text& _text;
  engine::Color _outlineColor;
  float _outlineWidth;
};

// An outline colour shows only on a label that has an outline.
class UITextView : public engine::Component {
 public:
  explicit UITextView(ui::Text& text) : m_txt(text) {}

  void Setup(std::string_view text, engine::Color textColor, engine::Color outlineColor);
  void SetText(std::string_view text) { m_txt.SetText(text); }
  void SetTextColor(engine::Color color) { m_txt.SetColor(color); }
  void SetOutlineColor(engine::Color color) { m_txt.SetOutlineColor(color); }

 private:
  ui::Text& m_txt;
};

// A button with a background, a caption and a marker for being the active one.
class UIButtonView : public engine::Component {
 public:
  UIButtonView(ui::Button& button, ui::Image& background, engine::Node& statusActive, UITextView& textView)
      : m_btn(button), m_background(background), m_objStatusActive(statusActive), m_txtView(textView) {}

  // Only this form replaces the button's listeners; the others add to them.
  void Setup(std::function<void()> onClick);
  void Setup(std::function<void()> onClick, std::string_view caption);
  void Setup(std::function<void()> onClick, engine::Sprite background, std::string_view caption,
             engine::Color textColor, engine::Color outlineColor);
  void ChangeState(engine::Sprite background);
  void ChangeState(engine::Sprite background, engine::Color textColor, engine::Color outlineColor);
  void ChangeStateActive(bool active, engine::Color textColor, engine::Color outlineColor);

 private:
  void TintCaption(engine::Color textColor, engine::Color outlineColor);

  ui::Button& m_btn;
  ui::Image& m_background;
  engine::Node& m_objStatusActive;
  UITextView& m_txtView;
};

}  // namespace sonarra
