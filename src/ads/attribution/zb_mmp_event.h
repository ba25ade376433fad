/*
 * Holds in one list both the event names, such as af_level_start, and the keys of the values sent
 * with them, such as af_level. The strings reach the attribution SDK as they stand, so a changed
 * one is reported as a different event or value instead of continuing the old one.
 */
#pragma once

namespace sonarra {

// Names of the attribution events and of their values.
struct ZB_MMPEvent {
  struct AppsFlyerEvent {
    // Static constexpr members are implicitly inline, so these arrays need no definition in a
    // source file.
    static constexpr char CUSTOM_EVENT[] = "af_custom_event";
    static constexpr char LEVEL[] = "af_level";
    static constexpr char ZB_APP_OPEN[] = "af_zb_app_open";
    static constexpr char ID[] = "af_id";
    static constexpr char ADS_INTERS_SHOW[] = "af_ads_interstitial_show";
    static constexpr char CURRENCY[] = "af_currency";
    static constexpr char ADS_REWARDED_SHOW[] = "af_ads_rewarded_show";
    static constexpr char PLACEMENT[] = "af_placement";
    static constexpr char LEVEL_START[] = "af_level_start";
    static constexpr char VALUE[] = "af_value";
    static constexpr char LEVEL_FAIL[] = "af_level_fail";
    static constexpr char NAME[] = "af_name";
    static constexpr char LEVEL_COMPLETED[] = "af_level_completed";
    static constexpr char TYPE[] = "af_type";
    static constexpr char FIRST_TUTORIAL[] = "af_first_tutorial";
    static constexpr char TUTORIAL_ID[] = "af_tutorial_id";
    static constexpr char USER_JOURNEY[] = "af_user_journey";
    static constexpr char CURRENCY_EARN[] = "af_currency_earn";
    static constexpr char CURRENCY_SPEND[] = "af_currency_spend";
  };
};

}  // namespace sonarra
