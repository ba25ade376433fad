#include "home/songs/ui_star_display.h"

#include "core/profile/profile_manager.h"
#include "core/widgets/kit.h"

namespace sonarra {

UIStarDisplay& UIStarDisplay::Build(ui::Box box, float size) {
  auto& display = box.Add<UIStarDisplay>();
  float left = 0;
  for (ui::Image*& image : display.imgStar) {
    const ui::Box slot = box.Child("Award").Left(size, left).CenterY(size);
    slot->SetScale(size / display.spriteStar.Size().x);
    image = &kit::Picture(slot.Child("Picture").Center(0, 0));
    left += size * 1.1f;
  }
  display.DisplayStar(0);
  return display;
}

void UIStarDisplay::DisplaySongStar(int songID) {
  const ProfileManager& profile = ProfileManager::Instance();
  DisplayStar(profile.Music_GetStarTaked(songID) + profile.Music_GetCrownTaked(songID));
}

void UIStarDisplay::DisplayStar(int numStar) {
  const int slots = static_cast<int>(imgStar.size());
  const bool hasCrowns = numStar > slots;
  const int won = hasCrowns ? numStar - slots : numStar;
  const engine::Sprite lit = hasCrowns ? spriteCrown : spriteStar;
  const engine::Sprite gray = hasCrowns ? spriteCrownGray : spriteStarGray;
  for (int i = 0; i < slots; ++i) {
    imgStar[i]->SetSprite(i < won ? lit : gray);
    imgStar[i]->SetNativeSize();
  }
}

}  // namespace sonarra
