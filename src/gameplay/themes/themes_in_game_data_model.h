/*
 * Holds the look of one theme as a loadable record of sizes, sprites and effect templates. The
 * theme controller loads it by id and hands it to the tiles, which take their sprites and effects
 * from it.
 */
#pragma once

#include "engine/data/record.h"
#include "engine/render/sprite.h"
#include "gameplay/themes/effects.h"

namespace sonarra {

// How one theme looks. Lengths are world units.
struct ThemesInGameDataModel {
  int ID = 0;
  // Becomes DEFAULT_SIZE_TILE_X, so it sets the collider width of short tiles as well as the width
  // of long ones.
  float SizeLongX = 2.7f;
  float SizeTailX = 2.7f;
  float PosLocalYLine = 1.83f;
  std::string BGTheme;  // the resource that lists the background's effects
  engine::Sprite NoteStart, NoteStartUnlock, NoteEndless;
  engine::Sprite NoteNormal, NoteNormalTapped, NoteReverse;
  engine::Sprite NoteLong, NoteLongHold, NoteLongTapped;
  engine::Sprite Circle, HeadLong, TailLong, Line, HoldAnimation, Dot;
  engine::Sprite LinePerfect;
  std::vector<engine::Sprite> ListSpritesBackgrounds;
  // Picks the press effect of short tiles; CircleHit also switches long tiles to their circle
  // style.
  EffectHit EffectNoteNormal = EffectHit::None;
  EffectTemplate EffectTouchNoteNormal, EffectTouchNoteLong, EffectKeepNoteLong, EffectCompletedNoteLong;
  EffectTemplate EffectStartGame, EffectCompletedTouch;
  EffectTemplate FxHitShortNote, FxKeepLongNote, FXChangeColor, FxBreakNote, FxTouchShortNote;
  // Names every field above, so a new one goes in both places.
  RECORD_FIELDS(ID, SizeLongX, SizeTailX, PosLocalYLine, BGTheme, NoteStart, NoteStartUnlock, NoteEndless, NoteNormal,
                NoteNormalTapped, NoteLong, NoteLongHold, NoteLongTapped, Circle, HeadLong, TailLong, Line,
                HoldAnimation, Dot, NoteReverse, LinePerfect, ListSpritesBackgrounds, EffectNoteNormal,
                EffectTouchNoteNormal, EffectTouchNoteLong, EffectKeepNoteLong, EffectCompletedNoteLong,
                EffectStartGame, EffectCompletedTouch, FxHitShortNote, FxKeepLongNote, FXChangeColor, FxBreakNote,
                FxTouchShortNote)
};

}  // namespace sonarra
