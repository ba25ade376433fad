#pragma once

#include "gameplay/tiles/note_simple.h"

namespace sonarra {

// A long tile. While it is held, a bar grows as fast as the tile falls, so that its head stays put on the screen; when
// the bar nears the top the hold is complete and earns its extra points.
class NoteMulti : public NoteSimple {
 public:
  static void Build(engine::Node& root);

  void SetUp(SonarraGamePlay& gameController, TileData& data, float height, int column) override;
  void ChangeThemes(const ThemesInGameDataModel& themes, ThemesInGameController* themesController) override;
  void OnPress(const TouchCover* touch, std::optional<engine::Vec2> touchPos) override;

  // Starts the bar a little above that point.
  void OnShowUIWhenPress(engine::Vec2 posTouch);
  void IncreaseActiveHeight(float addY);
  // The finger has lifted.
  void OnKeepTouchEnd();
  bool IsMoveComplete() const { return isMoveComplete; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool IsCircleStyle() const { return Theme().EffectNoteNormal == EffectHit::CircleHit; }
  void SizeBody();
  void SetupActiveHeight();
  // Completes the hold.
  void OnReleaseTouch();
  void ReleaseHoldEffect(float delay);

  engine::Node* spriteMask = nullptr;
  engine::SpriteRenderer* dotObject = nullptr;
  engine::SpriteRenderer* headObj = nullptr;
  engine::SpriteRenderer* tailObj = nullptr;
  engine::SpriteRenderer* lineObj = nullptr;
  engine::SpriteRenderer* sprAnimation = nullptr;
  engine::Ref<ObjectFx> m_effectHold;
  engine::Ref<ObjectFx> m_effectTouch;  // on the tile while it plays
  float cacheYHeight = 0;
  bool isMoveComplete = false;
  bool isActiveAuto = false;
};

}  // namespace sonarra
