/*
 * Announces a won song and waits for a button. Show creates the pop-up and at once fills it
 * through SetUp, so both buttons have their song and callback. Closing runs the callback, while
 * playing goes straight to GameManager.
 */
#include "home/rewards/ui_pop_up_new_unlock_song.h"

#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "core/widgets/text_widgets.h"
#include "gameplay/sound/sound_manager.h"
#include "home/songs/kx_ui_song_list_item.h"

namespace sonarra {

void UIPopUpNewUnlockSong::Show(const SongRef& songData, std::function<void()> onClose) {
  UIPopUpManager::Instance()
      ->CreatePopUp<UIPopUpNewUnlockSong>(GameDataFilePath::UIPopUpNewUnlockSong,
                                          {.hasBlackBG = false, .isBoardFull = true})
      .SetUp(songData, std::move(onClose));
}

void UIPopUpNewUnlockSong::SetUp(const SongRef& songData, std::function<void()> action) {
  _songData = songData;
  _action = std::move(action);
  _nameSong->SetText(songData->Name);
  _songItem->SetUp(songData, Music_TextureStoreManager::Instance().GetSongCover(songData, 0, true), 0);
}

void UIPopUpNewUnlockSong::OnBtnClose() {
  ClosePopUp(true, false);
  // The callback is moved into a local first, so _action is empty while it runs: a second tap does
  // not repeat it, and an empty one is skipped.
  if (const auto action = std::exchange(_action, {})) action();
}

void UIPopUpNewUnlockSong::OnBtnPlay() {
  SoundManager::Instance().PlayButtonSound();
  GameManager::Instance().PlaySongWithMode(_songData);
}

}  // namespace sonarra
