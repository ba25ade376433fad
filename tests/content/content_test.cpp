/*
 * Checks the shipped content against the code that reads it: the song catalogue and its copies,
 * levels, sounds, themes, texts, rewards, seasons and achievements. The fixture starts a server on
 * the built storage and a bare phone pointed at it, so records come through the game's own loaders
 * and remote songs are really downloaded. Most tests walk a list and look up every id or path it
 * names. Many lookups return a record even for an unknown id, so the tests compare the returned ID
 * with the one asked for.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "core/catalogue/game_manager.h"
#include "core/catalogue/hit_of_the_week_config.h"
#include "core/config/csv_reader.h"
#include "core/config/game_data_file_path.h"
#include "core/config/list_extension.h"
#include "core/config/script_localization.h"
#include "core/config/small_records.h"
#include "core/config/zb_game_config.h"
#include "core/storage/music_texture_store_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "gameplay/level/song_music_data_model.h"
#include "gameplay/sound/sound_manager.h"
#include "home/achievements/achievement_records.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "home/seasons/event_season_database.h"
#include "support/bare_game.h"
#include "support/fake_audio_out.h"
#include "support/test_server.h"

namespace sonarra {
namespace {

using engine::Json;
using engine::Resources;
using engine::Sprite;
using Path = GameDataFilePath;

// A sprite or an effect that a record names and the app lacks is reported as a fault, which fails the test by itself.
struct Content : testing::Test {
  static const ListSongServersConfig& Catalogue() { return GameManager::Instance().ListSong(); }
  // Both `value()` calls fail the test when the document is missing or is not valid JSON, so
  // callers need no check of their own.
  static Json Document(std::string_view path) { return Json::Parse(Resources::LoadText(path).value()).value(); }

  template <class List, class Key>
  static bool AreDistinct(const List& list, Key key) {
    // `key` may be a member pointer or a lambda, as `std::invoke` takes both. `front()` stands
    // inside `decltype` and is not evaluated, so an empty list is allowed and counts as distinct.
    std::set<std::decay_t<decltype(std::invoke(key, list.front()))>> seen;
    // `insert` reports false for a value already in the set, which ends the walk at the first
    // duplicate.
    return std::ranges::all_of(list, [&](const auto& item) { return seen.insert(std::invoke(key, item)).second; });
  }

  // Declared before the phone, which needs its address when it is built and must be gone before
  // the server is.
  test::TestServer server{test::TestServer::Storage::Built};
  test::BareGame phone{test::Profile::AfterTutorial({}, {.serverUrl = server.Url()})};
};

TEST_F(Content, TheCatalogueOffersEnoughOfEveryKind) {
  const SongList& songs = Catalogue().ListSong;
  EXPECT_GE(songs.size(), 24);
  EXPECT_TRUE(AreDistinct(songs, &SongDataModel::ID) && AreDistinct(songs, &SongDataModel::SongNameDownload));
  for (const auto difficulty :
       {SongDifficult::Easy, SongDifficult::Medium, SongDifficult::Hard, SongDifficult::Extreme}) {
    EXPECT_GE(GameManager::Instance().Music_SearchSong(difficulty).size(), 4) << NameOf(difficulty);
  }
  const SongList free = Catalogue().Where([](const SongRef& song) { return song->Price.IsType(PriceType::Free); });
  EXPECT_EQ(free.size(), 5);
  // A free song has to be playable without a download.
  for (const SongRef& song : free) EXPECT_TRUE(song->IsLocal) << song->Name;

  ASSERT_TRUE(Catalogue().SongTutorial);
  // Four places name a song for a new player, who owns nothing yet, so each of them must be among
  // the free ones.
  for (const int id :
       {Catalogue().SongTutorial->ID, Catalogue().FirstSongID, GameManager::Instance().RemoteConfigData().FirstSongID,
        ZBGameConfig::Instance().MusicGameConfig.FirstSongID}) {
    EXPECT_TRUE(Contains(free, phone.Song(id))) << id;
  }
}

TEST_F(Content, EveryCopyOfTheCatalogueAndTheConfigurationAgrees) {
  // Parsing and writing back gives every copy the same form, so layout and spacing do not count,
  // only content.
  const auto parsed = [](const std::string& text) {
    return engine::ToJson(ListSongServersConfig::Parse(text).value());
  };
  const std::string inForce = engine::ToJson(Catalogue());
  EXPECT_EQ(GameManager::Instance().LoadListSongStatus, MusicDataStatus::Success);
  EXPECT_EQ(parsed(test::BuiltStorageFile("sonarra_ListSongServers.json")), inForce);
  EXPECT_EQ(parsed(Resources::LoadText(Path::LIST_SONG_SERVERS_PATH).value()), inForce);
  EXPECT_LE(Catalogue().MinVersionSupport, ZBGameConfig::Instance().APKVersionConfig);
  const auto version = engine::FromJson<GameConfigVersion>(test::BuiltStorageFile("sonarra_GameConfigVersion.json"));
  // The version file is published apart from the catalogue, so a new catalogue needs its number
  // changed in both.
  EXPECT_EQ(version.value().VersionSongServes, Catalogue().Version);

  const auto basic = ListSongServersConfig::Parse(Resources::LoadText(Path::LIST_SONG_BASIC_PATH).value()).value();
  // The basic list must hold the local songs and no others, in the catalogue's order, since JSON
  // arrays are compared in sequence.
  EXPECT_EQ(engine::ToJson(basic.ListSong),
            engine::ToJson(Catalogue().Where([](const SongRef& song) { return song->IsLocal; })));

  const Json remote = Json::Parse(test::BuiltStorageFile("RemoteConfig.json")).value();
  RemoteConfigDataModel config;
  // A key without a matching field, such as a misspelt one, is caught here by name.
  for (const Json::Member& member : remote.Members()) EXPECT_TRUE(engine::FindField(config, member.key)) << member.key;
}

// Checks that one finger at a time can play the level and that the audio fits it. The level needs
// at least one note, because the first and last are read without a check.
void ExpectFairLevel(const SongMusicDataModel& level, double audioSeconds) {
  constexpr float kRounding = 0.002f;
  const float tile = level.DurationNote;
  const auto isHold = [tile](const EventNoteData& note) {
    // With a tile of 0.3 seconds the limit is 0.39: a note of 0.35 is a tap, one of 0.5 a hold.
    // Big notes are never holds.
    return !note.IsBig && note.EndTime - note.StartTime > 1.3f * tile;
  };
  EXPECT_THAT(tile, testing::AllOf(testing::Ge(0.18f), testing::Le(0.45f)));
  for (const EventNoteData& end : {level.eventList.front(), level.eventList.back()}) {
    EXPECT_FALSE(end.IsDuet || isHold(end)) << "at " << end.StartTime;
  }
  // The moment the player is free for the next note. With a tile of 0.3, a hold from 1.0 to 1.8
  // frees at 1.8, so a note at 1.7 fails and a tap at 1.8 passes and frees at 2.1.
  float freeFrom = 0;
  for (const EventNoteData& note : level.eventList) {
    EXPECT_GE(note.StartTime + kRounding, freeFrom);
    freeFrom = isHold(note) ? note.EndTime : note.StartTime + tile;
  }
  EXPECT_THAT(audioSeconds, testing::AllOf(testing::Ge(45), testing::Le(90)));
  // `freeFrom` now is the end of the last note. If that is 59.3, the audio must end between 59.8
  // and 60.8: no abrupt cut and no long silence.
  EXPECT_THAT(audioSeconds - freeFrom, testing::AllOf(testing::Ge(0.5), testing::Le(1.5)));
}

TEST_F(Content, EverySongLoadsAndHasAFairLevelAndACoverOfItsOwn) {
  SoundManager& sound = SoundManager::Instance();
  const test::EventCount loaded(ZBEventID::LoadSongSuccess);
  const test::EventCount downloads(ZBEventID::LoadSongDownloadStart);
  std::set<std::string> covers;
  for (const SongRef& song : Catalogue().ListSong) {
    SCOPED_TRACE(song->Name);
    // The counts run on over all songs, so the values from before this load tell its events from
    // those of earlier songs.
    const auto [loadedBefore, downloadsBefore] = std::pair(loaded.count, downloads.count);
    sound.LoadSongMode(song);
    ASSERT_TRUE(phone.Await([&, before = loadedBefore] { return loaded.count > before; }, 1));
    // A download may start for a remote song only; a local one that causes a download is missing
    // from the app.
    EXPECT_EQ(downloads.count == downloadsBefore, song->IsLocal);
    ExpectFairLevel(SongMusicDataModel::Parse(sound.SongDataString).value(), sound.SoundLength);

    const std::string cover = Music_TextureStoreManager::Instance().GetSongCover(song).Path();
    EXPECT_THAT(cover, testing::StartsWith(Path::TEXTURES_SONG_COVER_CUSTOM));
    // A cover path seen before means that two songs share a picture.
    EXPECT_TRUE(covers.insert(cover).second);
    // Zero or less means that the song asks for no theme of its own.
    if (song->ThemesID <= 0) continue;
    EXPECT_EQ(ThemesInGameDatabase::Instance().GetThemes(song->ThemesID).ID, song->ThemesID);
  }
  EXPECT_TRUE(Music_TextureStoreManager::Instance().GetDefaultSprite(0));
}

TEST_F(Content, AlbumsAndHitsNameRealSongs) {
  const std::vector<ListSongAlbum>* albums = GameManager::Instance().GetAllSongAlbums();
  ASSERT_TRUE(albums && albums->size() >= 4);
  EXPECT_TRUE(AreDistinct(*albums, &ListSongAlbum::ID));
  for (const ListSongAlbum& album : *albums) {
    SCOPED_TRACE(album.AlbumName);
    // Ids without a song are missing from the result, so equal sizes mean that every id was found.
    EXPECT_EQ(Catalogue().GetListSong(album.SongIDs).size(), album.SongIDs.size());
    EXPECT_THAT(album.SongIDs, testing::Contains(album.TopicSongID));
    EXPECT_TRUE(Path::GetAlbumIcon(album.ID) && Path::GetAlbumCover(album.ID) && Path::GetAlbumPoster(album.ID));
  }

  ASSERT_TRUE(HitOfTheWeekConfig::Instance());
  for (const HitSongData& hit : HitOfTheWeekConfig::Instance()->ListHitSongs) {
    const SongRef song = phone.Song(hit.ID);
    // The weekly list repeats the song's name, and the catalogue marks the song as a hit; all of
    // it must agree.
    EXPECT_TRUE(song && song->isHitOfTheWeek && song->Name == hit.SongName) << hit.SongName;
  }
}

TEST_F(Content, EverySoundThatIsPlayedIsThere) {
  using S = SoundManager;
  std::vector<std::string> paths{S::BUTTON_SOUND, S::BG_SPLASH_SCENE, S::NOTE_START,       S::NOTE_REVERSE,
                                 S::HAND_CLAP,    S::ERROR_PIANO,     S::RESULT_CROWN_DONE};
  // The highest index is itself a sound, hence the `<=`.
  for (int i = 0; i <= S::MAX_NOTE_SPECIAL_INDEX; ++i) paths.push_back(S::NOTE_SPECIAL + std::to_string(i));
  for (int stars = 1; stars <= 3; ++stars) paths.push_back(S::RESULT_STAR + std::to_string(stars));
  for (const std::string& path : paths) {
    // Cleared before each sound, so the count of one below belongs to this path alone.
    phone.Audio().played.clear();
    S::Instance().PlaySound(path);
    EXPECT_EQ(phone.Audio().played.size(), 1) << path;
  }
}

TEST_F(Content, ThereAreLooksForEveryPlayer) {
  const UserProfileDatabase& looks = UserProfileDatabase::Instance();
  // The computer opponent draws its ids from below these counts.
  for (int id = 0; id < 14; ++id) EXPECT_EQ(looks.GetAvatar(id).ID, id);
  for (int id = 0; id < 17; ++id) EXPECT_EQ(looks.GetFrame(id).ID, id);
  for (const auto* list : {&looks.ListAvatar, &looks.ListFrame}) {
    // Without a free avatar and a free frame a new player would have nothing to wear.
    EXPECT_TRUE(AreDistinct(*list, &UserProfileItem::ID) && std::ranges::any_of(*list, &UserProfileItem::IsFree));
  }
  EXPECT_GE(looks.ListFlag.size(), 250);
  EXPECT_TRUE(BlendTextureDatabase::Instance().GetCurrentTheme());
  for (int emoji = 1; emoji <= 20; ++emoji) EXPECT_TRUE(Sprite::Find("Emoji/emoji_" + std::to_string(emoji))) << emoji;
}

// Every text in a style is the path of a sprite, of an effect, or of a list of effects.
void ExpectPathsToLeadSomewhere(const Json& value) {
  for (const Json& item : value.Items()) ExpectPathsToLeadSomewhere(item);
  for (const Json::Member& member : value.Members()) ExpectPathsToLeadSomewhere(member.value);
  // The cheapest answer comes first: a value that is not text, or that names a sprite, is done.
  // Other texts are tried as a list of effects, then as a single effect.
  if (!value.IsString() || Sprite::Find(value.AsText())) return;
  // A missing document becomes an empty text, which does not parse, so the value goes on to the
  // effect check.
  const auto document = Json::Parse(Resources::LoadText(value.AsText()).value_or(""));
  if (document && document->Has("Effects")) return ExpectPathsToLeadSomewhere(*document);
  EXPECT_FALSE(engine::ParticleEffect::Load(value.AsText())->Emitters.empty()) << value.AsText();
}

TEST_F(Content, EveryThemeIsWhole) {
  const ThemesInGameDatabase& themes = ThemesInGameDatabase::Instance();
  EXPECT_GE(themes.ListThemes.size(), 6);
  // A set, so themes that share a hit effect count once; together they must use exactly three.
  std::set<int> hitEffects;
  for (const ThemesInGameConfig& theme : themes.ListThemes) {
    SCOPED_TRACE(theme.ID);
    EXPECT_TRUE(theme.Icon && Sprite::Find(themes.GetThemesPreviewPath(theme.ID)));
    const Json style = Document(themes.GetThemesDataPath(theme.ID));
    ExpectPathsToLeadSomewhere(style);
    EXPECT_EQ(style["ListSpritesBackgrounds"].Items().size(), 3);
    hitEffects.insert(style["EffectNoteNormal"].AsInt().value());
  }
  EXPECT_EQ(hitEffects.size(), 3);
  // Players get the default theme without buying it, so it must be free.
  EXPECT_TRUE(themes.GetThemes(GameManager::Instance().RemoteConfigData().DefaultThemeInGame).IsFree());
}

TEST_F(Content, EveryTermHasAnEnglishText) {
  using T = ScriptLocalization;
  // Goes into the failure message, since a term has no printable name: 0 is SUCCESS, 5 is LEVEL.
  int position = 0;
  for (const auto term : {T::SUCCESS, T::FAILED, T::WRITE_YOUR_FEEDBACK, T::THANKS_FOR_REVIEW, T::NO_ADS_AVAILABLE,
                          T::LEVEL, T::ON, T::OFF, T::LOADING, T::LOGIN_FAILED, T::NOTICE_LOGIN_FAILED,
                          T::SONG_UNLOCKED, T::STAR, T::COIN, T::ENTER_YOUR_NAME, T::DISCOVER}) {
    EXPECT_NE(term(), "") << "term " << position;
    ++position;
  }
}

TEST_F(Content, TheSevenDayRewardGivesALockedSongOnEachOfItsSongDays) {
  const Json reward = Document("Database/DailyRewardData");
  std::vector<int> songDays;
  int day = 0;
  for (const Json& pack : reward["m_packs"].Items()) {
    ++day;
    // Days count from 1 in the order of the packs, so song packs in third and seventh place would
    // give {3, 7}.
    if (pack["reward"]["type"].AsInt() == 1) songDays.push_back(day);
  }
  EXPECT_EQ(day, 7);
  for (const char* segment : {"WinLv1", "LoseLv1", "OutGameLv1"}) {
    std::vector<int> days;
    for (const Json& entry : reward[std::string("dailyRewardSongsCase") + segment].Items()) {
      const SongRef song = phone.Song(entry["SongID"].AsInt().value());
      // A free song would be no reward, as the player has it already.
      EXPECT_TRUE(song && !song->Price.IsType(PriceType::Free)) << entry.Dump();
      days.push_back(entry["day"].AsInt().value());
    }
    // Compared as sequences: each segment must list the same days in ascending order, with none
    // missing or doubled.
    EXPECT_EQ(days, songDays) << segment;
  }
}

TEST_F(Content, PopupsThatOpenByThemselvesHaveTemplates) {
  const auto list = Resources::LoadRecord<PopUpAutoShowModelList>(Path::POPUP_AUTO_SHOW_DATA).value();
  for (const PopUpAutoShowModel& popUp : list.PopUps) {
    EXPECT_TRUE(engine::Template::Load(popUp.ResourcesPath)) << popUp.ResourcesPath;
  }
}

TEST_F(Content, SeasonsAndAchievementsNameWhatExists) {
  const auto table = CSVReader::ReadVerticalData<std::string>(Path::EVENT_SEASON_DATA).value();
  for (const std::string& id : table.at(0)) {
    const EventSeasonModel* season = EventSeasonDatabase::Instance().GetSeason(id);
    // Stops the test here, because the lines below follow the pointer and index the reward slots.
    ASSERT_TRUE(season && season->Rewards.size() == EventSeasonModel::kRewardSlots) << id;
    EXPECT_TRUE(EventSeasonDatabase::Instance().GetSeasonIcon(id)) << id;
    const auto reward = [season](int slot) { return season->Rewards[slot].Value; };
    EXPECT_EQ(UserProfileDatabase::Instance().GetAvatar(reward(season->kAvatar)).ID, reward(season->kAvatar));
    EXPECT_EQ(UserProfileDatabase::Instance().GetFrame(reward(season->kFrame)).ID, reward(season->kFrame));
    EXPECT_EQ(ThemesInGameDatabase::Instance().GetThemes(reward(season->kTheme)).ID, reward(season->kTheme));
  }

  const auto counters = Resources::LoadRecord<PropertyModelList>(Path::ACHIEVEMENT_PROPERTY).value().ListProperty;
  const auto goals = Resources::LoadRecord<AchievementModelList>(Path::ACHIEVEMENT_DATA).value().ListAchievements;
  EXPECT_TRUE(AreDistinct(goals, &AchievementDataModel::ID));
  for (const AchievementDataModel& goal : goals) {
    EXPECT_TRUE(Sprite::Find(goal.Icon)) << goal.ID;
    for (const OperatorModel& condition : goal.ListConditions) {
      // A condition on a counter that does not exist could not be tied to any progress.
      EXPECT_TRUE(FindBy(counters, condition.PropertyID, &PropertyModel::ID)) << goal.ID;
    }
  }
}

}  // namespace
}  // namespace sonarra
