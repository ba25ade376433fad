#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "gameplay/level/tile_data.h"

namespace engine {
class ObjectPool;
}

namespace sonarra {

class LevelLoader;
class MainGameSceneManager;
class NoteMulti;
class NoteSimple;
class NoteStart;
class SpeedGameController;
class ThemesInGameController;
class UIMainGameController;
struct LevelDataModel;
struct ThemesInGameDataModel;

// The tile engine: places the tiles, moves them, turns touches into presses and judges them. Lengths are world units.
//
// The song starts when a pass's first tile is pressed, and from there tiles and song each run on their own clock.
class SonarraGamePlay : public engine::Component {
 public:
  enum class GameStage {
    None = 0,
    Initialized = 1,  // waiting for the start tile
    Playing = 2,
    Listening = 3,  // playing itself, unscored
    Continue = 4,   // waiting for a touch to go on
    Paused = 5,
    GameOver = 6,
  };

  static constexpr int TILE_COLUMN = 4;
  static constexpr float OFFSET_POSITION = 2.7f;
  static constexpr float DEFAULT_SIZE_TILE_Y = 4.8f;
  // After a failure, the tile to press next is pulled back to this many tile heights above the screen's lower edge.
  static constexpr float PERFECT_POSITION_TILE = 0.8f;
  static constexpr int MAX_SONG_STAR = 6;
  static constexpr char NOTE_NORMAL[] = "NoteNormal";
  static constexpr char NOTE_LONG[] = "NoteLong";
  static constexpr char START[] = "Start";
  // As a start time: wherever the next tile is.
  static constexpr float kAtNextTile = -1;
  // The keys are fingers this far above the perfect line.
  static constexpr float kKeyHeight = 0.5f;

  static inline engine::AppLocal<float> DEFAULT_SIZE_TILE_X{2.7f};
  static inline engine::AppLocal<float> SIZE_TAIL_X{2.7f};
  static inline engine::AppLocal<float> SECOND_PER_TILE{0.5f};
  static inline engine::AppLocal<float> PerfectPositionY{0};
  static inline engine::AppLocal<bool> IsTutorialFirstGame{false};
  static inline engine::AppLocal<bool> IsEndGame{false};
  // The result screen reads these after the scene is gone.
  static inline engine::AppLocal<int> CountListTileData{0};
  static inline engine::AppLocal<int> NumTileConsumed{0};
  static inline engine::AppLocal<int> NumPerfectTiles{0};
  static inline engine::AppLocal<int> NumGreatTiles{0};
  static inline engine::AppLocal<int> CurrentPerfectComboCount{0};

  static constexpr float ColumnX(int column) { return (column - 1.5f) * OFFSET_POSITION; }
  // Without a miss, from the first tile to the end of the last crown's pass, less the time an ad takes.
  static double LongestRun(double songSeconds);

  // One pass; it is played round and round.
  std::vector<TileData> ListTilesData;
  GameStage CurrentGameStage = GameStage::None;
  int CurrentNumStar = 0;
  int NumContinue = 1;
  float TimeShieldCountdown = 0;

  // Placing tiles: sonarra_game_play_tiles.cpp.

  void PrepareNewGame();
  void GenerateNextTile();
  // Lowest first.
  const std::vector<NoteSimple*>& ActiveNotes() const { return m_listNoteActive; }
  NoteSimple* GetLastNoteGenerate() const { return m_listNoteActive.empty() ? nullptr : m_listNoteActive.back(); }
  // The first tile not yet pressed, or else the first of all.
  NoteSimple* GetNoteNeedTouch() const;
  engine::Vec2 GetFirstNoteWrong() const;

  // The frame, touches and judging: sonarra_game_play.cpp.

  bool IsPlayingGame() const { return CurrentGameStage == GameStage::Playing; }
  float FrameMovement() const { return cacheDeltaMove; }
  // Judges a press by its height on the screen.
  void IncreaseScore(float posY);
  void IncreaseScore(int _score);
  void TileFinished();
  void CacheTouchForNote(const engine::Touch& touch, NoteMulti& multi);

