/*
 * Builds the node tree of the run scene in code and wires its controllers to each other. Build
 * first creates the controllers, then links their pointers, and then adds the effects, bars,
 * captions and buttons, storing a pointer to each in the controller that drives it. The helpers
 * before it make single pieces, while Score, Shield and Picker fill whole sections. Much of the
 * display starts hidden and is switched on later by the controllers.
 */
#include "gameplay/run/main_game_layout.h"

#include "core/catalogue/game_manager.h"
#include "core/popups/ui_pop_up_manager.h"
#include "core/profile/profile_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "core/widgets/kit.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "gameplay/hud/hud_widgets.h"
#include "gameplay/hud/ui_main_game_controller.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/run/main_game_scene_manager.h"
#include "gameplay/run/run_pop_ups.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/run/speed_game_controller.h"
#include "gameplay/themes/themes_in_game_controller.h"
#include "gameplay/tiles/note_simple.h"

namespace sonarra {

using engine::Animator;
using engine::Node;
using engine::ParticleSystem;
using tween::Ease;
using ui::Box;
using Property = engine::AnimationCurve::Property;

namespace {

// Turns world lengths into canvas units, so that canvas items can line up with the tiles.
constexpr float kUnits = engine::kCanvasUnitsPerWorldUnit;

ParticleSystem& Effect(Node& parent, std::string_view path) {
  Node& node = parent.AddChild("Effect");
  // Gives the effects made here one common place in the world's drawing order.
  node.SetSortingOrder(world_layer::kSharedEffects);
  return node.Add<ParticleSystem>(path);
}

// Jumps out and settles each time its clip is played.
Animator& Punchy(Box box, float scale) {
  // The clip starts enlarged and ends at 1: with a scale of 1.3 the box jumps to 1.3 and is back
  // at its built size after 0.18 seconds.
  auto& animator = box.Add<Animator>();
  animator.AddClip(UIMainGameController::m_animTxtScoreName,
                   {false, {{box.GetNode(), Property::Scale, {{0, scale}, {0.18f, 1, Ease::OutQuad}}}}});
  return animator;
}

ui::Text& Caption(Box box, std::string_view text, const ui::TextStyle& textStyle) {
  ui::Text& label = kit::Label(box, text, textStyle.Overflowing());
  label.SetOutline(style::kWell.WithAlpha(0.45f), 5);
  return label;
}

// A flash along the perfect line.
Animator& Wave(Box canvas) {
  const Box wave = canvas.Child("Wave").CenterY(14);
  wave.Add<ui::Image>(engine::Shape{.softness = 12}, engine::kWhite);
  // Unseen until the clip plays. The clip also ends at zero alpha, so nothing has to hide the wave
  // afterwards.
  wave->SetAlpha(0);
  auto& animator = wave.Add<Animator>();
  // In a quarter of a second the line fades from 0.7 and grows to six times its height, from 14
  // units to 84.
  animator.AddClip("Wave", {false,
                            {{wave.GetNode(), Property::Alpha, {{0, 0.7f}, {0.25f, 0, Ease::OutQuad}}},
                             {wave.GetNode(), Property::ScaleY, {{0, 1}, {0.25f, 6, Ease::OutQuad}}}}});
  return animator;
}

Box KeyCaps(Box box) {
  // Indexed by column, so it needs at least TILE_COLUMN entries.
  constexpr const char* kKeys[] = {"D", "F", "J", "K"};
  for (int column = 0; column < SonarraGamePlay::TILE_COLUMN; ++column) {
    const Box cap = box.Child("Key").CenterX(76, SonarraGamePlay::ColumnX(column) * kUnits).CenterY(76);
    kit::Panel(cap, style::kWell.WithAlpha(0.7f), 18);
    kit::Edge(cap, style::kText.WithAlpha(0.6f), 18);
    kit::Label(cap, kKeys[column], style::kRowTitle.Size(38));
  }
  return box;
}

Box SongCard(Box box, MainGameSceneManager& flow) {
  // Made before the test for a song, because Build looks this button up even when there is no card
  // to show.
  kit::RoundButton(box.Child("Home").Left(100).Top(100), "home").OnClick(flow, &MainGameSceneManager::OnButtonHome);
  const SongRef song = GameManager::Instance().CurrentSong;
  if (!song) return box;
  const Box card = box.Child("Card").Top(250, 140);
  const kit::RowParts row = kit::ListRow(card, 200);
  row.picture->SetSprite(Music_TextureStoreManager::Instance().GetSongCover(song));
  row.title->SetText(song->Name);
  row.subtitle->SetText(song->Author);
  const Box best = card.Child("Best").Right(180, 30);
  kit::Label(best.Child("Caption").CenterY(40, 32), "BEST", style::kCaption.Tint(style::kAmber));
  // Read once while the scene is built, so the card doesn't follow a record set later in the run.
  kit::Label(best.Child("Score").CenterY(60, -22),
             std::to_string(ProfileManager::Instance().Music_GetHighscoreTaked(song->ID)), style::kRowTitle.Size(52));
  return box;
}

}  // namespace

void MainGameLayout::Build(Node& scene) {
  UIPopUpManager::AddTo(scene);
  scene.AddChild("Effects").Add<FxManager>();
  // Holds the theme's background and the wave, on a layer apart from the score and buttons.
  const Box backdrop = ui::Canvas::Create(scene, "Backdrop", style::layer::kBackground);
  const Box canvas = ui::Canvas::Create(scene, "Canvas", style::layer::kScreen);
  // The score, shield, song card and skip button keep within the safe area. The key caps use the
  // full canvas, where offsets from the centre match the world's columns.
  const Box safe = kit::SafeArea(canvas);

  // The order of these is the order in which they hear of a score: the star comes before its display.
  Node& game = scene.AddChild("Game");
  auto& play = game.Add<SonarraGamePlay>();
  // Only the node is made here, to hold its place ahead of the display. Its component needs both
  // the game and the display, so it is added further down.
  Node& rules = game.AddChild("Speed");
  auto& hud = game.AddChild("Display").Add<UIMainGameController>();
  auto& themes = game.Add<ThemesInGameController>();
  auto& flow = game.Add<MainGameSceneManager>();

  // The controllers point at one another in circles, so all of them must exist before any can be
  // linked.
  play.m_sceneController = hud.m_sceneController = &flow;
  play.m_uiController = flow.m_uiController = &hud;
  play.m_themesController = hud.m_themeController = &themes;
  flow.m_gameController = hud.m_gameController = &play;
  play.m_speedController = &rules.Add<SpeedGameController>(play, hud);
  play.m_levelLoader = flow.m_levelLoader = &game.Add<LevelLoader>(play);
  flow.uiPopUpTip = {"UI_PopUp_Tip", RunPopUpLayout::Tip};
  flow.uiPopUpContinue = {"UI_PopUp_Continue", RunPopUpLayout::Revive};
  // The display and the scene flow can both open this offer, so they share one template.
  hud.m_objPopupChallengeMode = flow.m_objPopUpChallengeMode = {"UI_PopUp_ChallengeMode", RunPopUpLayout::Crowns};

  play.poolContainer = &game.AddChild("Tiles").Add<engine::ObjectPool>();
  play.m_noteStart = &NoteStart::Create(game);
  play.fxWave = &Wave(backdrop);
  play._startSpeedModeFx = &Effect(game, "Effects/SpeedUp");
  themes.m_transBG = &backdrop.GetNode();
  themes.m_fxHitNoteSpecial = &Effect(game, "Effects/HitNoteSpecial");
  themes.m_fxChangeBackground = &Effect(game, "Effects/ChangeBackground");
  hud.m_vfxCompletedSong = &Effect(game, "Effects/Firework");

  const Box display = safe.Child("Display");
  // The parent of the bars, score and shield, so that one node stands for all of them.
  play._dynamicObject = flow._dynamicObject = &display.GetNode();
  const auto addBar = [&](int marks) {
    return &UIMainGameSliderStar::Build(display.Child("Stars").CenterX(900, -10).Top(90, 46).Hidden(), marks);
  };
  hud.m_sliderStarNormal = addBar(SonarraGamePlay::MAX_SONG_STAR);
  // Three marks means stars alone, since the bar draws crowns from the fourth mark on.
  hud.m_sliderStar3 = addBar(3);
  Score(display.Child("Score").Top(360, 180).Hidden(), hud);
  Shield(display.Child("ShieldSlot").CenterX(150, 420).Top(150, 200), hud);

  // The tile and key heights are world lengths and are converted together; the 12 added below is
  // already in canvas units.
  const float keyHeight = (SonarraGamePlay::DEFAULT_SIZE_TILE_Y + SonarraGamePlay::kKeyHeight) * kUnits;
  hud.m_objKeyCaps = &KeyCaps(canvas.Child("KeyCaps").Bottom(0, keyHeight + 12)).GetNode();
  const Box hint = canvas.Child("ResumeHint").CenterX(620).CenterY(110, 230).Hidden();
  kit::Pill(hint, style::kWell.WithAlpha(0.85f));
  kit::Label(hint, "Tap a tile to go on", style::kRowTitle);
  kit::Pulse(hint);
  hud.m_objResumeHint = &hint.GetNode();
  // Empty and hidden until DisplayStart supplies the words.
  hud.m_txtStart = &Caption(canvas.Child("StartCaption").Hidden(), "", style::kDisplay);

  hud.m_songInformation = &SongCard(safe.Child("Song").CenterX(1000).Top(400, style::kMargin).Hidden(), flow).GetNode();
  // Looked up by the name given in SongCard, so the two must change together.
  hud.m_objHome = hud.m_songInformation->Find("Home");
  hud.m_objDebug = &kit::RoundButton(safe.Child("NextGame").Right(100, style::kMargin).Top(100, 460), "skip_next")
                        .OnClick(hud, &UIMainGameController::OnButtonNextGame)
                        .GetNode();
  Picker(canvas.Child("Picker").Bottom(370), themes);
}

void MainGameLayout::Score(Box box, UIMainGameController& hud) {
  hud.m_objScore = &box.GetNode();
  const Box score = box.Child("Points").Top(190);
  hud.m_fxTextScore[0] = &score.Child("Sparkle").Add<ParticleSystem>("Effects/ScoreBurst");
  hud.m_fxTextScore[1] = &score.Child("Sparkle").Add<ParticleSystem>("Effects/ScoreSparkle");
  const Box digits = score.Child("Digits");
  hud.m_uiScoreChallenge = &digits.Add<ScoreToImage>(Caption(digits, "0", style::kDisplay.Size(184)));
  // The animator sits on the digits' own box, so the jump doesn't scale the particle effects
  // beside it.
  hud.m_animTxtScore = &Punchy(digits, 1.12f);

  // The order is the index that DisplayQuality receives, so moving a row would show the wrong
  // word. The number of rows must also fit m_animTxtQualityCat, which holds three.
  const std::pair<const char*, engine::Color> verdicts[] = {
      {"PERFECT", style::kAmber}, {"GREAT", style::kCyan}, {"EARLY", style::kPink}};
  for (int i = 0; i < std::ssize(verdicts); ++i) {
    // All the verdicts lie in the same place, which works because DisplayQuality leaves just one
    // of them active.
    const Box verdict = box.Child("Verdict").Top(80, 190).Hidden();
    Caption(verdict, verdicts[i].first, style::kScreenTitle.Size(72).Tint(verdicts[i].second));
    hud.m_animTxtQualityCat[i] = &Punchy(verdict, 1.3f);
  }
  const Box combo = box.Child("Combo").Top(60, 280).Hidden();
  // The prefix makes a combo of 5 read ×5. The text can start empty, as the box stays hidden until
  // there is a combo to show.
  hud.m_txtPerfectCount = &combo.Add<ScoreToImage>(Caption(combo, "", style::kRowTitle.Size(54)), "×");
  hud.m_animTxtPerfectCount = &Punchy(combo, 1.25f);
}

void MainGameLayout::Shield(Box box, UIMainGameController& hud) {
  // The whole shield and the broken one are siblings, so DisableShield can hide the first while
  // the second plays. If one were inside the other, they would vanish together.
  const Box shield = box.Child("Shield").Hidden();
  kit::Glow(shield.Child("Glow").Fill(-70), style::kCyan.WithAlpha(0.5f));
  kit::Icon(shield.Child("Icon"), "shield", style::kCyan);
  hud.m_txtShieldCountdown =
      &kit::Label(shield.Child("Seconds").SpanY(0, 6), "", style::kScreenTitle.Tint(style::kTextOnBright));
  kit::PopIn(shield);
  hud.m_objShield = &shield.GetNode();

  const Box broken = box.Child("ShieldBreak").Hidden();
  // The clip animates this child rather than its parent, so the burst on the parent is neither
  // enlarged nor faded.
  const Box ghost = broken.Child("Ghost");
  kit::Icon(ghost, "shield", style::kCyan);
  auto& animator = ghost.Add<Animator>();
  animator.AddClip("Break", {false,
                             {{ghost.GetNode(), Property::Scale, {{0, 1}, {0.5f, 1.9f, Ease::OutQuad}}},
                              {ghost.GetNode(), Property::Alpha, {{0, 1}, {0.5f, 0, Ease::OutQuad}}}}});
  // DisableShield only activates the node and plays nothing itself, so the clip has to be the
  // default one and the burst has to begin on enable.
  animator.SetDefaultClip("Break");
  broken.Add<ParticleSystem>("Effects/ScoreBurst", ParticleSystem::Begin::OnEnable);
  hud.m_objShieldBreak = &broken.GetNode();
}

void MainGameLayout::Picker(Box box, ThemesInGameController& themes) {
  themes.m_objUISelect = &box.GetNode();
  // This box and the next have no height and no picture; they only mark the picker's upper and
  // lower edges.
  themes.m_tranObjTopUITheme = &box.Child("TopEdge").Top(0).GetNode();
  themes.m_transObjBottomScreen = &box.Child("BottomEdge").Bottom(0).GetNode();
  themes.m_btnChangeTheme = &kit::Button(box.Child("Open").Left(300, style::kMargin).Bottom(100, style::kMargin),
                                         kit::Tone::Featured, "Themes", "palette")
                                 .OnClick(themes, &ThemesInGameController::OnButtonEnableTheme)
                                 .GetNode();

  // Touches that miss the sheet's buttons stop here instead of reaching the tiles behind it.
  const Box sheet = box.Child("Sheet").BlockTouches();
  themes.m_objThemeUI = &sheet.GetNode();
  // Runs past the lower edge by one corner radius, which puts the bottom rounded corners out of
  // sight.
  kit::Card(sheet.Child("Card").SpanY(0, -style::kCardRadius));
  // The 160 units kept free on the right leave room for the close button.
  kit::Label(sheet.Child("Title").Top(80, 24).SpanX(style::kMargin + 12, 160), "Theme", style::kRowTitle.Left());
  kit::RoundButton(sheet.Child("ClosePicker").Right(80, style::kMargin).Top(80, 24), "expand_more")
      .OnClick(themes, &ThemesInGameController::OnButtonCloseThemeUI);
  themes.m_scroll = &kit::Scroll(sheet.Child("Themes").Bottom(240, 20), ui::Direction::Horizontal);
  // Starts with no themes in it. Fitting to its content lets the row widen as they are added, so
  // the scroll can reach the last one.
  themes.m_scroll->Content().Add<ui::Row>(ui::StackStyle{.spacing = 32, .padding = style::kMargin, .fitContent = true});
}

}  // namespace sonarra
