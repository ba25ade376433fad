#pragma once

#include <optional>

#include "engine/input/input.h"
#include "gameplay/level/tile_data.h"
#include "gameplay/themes/themes_in_game_data_model.h"

namespace sonarra {

class SonarraGamePlay;
class ThemesInGameController;

struct LayersMask {
  static constexpr int TileNote = 256;
};

using TouchCover = engine::Touch;

// A short tile, and the base of the other two. A tile's position is the middle of its bottom edge.
class NoteSimple : public engine::Component {
 public:
  static constexpr char EFFECT_MUSICNOTES[] = "Effect_Musicnotes";

  static void Build(engine::Node& root);

  // `data` belongs to the engine's tile list; `height` is the tile's place above the container.
  virtual void SetUp(SonarraGamePlay& gameController, TileData& data, float height, int column);
  void SetUpNote(bool isFirstNote, bool isLastNote);
  virtual void ChangeThemes(const ThemesInGameDataModel& themes, ThemesInGameController* themesController);
  // Before it goes back to its pool.
  void Reset();

  // Without a touch it is the engine's own press of a passing tile. The position is where the press is judged.
  virtual void OnPress(const TouchCover* touch, std::optional<engine::Vec2> touchPos);
  bool IsClickable() const { return !m_isFinish; }
  bool GetFinish() const { return m_isFinish; }
  bool IsFirstNote() const { return m_isFirstNote; }
  bool IsLastNote() const { return m_isLastNote; }
  TileData& Data() const { return *m_tileData; }
  TileType GetTypeNote() const { return m_tileData->type; }
  void SetTypeNote(TileType type) { m_tileData->type = type; }
  int Column() const { return m_indexColumn; }
  void DisplayNoteView(bool isEnable) { m_objView->SetActive(isEnable); }
  void MarkAsWrong();
  void PlaySound() { m_isPlaySound = true; }
  bool IsPlaySound() const { return m_isPlaySound; }

  // World units.
  engine::Vec2 Position() const { return GetNode().WorldPosition(); }
  float HeightInUnit() const { return heightInUnit; }
  float GetBottomPosition() const { return Position().y; }
  float GetTopPosition() const { return GetBottomPosition() + heightInUnit; }
  float GetTopHeightForReset() const { return GetTopPosition() + 1; }
  // It is missed once this is below the screen.
  float GetTopHeightForPass() const;

 protected:
  // Above the tile's bottom.
  static constexpr engine::Vec2 kEffectOffset{0, 1.35f};

  void BuildBody(engine::Vec2 pivot, float y);
  const ThemesInGameDataModel& Theme() const;
  // What every press does: start the song, count the tile and judge the press.
  void Consume(std::optional<engine::Vec2> touchPos);

  SonarraGamePlay* m_gameController = nullptr;
  engine::Node* m_objView = nullptr;
  engine::SpriteRenderer* noteNormal = nullptr;
  engine::SpriteRenderer* noteActived = nullptr;
  engine::BoxCollider* myCollider = nullptr;
  TileData* m_tileData = nullptr;
  float heightInUnit = 0;
  int m_indexColumn = 0;
  bool m_isFinish = false;

 private:
  void PlayPressEffect();
  void LeavePressedLookBehind();
  void TakePressedLookBack();
  void ReleaseSpecialEffect();

  EffectHit effectHit = EffectHit::None;
  engine::Ref<ObjectFx> m_specialEffect;
  bool m_isFirstNote = true;
  bool m_isLastNote = false;
  bool m_isPlaySound = false;
};

// The tile that starts a run.
class NoteStart : public NoteSimple {
 public:
  static NoteStart& Create(engine::Node& parent);

  void SetupGameController(SonarraGamePlay& gameController) { m_gameController = &gameController; }
  void OnPress(const TouchCover* touch, std::optional<engine::Vec2> touchPos) override;
  void ChangeThemes(const ThemesInGameDataModel& themes, ThemesInGameController* themesController) override;
  void ChangeEndlessNote();

 private:
  ui::Text* m_label = nullptr;
  bool m_isLocked = false;
};

}  // namespace sonarra
