/*
 * Builds the menu page of the search board from top to bottom: list-type tabs, difficulty cards,
 * the album strip, four song rows and genre chips. Everything hangs in one vertical scroll view,
 * and the order of the calls in Build is the order on the page. Tabs, cards and song rows get a
 * pointer to the board and the choice they stand for, and call back into it when tapped. Song
 * tiles are only described here by a template; the rows have them made and fill them at run time.
 */
#include "core/widgets/kit.h"
#include "engine/ui/layout.h"
#include "home/albums/album_layouts.h"
#include "home/search/menu_items.h"
#include "home/search/search_layout.h"
#include "home/search/shelf.h"
#include "home/songs/ui_star_display.h"

namespace sonarra {

using ui::Box;

namespace {

constexpr float kGap = 18;
// The tile is 362 long, so a centred cover leaves 14 on each side.
constexpr float kCoverSize = 334;

// A strip of the page whose children share its width.
Box EvenRow(Box row) {
  // Equal shares come from the Flex that each caller sets on its children; this only lines them
  // up.
  row.Add<ui::Row>(ui::StackStyle{.spacing = kGap, .padding = style::kMargin});
  return row;
}

}  // namespace

UISongAlbumSearchListHorizontal& SearchMenuLayout::Build(Box menu, UIBoardSearch& board) {
  ui::ScrollView& page = kit::Scroll(menu, ui::Direction::Vertical);
  const Box content = page.Content();
  content.Add<ui::Column>(ui::StackStyle{.spacing = 22, .padding = 12, .fitContent = true});
  ListTypes(EvenRow(content.Child("ListTypes").Height(84)), board);
  Difficulties(EvenRow(content.Child("Difficulties").Height(190)), board);
  UISongAlbumSearchListHorizontal& albums = AlbumLayout::Strip(page, board);
  SongRow(page, board, SongSearchType::NewRelease, "New songs are on their way");
  SongRow(page, board, SongSearchType::RecentlyPlayed, "The songs you play will gather here");
  SongRow(page, board, SongSearchType::YourFavorite, "Tap the heart on a song to keep it here");
  SongRow(page, board, SongSearchType::Uncompleted, "Every song of yours has three stars. Bravo!");
  // Two rows of chips need 2 * 88 + 20 = 196, which fits in the 240 below the heading.
  Genres(content.Child("Genres").Height(shelf::kHeadingHeight + 240));
  return albums;
}

void SearchMenuLayout::ListTypes(Box row, UIBoardSearch& board) {
  for (const auto& [type, caption] : {std::pair{SongSearchType::NewRelease, "New"},
                                      {SongSearchType::RecentlyPlayed, "Recent"},
                                      {SongSearchType::YourFavorite, "Favorites"},
                                      {SongSearchType::Uncompleted, "Unfinished"}}) {
    const Box box = row.Child(caption).Flex();
    auto& item = box.Add<UISongSearchTypeItem>();
    item.m_boardController = &board;
    item.m_searchType = type;
    kit::Tab(box, caption).button->OnClick(item, &UISongSearchTypeItem::OnButtonChangeSearchType);
  }
}

void SearchMenuLayout::Difficulties(Box row, UIBoardSearch& board) {
  constexpr std::array kPaints{style::kGo, style::kProgress, style::kGold, style::kAd};
  constexpr std::array kIcons{"music_note", "equalizer", "bolt", "whatshot"};
  // The index becomes the difficulty, so both arrays must follow the order of SongDifficult, and
  // kIcons needs an entry for each paint.
  for (std::size_t i = 0; i < kPaints.size(); ++i) {
    const auto difficulty = static_cast<SongDifficult>(i);
    const Box box = row.Child("Difficulty").Flex();
    auto& item = box.Add<UISongSearchTypeItem>();
    item.m_boardController = &board;
    item.m_difficult = difficulty;
    box.Add<ui::Button>().OnClick(item, &UISongSearchTypeItem::OnButtonChangeSearchDifficult);
    kit::Panel(box, kPaints[i], 40);
    kit::Icon(box.Child("Icon").CenterX(80).Top(80, 26), kIcons[i], style::kTextOnBright);
    kit::Label(box.Child("Caption").SpanX(12, 12).Bottom(52, 22), NameOf(difficulty),
               style::kRowTitle.Size(38).Tint(style::kTextOnBright));
  }
}

void SearchMenuLayout::SongRow(ui::ScrollView& page, UIBoardSearch& board, SongSearchType type,
                               std::string_view whyEmpty) {
  // 334 for the cover and 116 below it: the name takes 346 to 394 and the stars 398 to 442, out of
  // 450.
  constexpr float kHeight = kCoverSize + 116;
  const shelf::Parts parts = shelf::Add(page, TitleOf(type), kHeight);
  auto& row = parts.section.Add<UISongSearchListHorizontal>();
  row.m_tabController = &board;
  row.m_songSearchType = type;
  row.m_scroller = parts.list;
  // The list calls SongCell to build a blank tile; GetCellView fills it through SetUp.
  row.m_cellView = {"SongTile", SongCell};
  row.m_btnSeeAll = &parts.seeAll->OnClick(row, &UISongSearchListHorizontal::OnButtonSeeAll).GetNode();

  // 430 high and 20 up from the bottom, the note ends level with the list's top edge.
  const Box empty = parts.section.Child("Empty").SpanX(style::kMargin, style::kMargin).Bottom(kHeight - 20, 20);
  kit::Edge(empty, style::kCardEdge);
  kit::Icon(empty.Child("Icon").CenterX(110).CenterY(110, 50), "queue_music", style::kQuietText);
  kit::Label(empty.Child("Text").SpanX(40, 40).CenterY(60, -60), whyEmpty, style::kQuiet.Size(36));
  row.m_objEmptyItem = &empty.GetNode();
}

void SearchMenuLayout::SongCell(engine::Node& root) {
  const Box box = root;
  auto& cell = box.Add<UISongSearchItem>();
  box.Add<ui::Button>(0.96f).OnClick(cell, &UISongSearchItem::OnButtonPlay);
  const Box cover = box.Child("Cover").CenterX(kCoverSize).Top(kCoverSize);
  cell.m_imgDisk = &kit::Picture(cover);
  const auto badge = [&](const char* name, engine::Gradient paint, const char* icon) {
    const Box disc = cover.Child(name).Right(84, 18).Bottom(84, 18);
    kit::Pill(disc.Child("Rim").Fill(-6), style::kWell);
    kit::Pill(disc.Child("Disc"), paint);
    kit::Icon(disc.Child("Icon").Fill(18), icon, style::kTextOnBright);
    return &disc.GetNode();
  };
  badge("PlayBadge", style::kGo, "play_arrow");
  // Both badges take the same corner. The ad badge comes second and covers the play badge while
  // the song is locked; SetupAdsStatus hides it otherwise.
  cell.m_imgAds = badge("AdBadge", style::kAd, "video_library");
  cell.m_txtName = &kit::Label(box.Child("Name").CenterX(kCoverSize - 12).Top(48, kCoverSize + 12), "",
                               style::kRowTitle.Size(34).Left().Shrink(0.85f));
  cell.m_starDisplay = &UIStarDisplay::Build(box.Child("Stars").Left(150, 18).Top(44, kCoverSize + 64), 44);
}

void SearchMenuLayout::Genres(Box section) {
  shelf::Heading(section, "Your taste");
  const Box grid = section.Child("Chips").SpanY(shelf::kHeadingHeight, 0);
  grid.Add<ui::Grid>(ui::GridStyle{.cell = {320, 88}, .spacing = {20, 20}, .columns = 3, .fitHeight = false});
  for (const SongTag tag :
       {SongTag::Classical, SongTag::Pop, SongTag::Jazz, SongTag::Folk, SongTag::Dance, SongTag::Latin}) {
    const Box box = grid.Child("Chip");
    auto& chip = box.Add<UISearchTagItem>();
    // A lambda is used because ChangeStatus is overloaded and a bare member pointer would need a
    // cast.
    box.Add<ui::Button>().OnClick(chip, [&chip] { chip.ChangeStatus(); });
    kit::Pill(box, style::kCard);
    chip.m_objSelected = &kit::Pill(box.Child("Selected"), style::kFeatured).GetNode();
    chip.m_imgStatus = &kit::Picture(box.Child("Status").Left(44, 26).CenterY(44));
    chip.m_sprStatus = {kit::IconSprite("add"), kit::IconSprite("check")};
    kit::Label(box.Child("Caption").SpanX(84, 20), NameOf(tag), style::kRowTitle.Size(36).Left());
    // Comes last, as it uses the image, sprites and marker set above.
    chip.ChangeStatus(false);
  }
}

}  // namespace sonarra
