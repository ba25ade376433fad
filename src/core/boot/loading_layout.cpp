/*
 * Builds the loading screen in two views: the progress view, shown at first, and a hidden failure
 * dialog. LoadingSceneController is added before them, so that each helper can store the widgets
 * it makes in the controller's pointers. The controller then updates them every frame and swaps
 * the views when a song fails to load.
 */
#include "core/boot/loading_layout.h"

#include "core/boot/loading_scene_controller.h"
#include "core/boot/zb_scene_manager.h"
#include "core/catalogue/game_manager.h"
#include "core/storage/music_texture_store_manager.h"
#include "core/widgets/kit.h"
#include "engine/ui/slider.h"

namespace sonarra {

using ui::Box;

void LoadingLayout::Build(engine::Node& scene) {
  const Box canvas = kit::Stage(scene);
  auto& screen = canvas.Add<LoadingSceneController>();
  Progress(canvas.Child("Progress").Center(900, 1160), screen);
  Failure(canvas.Child("Failure").Hidden(), screen);
}

void LoadingLayout::Progress(Box box, LoadingSceneController& screen) {
  // Read once, while the screen is built, so the target scene and the current song have to be set
  // by then. For a target other than MainGame, or with no current song, the view falls back to the
  // logo and the word Loading.
  const bool leadsToSong = ZBSceneManager::Instance().NewTargetScene == SceneID::MainGame;
  const SongRef song = leadsToSong ? GameManager::Instance().CurrentSong : nullptr;
  screen.m_objLoading = &box.GetNode();

  const Box cover = box.Child("Cover").CenterX(440).Top(440, 40);
  kit::Glow(cover.Child("Glow").Fill(-300), style::kViolet.WithAlpha(0.5f));
  kit::Picture(cover.Child("Picture"),
               song ? Music_TextureStoreManager::Instance().GetSongCover(song) : engine::Sprite::Load("UI/logo"));
  kit::Pulse(cover, 1.03f, 1.6f);
  kit::Label(box.Child("Name").Top(90, 540), song ? song->Name : "Loading", style::kScreenTitle);
  if (song) kit::Label(box.Child("Author").Top(50, 634), song->Author, style::kQuiet.Size(38));

  const Box bar = box.Child("Bar").CenterX(680).Top(26, 790);
  screen.m_imgLoadingPercent = &kit::ProgressBar(bar);
  const Box knob = bar.Child("Knob").Center(44, 44);
  kit::Pill(knob, style::kText);
  // The slider is given only the knob. The controller sets it to the same value as the bar's fill,
  // which keeps the two in step.
  screen.m_sliderLoading = &bar.Add<ui::Slider>(nullptr, &knob.GetNode());
  screen.m_sliderLoading->SetInteractable(false);
  screen.m_txtLoadingPercent = &kit::Label(box.Child("Percent").Top(56, 850), "0%", style::kRowTitle.Size(40));

  // Hidden until the controller's Update finds a download running.
  const Box cancel = box.Child("CancelDownload").CenterX(340).Bottom(100, 60).Hidden();
  kit::Button(cancel, kit::Tone::Quiet, "Cancel", "close")
      .OnClick(screen, &LoadingSceneController::OnButtonCancelDownload);
  screen.m_btnCancel = &cancel.GetNode();
}

void LoadingLayout::Failure(Box box, LoadingSceneController& screen) {
  screen.m_objLoadingFailed = &box.GetNode();
  const kit::DialogParts dialog = kit::Dialog(box, "Song not loaded", {900, 960}, false);
  kit::PopIn(dialog.card);
  kit::EmptyNote(dialog.body.Child("Note").SpanX(-80, -80).SpanY(0, 270), "wifi_off",
                 "The song didn't arrive. Check your connection and try again.");
  const Box row = dialog.body.Child("Buttons").Bottom(style::kButtonHeight, 110);
  // Each half gives up 14 on its inner side, which leaves a gap of 28 between the buttons.
  kit::Button(row.Child("Back").ShareX(0, 0.5f, 0, 14), kit::Tone::Quiet, "Home", "home")
      .OnClick(screen, &LoadingSceneController::OnButtonBack);
  kit::Button(row.Child("Again").ShareX(0.5f, 1, 14, 0), kit::Tone::Go, "Reload", "refresh")
      .OnClick(screen, &LoadingSceneController::OnButtonReload);
  // Kept as a button, not a node, since the controller disables it and leaves it in place.
  screen.m_btnCancelFailed = &kit::TextButton(dialog.body.Child("CancelDownload").Bottom(90), "Cancel download")
                                  .OnClick(screen, &LoadingSceneController::OnButtonCancelDownload);
}

}  // namespace sonarra
