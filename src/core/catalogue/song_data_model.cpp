/*
 * Gives the catalogue's enumerators their text names and turns a song being authored into a
 * catalogue song. The name tables are built on first use and kept, so references to them and views
 * of the names stay valid. Tag parsing in the game manager walks the same tag table, so a new tag
 * must be added there to be recognised by name or by number.
 */
#include "core/catalogue/song_data_model.h"

#include "engine/data/text.h"

namespace sonarra {
namespace {

template <class T>
using Names = std::vector<std::pair<std::string_view, T>>;

// A value outside the table gives an empty name. ItemPrice::IsType refuses empty text, so such a
// value matches no type name.
template <class T>
std::string_view Lookup(const Names<T>& names, T value) {
  for (const auto& [name, defined] : names) {
    if (defined == value) return name;
  }
  return {};
}

}  // namespace

const Names<SongTag>& SongTagNames() {
  using enum SongTag;
  static const Names<SongTag> kNames{{"None", None},
                                     {"Vocals", Vocals},
                                     {"Instrumentals", Instrumentals},
                                     {"Hot", Hot},
                                     {"New", New},
                                     {"EDM", EDM},
                                     {"Pop", Pop},
                                     {"Rock", Rock},
                                     {"HipHop", HipHop},
                                     {"Classical", Classical},
                                     {"Dance", Dance},
                                     {"Country", Country},
                                     {"RnB", RnB},
                                     {"Folk", Folk},
                                     {"Jazz", Jazz},
                                     {"Blue", Blue},
                                     {"Latin", Latin},
                                     {"NewRelease", NewRelease},
                                     {"Christmas", Christmas},
                                     {"Halloween", Halloween},
                                     {"FNF", FNF}};
  return kNames;
}

std::string_view NameOf(SongTag tag) { return Lookup(SongTagNames(), tag); }

std::string_view NameOf(PriceType type) {
  using enum PriceType;
  static const Names<PriceType> kNames{{"None", None},
                                       {"Ads", Ads},
                                       {"Coin", Coin},
                                       {"Free", Free},
                                       {"Level", Level},
                                       {"Gacha", Gacha},
                                       {"DailyReward", DailyReward}};
  return Lookup(kNames, type);
}

std::string_view NameOf(SongDifficult difficulty) {
  using enum SongDifficult;
  static const Names<SongDifficult> kNames{{"Easy", Easy}, {"Medium", Medium}, {"Hard", Hard}, {"Extreme", Extreme}};
  return Lookup(kNames, difficulty);
}

// Spaces become underscores before the listed signs are removed, so "Rock & Roll (Live)" gives
// "rock__roll_live", with two underscores where the sign stood. SongName itself isn't changed
// here.
void SongDataModelEditorItem::OnSongNameChanged(std::string_view value) {
  SongNameDownload = engine::text::ToLower(engine::text::Replace(value, " ", "_"));
  std::erase_if(SongNameDownload,
                [](char c) { return std::string_view("@&'()<>#-?").find(c) != std::string_view::npos; });
}

// Fields not named here keep the defaults of SongDataModel, such as 25 coins per star and -1 for
// ThemesID. The named ones must stay in the order of their declaration there.
SongDataModel SongDataModelEditorItem::CloneData() const {
  return {.Difficult = Difficult,
          .ID = ID,
          .Name = SongName,
          .SongNameDownload = SongNameDownload,
          .Author = Author,
          .Price = Price,
          .Tags = Tags,
          .BackgroundID = BackgroundID};
}

}  // namespace sonarra
