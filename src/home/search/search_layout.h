/*
 * Splits the building of the search screen in two: SearchLayout makes the board and its panels and
 * calls SearchMenuLayout for the menu page.
 */
#pragma once

#include "engine/fwd.h"
#include "home/search/song_search_type.h"

namespace sonarra {

class UIBoardSearch;
class UISongAlbumSearchListHorizontal;

struct SearchLayout {
  static void Build(engine::Node& root);

 private:
  static void SearchBar(ui::Box bar, UIBoardSearch& board);
  static void NamePanel(ui::Box panel, UIBoardSearch& board);
  static void ResultPanel(ui::Box panel, UIBoardSearch& board);
};

// The scrolling page of shortcuts and rows that the board starts on.
struct SearchMenuLayout {
  // Returns the album strip, as the board fills or hides it later.
  static UISongAlbumSearchListHorizontal& Build(ui::Box menu, UIBoardSearch& board);

 private:
  static void ListTypes(ui::Box row, UIBoardSearch& board);
  static void Difficulties(ui::Box row, UIBoardSearch& board);
  // whyEmpty is the note shown while the list has no songs.
  static void SongRow(ui::ScrollView& page, UIBoardSearch& board, SongSearchType type, std::string_view whyEmpty);
  static void SongCell(engine::Node& root);
  static void Genres(ui::Box section);
};

}  // namespace sonarra
