#pragma once

#include <array>

#include "battle/photon_player_model.h"
#include "engine/scene/component.h"

namespace sonarra {

enum class IngameEmojiType { IncreaseRanking, DecreaseRanking, Die, Win, KeepWinner, KeepLoser };

// Drains the colour from a portrait, by fading in a grey veil over it.
class GrayscaleController : public engine::Component {
 public:
  explicit GrayscaleController(ui::Image& veil) : m_veil(veil) {}

  // From 0, in colour, to 1.
  void SetGrayEffect(float amount);
  void TweenGrayEffect();

 private:
  ui::Image& m_veil;
};

// One player's score bar during the song, with the emoji it reacts with.
class UIPlayerScore : public engine::Component {
 public:
  // Keeps a pointer to the model, and writes the score into it.
  void SetUp(PhotonPlayerModel& model);
  // Null before SetUp.
  PhotonPlayerModel* Player() const { return playerModel; }
  int Score() const { return playerModel ? playerModel->Score : 0; }

  void DisplayScore(int newScore, bool isLeading);
  void ShowEndResult(IngameEmojiType type);

 private:
  friend struct BattleStageLayout;

  void UpdateScore(int newScore);
  void React(bool isLeading);
  void ShowEmoji(IngameEmojiType type, bool isEndGame);
  engine::Routine IEHideEmoji();

  ui::Image* imgAvatar = nullptr;
  ui::Image* imgFrame = nullptr;
  ui::Text* txtName = nullptr;
  ui::Text* txtScore = nullptr;
  engine::Node* transEmoji = nullptr;
  engine::Animator* animDA = nullptr;
  engine::Animator* animTnu = nullptr;
  std::array<int, 6> ingameEmojiIndexs{};  // by IngameEmojiType; a number below the table's length shows nothing
  engine::Node* animKO = nullptr;
  GrayscaleController* grayscale = nullptr;

  PhotonPlayerModel* playerModel = nullptr;
  bool isWinner = false;
  double nextTimeToShowEmoji = 0;
  double nextTimeToRepeatRanking = 0;
};

}  // namespace sonarra
