#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "home/songs/kx_ui_song_list.h"

namespace sonarra {

enum class MusicGameID { Piano = 0 };

// A panel with one game's header over the whole catalogue.
class UIHomeMusicController : public engine::Component {
 public:
  // There is a header for each MusicGameID.
  UIHomeMusicController(KX_UISongList& songList, ui::Image& header, std::vector<engine::Sprite> headers)
      : m_songList(songList), m_imgHeaderGame(header), m_sprHeaderGame(std::move(headers)) {}

  void SetupUI() { OnChangeGameID(0); }
  void OnChangeGameID(int gameIndex) {
    m_gameID = static_cast<MusicGameID>(gameIndex);
    m_imgHeaderGame.SetSprite(m_sprHeaderGame.at(gameIndex));
    m_songList.SetUp();
  }

 protected:
  void Start() override { SetupUI(); }

 private:
  KX_UISongList& m_songList;
  ui::Image& m_imgHeaderGame;
  std::vector<engine::Sprite> m_sprHeaderGame;
  MusicGameID m_gameID = MusicGameID::Piano;
};

}  // namespace sonarra
