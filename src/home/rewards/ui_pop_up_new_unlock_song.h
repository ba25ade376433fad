/*
 * Shows a won song with buttons to close it or to play it. Show is the entry point and calls
 * SetUp, which must come before either button is used.
 */
#pragma once

#include <functional>

#include "core/catalogue/song_data_model.h"
#include "core/popups/ui_pop_up.h"

namespace sonarra {

class KX_UISongListItem;
class TextOutLine;

// Announces a song that the player has won.
class UIPopUpNewUnlockSong : public UIPopUp {
 public:
  static void Show(const SongRef& songData, std::function<void()> onClose);

  void SetUp(const SongRef& songData, std::function<void()> action);
  void OnBtnClose();
  void OnBtnPlay();

 private:
  friend struct RewardLayout;

  TextOutLine* _nameSong = nullptr;
  KX_UISongListItem* _songItem = nullptr;
  SongRef _songData;
  // Empty once closing has run it.
  std::function<void()> _action;
};

}  // namespace sonarra
