#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "battle/photon_player_model.h"
#include "battle/realtime.h"
#include "battle/stage/adaptive_bot.h"

namespace sonarra {

class UIPlayerScore;
struct SongDataModel;

// The battle display over the tile game: it starts the song, exchanges the scores and leads to the result.
class BattleManager : public RoomReceiver {
 public:
  static inline engine::AppLocal<bool> IsBattleOnline{false};
  static inline engine::AppLocal<std::shared_ptr<const SongDataModel>> CurrentSongData;
  static inline engine::AppLocal<std::optional<BotModelData>> Bot;
  // Whole seconds that were left on the lobby's countdown.
  static inline engine::AppLocal<int> CooldownTime{0};
  // Game time by which the opponent, who began the song with us, has surely ended their run; none before our song.
  static inline engine::AppLocal<std::optional<double>> LongestRunEnd;

  static constexpr int kCountdownSeconds = 4;

  // Null outside a battle.
  static BattleManager* Instance() { return *s_instance; }

  // Takes the SonarraGamePlay. The tile game includes the battle, and this way the battle need not include it back.
  template <class TileGame>
  void SetGamePlayController(TileGame& controller) {
    gamePlay = {engine::Bind(controller, [&controller] { controller.StartGame(kFromTheStart); }),
                engine::Bind(controller, &TileGame::PauseGame)};
  }

  void StartCooldown();
  void DisplayScore(int newScore);
  void FinshBattleOnline();
  void SaveBattleStats() const;
  void GotoMenuHome();
  void OnButtonQuit();

 private:
  friend struct BattleStageLayout;

  static constexpr float kFromTheStart = -1;

  struct GameControls {
    std::function<void()> start = [] {};
    std::function<void()> pause = [] {};
  };

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDisconnected(rooms::DisconnectCause cause) override;
  void OnPlayerPropertiesUpdate(const rooms::Player& player, const rooms::PropertyTable& changed) override;

  void InitPlayers();
  void InitBot();
  void AddPlayer(UIPlayerScore& bar, const rooms::Player& player);
  void Seat(UIPlayerScore& bar, PhotonPlayerModel model);
  engine::Routine IECooldown();
  void DisplayOtherScore(int score);
  void IncreaseBotScore();
  void CheckLocalPlayerAlreadyWon();
  void NoteOpponentFinished();
  void ShowAlreadyWon();
  void ShowConnectionLost();

  static inline engine::AppLocal<engine::Ref<BattleManager>> s_instance;

  UIPlayerScore* localPlayerScore = nullptr;
  UIPlayerScore* otherPlayerScore = nullptr;
  engine::Node* cooldownAnim = nullptr;
  GameControls gamePlay;
  std::deque<PhotonPlayerModel> allPlayerModels;  // the bars point into it
  double nextTimeToUpdateScore = 0;
  bool isWaitingShowResult = false;
  bool isPlayingWithBot = false;
  bool m_isAbandoned = false;  // the connection is lost, or the player is on the way home
};

}  // namespace sonarra