  // Stages: sonarra_game_play_stages.cpp.

  void SetupThemes();
  ThemesInGameController& Themes() const { return *m_themesController; }
  const ThemesInGameDataModel* CurrentThemes() const;
  void StartGame(float startTime);
  engine::Routine WaitToStartGame(float delay);
  void StartAutoPlayMusic();
  // Stops the run for good, without ending the game.
  void PauseGame();
  bool CanContinue() const;
  // A revive, with its shield.
  void ContinueGame();
  void ProcessEndGame();
  // After every press: the pass ends once its last tile and all before it are pressed.
  void CheckPassCompleted(const NoteSimple& pressed);
  void CreatePopupChallengeMode();
  void StartChallengeMode(engine::Vec2 hitPos);
  // Mode 1 skips to the crowns.
  void ChangeModeGame(int mode);

  SpeedGameController& Speed() const { return *m_speedController; }
  const LevelDataModel& CurrentLevelData() const;
  float GetSpeedRatio() const;
  void ChangeSpeedBigNote(bool isNoteBig);
  float GetCurrentSongPercent() const;
  float GetCurrentSongPercentChallenge() const;
  // -1 for a star count that has no threshold.
  int GetNumTileTillNextStar(int currentStar) const;
  static void SetGlobalScale(engine::Node& objTransform, engine::Vec2 globalScale);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  friend struct MainGameLayout;

  struct Hold {
    int fingerId;
    NoteMulti* note;
  };

  void ResetGame();
  int ChooseColumn(const TileData& previous, const TileData& next) const;
  void CreateNewNote(TileData& data, float height, int column, bool isFirstNote, bool isLastNote);
  void CheckGenerateNewTile();
  NoteSimple* FirstClickable() const;

  void DefineVariablesForNewGame();
  void OnProcessInputControl();
  void OnTouchBegan(const engine::Touch& touch);
  void Press(NoteSimple& note, const engine::Touch* touch, engine::Vec2 position, engine::Vec2 holdFrom);
  bool CanTouchNote(const NoteSimple& note) const;
  bool CheckGameOver(engine::Vec2 touchPos);
  void OnHoldTouch(int fingerId);
  void ResetTouch(int fingerId);
  void CountdownShield();
  void MoveNote();
  bool CheckMissingNote();
  void TrackingFirstUserStart();

  void SetupNoteStart();
  engine::Routine EndGameByPressWrong(engine::Vec2 touchPos);
  engine::Routine EndGameByMissing(NoteSimple* noteDie);
  void Fail();
  void PullBack(const NoteSimple& note);
  void LastNoteCompleted();
  engine::Routine ProcessEndGameAfterSongCompleted();

  MainGameSceneManager* m_sceneController = nullptr;
  LevelLoader* m_levelLoader = nullptr;
  SpeedGameController* m_speedController = nullptr;
  UIMainGameController* m_uiController = nullptr;
  ThemesInGameController* m_themesController = nullptr;
  NoteStart* m_noteStart = nullptr;
  engine::ObjectPool* poolContainer = nullptr;
  engine::Node* _dynamicObject = nullptr;
  engine::ParticleSystem* _startSpeedModeFx = nullptr;
  engine::Animator* fxWave = nullptr;

  std::vector<NoteSimple*> m_listNoteActive;
  std::int64_t numTileGenerated = 0;
  std::int64_t lastDualTileIndex = -1;
  int lastGeneratedTileColumn = 0;

  std::vector<Hold> dicTouch;
  float cacheDeltaMove = 0;
  float bottomOfScreenPosition = 0;
  NoteSimple* m_notePressWrong = nullptr;
  bool m_isInShieldMode = false;
  bool m_isFirstTime = false;
  float m_timeCountFirstTime = 0;

  std::optional<double> timeBetweenPause;
  bool m_wasSongPlaying = false;
  bool m_isLastNotePressed = false;
  engine::RoutineHandle m_passEnd;
};

}  // namespace sonarra
