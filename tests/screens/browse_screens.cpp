/*
 * Takes pictures of search, albums, the shop and the profile page as a veteran player sees them.
 * Each test starts its own phone and moves on by tapping captions, so a picture depends on all the
 * taps before it.
 */
#include "core/config/scene_id.h"
#include "core/popups/pop_up_auto_show_manager.h"
#include "screens/screens.h"
#include "support/browsing.h"
#include "support/profiles.h"

namespace test {

TEST(Browse, Search) {
  Phone phone{ForScreens(Profile::Veteran())};
  OpenSearch(phone);
  Shoot(phone, "search_menu");
  TapAndSlide(phone, "Hard");
  Shoot(phone, "search_difficulty");
  TapAndSlide(phone, "Back");
  TapAndSlide(phone, "Recent");
  Shoot(phone, "search_empty_list");
  TapAndSlide(phone, "Back");
  phone.Tap("SearchField");
  Shoot(phone, "search_prompt");
  phone.Type("beet");
  Shoot(phone, "search_name");
  phone.Tap("Cancel");
  // One drag moves the list by only part of its length, so it is repeated to reach the end. The
  // second that follows lets the scrolling come to rest.
  for (int i = 0; i < 3; ++i) phone.Drag({0, -5}, {0, 5});
  phone.Wait(1);
  Shoot(phone, "search_menu_end");
}

TEST(Browse, Albums) {
  Phone phone{ForScreens(Profile::Veteran())};
  OpenSearch(phone);
  TapAndSlide(phone, "See all", "Albums");
  Shoot(phone, "albums_all");
  TapAndSlide(phone, "After Dark");
  Shoot(phone, "album");
}

TEST(Browse, AlbumPopUps) {
  Phone phone{ForScreens(Profile::Veteran())};
  phone.WaitForScene(sonarra::SceneID::MenuHome);
  // The check for automatic pop-ups is called directly instead of waiting for the game to make it.
  sonarra::PopUpAutoShowManager::Instance().CheckShowPopups();
  phone.Wait(0.5);
  Shoot(phone, "album_poster");
  TapAndSlide(phone, "See it");
  Shoot(phone, "album_detail");
}

TEST(Browse, Shop) {
  Phone phone{ForScreens(Profile::Veteran())};
  OpenShop(phone);
  Shoot(phone, "shop");
  TapAndSlide(phone, "Neon");
  Shoot(phone, "shop_locked");
  TapAndSlide(phone, "Promotion");
  Shoot(phone, "shop_promotion");
}

TEST(Browse, Profile) {
  Phone phone{ForScreens(Profile::Veteran())};
  OpenProfile(phone);
  Shoot(phone, "profile");
  // The frames have to be showing before an item is picked by its index.
  phone.Tap("Frames");
  TapProfileItem(phone, 6);
  TapAndSlide(phone, "Holiday");
  Shoot(phone, "profile_frames");
  TapAndSlide(phone, "Edit name");
  Shoot(phone, "profile_name");
}

}  // namespace test
