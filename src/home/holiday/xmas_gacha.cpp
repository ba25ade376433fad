/*
 * Draws a prize's rarity from a box saved in the profile, and fills a new box when that one is
 * empty.
 */
#include "home/holiday/xmas_gacha.h"

#include "core/config/list_extension.h"
#include "core/profile/profile_manager.h"
#include "engine/random.h"

namespace sonarra {

Rarity XMasGacha::TakeGacha() {
  ProfileManager& profile = ProfileManager::Instance();
  std::vector<Rarity> box = profile.XMasRarities().empty() ? GenerateGachaBox() : profile.XMasRarities();
  const Rarity drawn = ListExtension::Pop(box);
  // Saved even when the last one is gone, as an empty list is what makes the next draw fill a new
  // box.
  profile.SetXMasRarities(std::move(box));
  return drawn;
}

std::vector<Rarity> XMasGacha::GenerateGachaBox() {
  using enum Rarity;
  std::vector<Rarity> box;
  for (std::vector<Rarity> half : {std::vector{Common, Common, Rare}, std::vector{Common, Rare, Epic}}) {
    while (!half.empty())
      box.push_back(ListExtension::Pop(half, engine::Random::Range(0, static_cast<int>(half.size()))));
  }
  return box;
}

}  // namespace sonarra
