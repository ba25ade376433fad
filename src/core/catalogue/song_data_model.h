#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

namespace sonarra {

enum class SongDifficult { Easy = 0, Medium = 1, Hard = 2, Extreme = 3 };
enum class SongLabel { None = 0, KPop = 1, USUK = 2, JPop = 4, EDM = 5, Rock = 6, Phonk = 7, Kelvane = 20 };
enum class SongTag {
  None = 0,
  Vocals = 1,
  Instrumentals = 2,
  Hot = 3,
  New = 4,
  EDM = 5,
  Pop = 6,
  Rock = 7,
  HipHop = 8,
  Classical = 9,
  Dance = 10,
  Country = 11,
  RnB = 12,
  Folk = 13,
  Jazz = 14,
  Blue = 15,
  Latin = 16,
  NewRelease = 50,
  Christmas = 51,
  Halloween = 52,
  FNF = 53,
};
enum class PriceType { None = 0, Ads = 1, Coin = 2, Free = 4, Level = 5, Gacha = 6, DailyReward = 7 };

// Every value with its enumerator's name.
const std::vector<std::pair<std::string_view, SongTag>>& SongTagNames();
std::string_view NameOf(SongTag tag);
std::string_view NameOf(PriceType type);
std::string_view NameOf(SongDifficult difficulty);

struct ItemPrice {
  PriceType Type = PriceType::None;
  int Value = 0;
  RECORD_FIELDS(Type, Value)

  bool IsType(PriceType type) const { return Type == type; }
  bool IsType(std::string_view typeStr) const { return !typeStr.empty() && NameOf(Type) == typeStr; }
};

struct SongDataModel {
  SongDifficult Difficult = SongDifficult::Easy;
  bool isHitOfTheWeek = false;
  std::vector<SongLabel> SongLabels;
  int coinEarnPerStar = 25;
  bool isHotSong = false;
  int ID = 0;
  std::string Name;
  // The stem of its audio and level files.
  std::string SongNameDownload;
  std::string Author;
  ItemPrice Price;
  std::vector<SongTag> Tags;
  int BackgroundID = 0;  // its cover
  bool IsLocal = false;  // built into the app
  int ThemesID = -1;     // above 0, the theme that it is played in
  RECORD_FIELDS(Difficult, isHitOfTheWeek, SongLabels, coinEarnPerStar, isHotSong, ID, Name, SongNameDownload, Author,
                Price, Tags, BackgroundID, IsLocal, ThemesID)
};

// Shared, so that a song stays valid on screen when a newer catalogue arrives. Null is no song.
using SongRef = std::shared_ptr<const SongDataModel>;
using SongList = std::vector<SongRef>;

struct ListSongID {
  std::vector<int> ListIDs;
  RECORD_FIELDS(ListIDs)
};

// A song as it is being authored.
struct SongDataModelEditorItem {
  int ID = 0;
  std::string SongName;
  std::string SongNameDownload;
  std::string Author;
  ItemPrice Price;
  int BackgroundID = 0;
  std::vector<SongTag> Tags;
  std::vector<SongLabel> SongLabels;
  SongDifficult Difficult = SongDifficult::Easy;

  static bool IsNotNullPrice(const ItemPrice& price) { return !price.IsType(PriceType::None); }
  // Derives the download name.
  void OnSongNameChanged(std::string_view value);
  // Without the labels.
  SongDataModel CloneData() const;
};

struct SongDataModelEditor {
  SongDataModelEditorItem SongData;

  const std::string& SongName() const { return SongData.SongName; }
};

}  // namespace sonarra
