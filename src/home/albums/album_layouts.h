/*
 * Declares the functions that build the two album popups and the album pieces of the search board;
 * the list components name this struct a friend, which opens their private widget pointers to it.
 */
#pragma once

#include "engine/fwd.h"

namespace sonarra {

class UIBoardSearch;
class UISongAlbumItem;
class UISongAlbumListTag;
class UISongAlbumSearchListHorizontal;

struct AlbumLayout {
  // The two popups.
  static void Poster(engine::Node& root);
  static void Detail(engine::Node& root);

  // Pieces of the search board.
  static UISongAlbumSearchListHorizontal& Strip(ui::ScrollView& page, UIBoardSearch& board);
  static UISongAlbumListTag& AllAlbums(ui::Box panel, UIBoardSearch& board);

  static constexpr float kOfferHeight = 148;
  struct OfferParts {
    engine::Node* root;
    ui::Button* button;
    ui::Text* progress;
  };
  static OfferParts Offer(ui::Box box);

 private:
  static UISongAlbumItem& Tile(ui::Box box);
  static void Group(engine::Node& root);
};

}  // namespace sonarra
