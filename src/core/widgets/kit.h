#pragma once

#include <string_view>

#include "core/widgets/style.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// The styled widgets that every screen is built from. Each one turns the box it is given into that widget:
//   kit::Button(card.Child("Play").Right(220, 24).CenterY(100), kit::Tone::Go, "Play").OnClick(cell, &Cell::OnPlay);
// An icon is a name from content/art/icons.txt. Buttons make no sound: their handlers do.
namespace sonarra::kit {

// A scene's canvas, with the ground on it.
ui::Box Stage(engine::Node& scene);
// The opaque night stage; touches stop at it.
ui::Box Ground(ui::Box box);
// A child of a full-screen box that keeps clear of the notch.
ui::Box SafeArea(ui::Box screen);

ui::Text& Label(ui::Box box, std::string_view text, const ui::TextStyle& style = style::kBody);
// Keeps the picture's shape.
ui::Image& Picture(ui::Box box, engine::Sprite sprite = {});
ui::Image& Picture(ui::Box box, std::string_view path);
engine::Sprite IconSprite(std::string_view icon);
ui::Image& Icon(ui::Box box, std::string_view icon, engine::Color color = style::kText);

ui::Image& Panel(ui::Box box, engine::Gradient paint, float radius = style::kCardRadius);
// A disc, when the box is square.
ui::Image& Pill(ui::Box box, engine::Gradient paint);
ui::Image& Edge(ui::Box box, engine::Gradient paint, float radius = style::kCardRadius,
                float width = style::kEdgeWidth);
// A soft light that fades to nothing at the edge of the (square) box.
ui::Image& Glow(ui::Box box, engine::Color color);

enum class CardKind { Plain, Featured, Gold };
ui::Box Card(ui::Box box, CardKind kind = CardKind::Plain);

enum class Tone { Go, Ad, Gold, Featured, Quiet };
// A pill whose caption and icon are sized by its height. Either may be empty.
ui::Button& Button(ui::Box box, Tone tone, std::string_view caption, std::string_view icon = {});
// The same with a picture in its own colours, such as the coin of a price.
ui::Button& Button(ui::Box box, Tone tone, std::string_view caption, engine::Sprite picture);
// The box's name is what a test taps it by.
ui::Button& RoundButton(ui::Box box, std::string_view icon, Tone tone = Tone::Quiet);
// A caption with nothing behind it, for the choice that shouldn't draw the eye.
ui::Button& TextButton(ui::Box box, std::string_view caption);
ui::Text& CaptionOf(const ui::Button& button);
ui::Image& IconOf(const ui::Button& button);
void SetTone(ui::Button& button, Tone tone);

// A small tinted tag, such as a difficulty.
ui::Text& Chip(ui::Box box, std::string_view text, engine::Color color);
// A picture and a number on a dark pill.
ui::Text& Counter(ui::Box box, std::string_view picture);
// A pink mark for something new; without a text, a dot.
ui::Text& Badge(ui::Box box, std::string_view text = {});
// Gives the fill, which starts empty.
ui::Image& ProgressBar(ui::Box box, engine::Gradient paint = style::kProgress);
// A round one, which fills clockwise and starts full.
ui::Image& Ring(ui::Box box, engine::Color color, float width = 12);
ui::Box Spinner(ui::Box box, engine::Color color = style::kCyan);
// Says why a list is empty.
ui::Text& EmptyNote(ui::Box box, std::string_view icon, std::string_view text);

struct TabParts {
  ui::Button* button = nullptr;
  engine::Node* on = nullptr;
  engine::Node* off = nullptr;
  ui::Text* caption = nullptr;

  void Select(bool selected) const;
};
// Starts unselected.
TabParts Tab(ui::Box box, std::string_view caption);

struct PortraitParts {
  ui::Image* avatar = nullptr;
  ui::Image* frame = nullptr;
};
PortraitParts Portrait(ui::Box box);

struct RowParts {
  ui::Image* picture = nullptr;
  ui::Text* title = nullptr;
  ui::Text* subtitle = nullptr;
};
// A card of fixed height with a square picture and two lines, leaving `trailing` free on the right.
RowParts ListRow(ui::Box box, float trailing = 0);

struct HeaderParts {
  ui::Text* title = nullptr;
  ui::Button* back = nullptr;
};
// A title across the top of `screen`, with a back button if it is to have one.
HeaderParts Header(ui::Box screen, std::string_view title, bool withBack);

struct DialogParts {
  ui::Box card;
  ui::Box body;  // below the title, inside the margins
  ui::Text* title;
  ui::Button* close;  // null without one
};
// Makes `root` fill its parent and take every touch, and centres a card on it.
DialogParts Dialog(ui::Box root, std::string_view title, engine::Vec2 size, bool withClose = true);

// Give its Content() a Row, Column or Grid that fits its children.
ui::ScrollView& Scroll(ui::Box box, ui::Direction direction);
ui::RecyclingList& List(ui::Box box, ui::Direction direction = ui::Direction::Vertical);
ui::InputField& Field(ui::Box box, std::string_view placeholder, std::string_view icon = {});
ui::Toggle& Switch(ui::Box box);

// Motion that plays each time the box is shown.
void PopIn(ui::Box box, float delay = 0);
void Pulse(ui::Box box, float scale = 1.05f, float period = 1.2f);

}  // namespace sonarra::kit
