/*
 * Builds the table that leads from a resource path to the function that builds that popup or view.
 * The functions are only stored here and not called, so filling the table creates no nodes.
 * Several layout classes serve more than one path, with a separate function for each.
 */
#include "app/templates.h"

#include "ads/manager/ads_manager.h"
#include "ads/manager/max_mrec_full_screen.h"
#include "battle/chat/chat_layout.h"
#include "battle/leaderboards/leaderboard_layout.h"
#include "battle/matchmaking/battle_tab_layout.h"
#include "battle/matchmaking/matchmaking_layout.h"
#include "battle/result/battle_result_layout.h"
#include "battle/stage/battle_stage_layout.h"
#include "core/boot/update_layout.h"
#include "core/boot/zb_core_force_update.h"
#include "core/config/game_data_file_path.h"
#include "home/albums/album_layouts.h"
#include "home/cosmetics/profile_layout.h"
#include "home/cosmetics/shop_layout.h"
#include "home/rewards/reward_layout.h"
#include "home/search/search_layout.h"
#include "home/shell/ui_pop_up_rate_us.h"

namespace sonarra {

// A new template needs its entry here as well as its path constant, because code that opens
// templates knows only the path. Each path must be used once, or two builders would compete for
// it.
Templates AllTemplates() {
  Templates all;
  // The key comes from the class that owns the path rather than from GameDataFilePath, as it does
  // for the forced update below.
  all.emplace(AdsManager::PATH_MREC_FULLSCREEN, MAXMRecFullScreen::Build);

  // Home and rewards
  all.emplace(GameDataFilePath::UI_POPUP_RATE_US, UIPopUpRateUs::Build);
  all.emplace(GameDataFilePath::UI_POPUP_DAILYREWARD, RewardLayout::DailyReward);
  all.emplace(GameDataFilePath::UIPopUpNewUnlockSong, RewardLayout::NewSong);

  // Profile, search, albums and the shop
  all.emplace(GameDataFilePath::UI_POPUP_PROFILE, ProfileLayout::Build);
  all.emplace(GameDataFilePath::UI_POPUP_HOME_SEARCH, SearchLayout::Build);
  all.emplace(GameDataFilePath::UI_POPUP_ALBUM_POSTER, AlbumLayout::Poster);
  all.emplace(GameDataFilePath::UI_POPUP_ALBUM_DETAIL, AlbumLayout::Detail);
  all.emplace(GameDataFilePath::UI_POPUP_SHOP_THEME, ShopLayout::Build);

  // Updates
  all.emplace(ZBCoreForceUpdate::GAME_POPUP_PATH, UpdateLayout::ForceUpdate);
  // Separate from the forced update above: it has its own path and builder, so a change to one
  // dialog doesn't reach the other.
  all.emplace(GameDataFilePath::UI_POPUP_UPDATE_GAME, UpdateLayout::UpdateGame);

  // Battle
  all.emplace(GameDataFilePath::UI_POPUP_BATTLE_ONLINE, BattleTabLayout::Tab);
  all.emplace(GameDataFilePath::UI_POPUP_SELECT_BATTLE_MODE, BattleTabLayout::ModeChoice);
  all.emplace(GameDataFilePath::UI_POPUP_BATTLE_RULE, BattleTabLayout::Rules);
  all.emplace(GameDataFilePath::UI_POPUP_LOBBY, MatchmakingLayout::Lobby);
  all.emplace(GameDataFilePath::UI_POPUP_MATCHING_FAKE, MatchmakingLayout::Versus);
  all.emplace(GameDataFilePath::UI_POPUP_PvPNOTIFICATION, MatchmakingLayout::Notification);
  all.emplace(GameDataFilePath::UI_POPUP_BATTLE_STAGE, BattleStageLayout::Stage);
  all.emplace(GameDataFilePath::UI_POPUP_ALREADY_WON, BattleStageLayout::AlreadyWon);
  // Only the first-battle popup is registered here. BattleResultLayout::Build makes a whole scene
  // and belongs to the list in AllScenes.
  all.emplace(GameDataFilePath::UI_POPUP_FINISHFIRSTBATTLE, BattleResultLayout::FirstBattle);

  // Chat and leaderboards
  all.emplace(GameDataFilePath::UI_POPUP_CHAT, ChatLayout::Menu);
  all.emplace(GameDataFilePath::UI_POPUP_BATTLE_RANKING, LeaderboardLayout::BattleRanking);
  all.emplace(GameDataFilePath::UI_POPUP_LEADERBOARD, LeaderboardLayout::AllTime);

  return all;
}

}  // namespace sonarra
