#pragma once

#include <functional>

#include "engine/ui/box.h"

namespace sonarra {

class KX_UISongList;
class KX_UISongListItem;
class SongCell;
class SongListView;
class UIHomeSongList;
class UISongItemNew;
class UISongItemNewList;

// The song lists and their cells. A card is as wide as its box, which should be 880 or more: margins are the caller's.
struct SongLayout {
  // For a cell that stands alone; it includes a little air above and below the card.
  static constexpr float kCellHeight = 240;

  static KX_UISongList& List(ui::Box box);
  static UISongItemNewList& AlbumList(ui::Box box);
  // With the category buttons across its top, and its own margins.
  static UIHomeSongList& HomeList(ui::Box box);

  static KX_UISongListItem& Cell(ui::Box box);
  // Without the buttons that play and unlock.
  static KX_UISongListItem& Showcase(ui::Box box);
  // Only a small cover and the name, on one line as high as the box.
  static KX_UISongListItem& Line(ui::Box box);
  // `onPlay` stands in for the cell's own play, for a screen that has something to let go of first.
  static UISongItemNew& BattleCell(ui::Box box, std::function<void()> onPlay);

 private:
  static void DailyCell(engine::Node& root);
  static void Scroller(ui::Box box, SongListView& list);
  static void Categories(ui::Box box, UIHomeSongList& list);
  // Gives the box of the lines beside the cover.
  static ui::Box Details(ui::Box row, SongCell& cell, float trailing);
  static void Cover(ui::Box box, SongCell& cell);
  static void Marks(ui::Box box, SongCell& cell);
  static ui::Button& PlayButton(ui::Box actions);
  static void Row(ui::Box row, KX_UISongListItem& cell, bool withActions);
};

}  // namespace sonarra
