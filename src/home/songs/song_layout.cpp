/*
 * Builds the node trees of song cells and lists, and connects them to their components. Cover and
 * Marks make the common parts, Details sets them beside the name and author, and Row adds the
 * marquee, the lock and the buttons. The builders store pointers to these nodes in the cell, which
 * uses them without null checks, so they must be filled before the cell gets a song. Lists receive
 * functions that build a cell, not finished cells.
 */
#include "home/songs/song_layout.h"

#include "core/widgets/kit.h"
#include "core/widgets/text_widgets.h"
#include "engine/ui/layout.h"
#include "home/songs/kx_ui_song_list.h"
#include "home/songs/ui_home_song_list.h"
#include "home/songs/ui_song_item_new.h"
#include "home/songs/ui_song_item_new_list.h"
#include "home/songs/ui_song_list_item_daily_free.h"
#include "home/songs/ui_song_texture_store.h"
#include "home/songs/ui_star_display.h"

namespace sonarra {

using engine::Color;
using ui::Box;

namespace {

constexpr float kGap = 12;
constexpr float kPadding = 28;
constexpr float kCoverSize = 176;
constexpr float kCoverArtSize = 320;
constexpr float kActionsWidth = 212;
constexpr ui::TextStyle kName = style::kRowTitle.Left();

// The category buttons are created in this order.
constexpr std::pair<SongLabel, std::string_view> kCategories[] = {
    {SongLabel::None, "All"},   {SongLabel::Kelvane, "Originals"}, {SongLabel::EDM, "EDM"},
    {SongLabel::Rock, "Rock"},  {SongLabel::KPop, "K-Pop"},        {SongLabel::Phonk, "Phonk"},
    {SongLabel::USUK, "US-UK"}, {SongLabel::JPop, "J-Pop"}};
// Indexed by SongDifficult, so there has to be a colour for each entry of
// SongCell::m_songDifficult.
constexpr Color kDifficultyColors[] = {style::kMint, style::kCyan, style::kAmber, style::kPink};

// Takes 12 off the top and the bottom, so a cell of kCellHeight, 240, holds a card 216 high.
Box CardIn(Box cell, kit::CardKind kind = kit::CardKind::Plain) {
  return kit::Card(cell.Child("Card").SpanY(kGap, kGap), kind);
}

Box PreviewMark(Box box, engine::Gradient paint, std::string_view icon, Color ink) {
  kit::Pill(box, paint);
  kit::Icon(box.Child("Icon").Fill(11), icon, ink);
  return box;
}

}  // namespace

void SongLayout::Cover(Box box, SongCell& cell) {
  // The button is on the whole cover, so a press anywhere on it asks for the preview.
  box.Add<ui::Button>().OnClick(cell, &SongCell::OnButtonListening);
  const Box disk = box.Child("Disk").Center(kCoverArtSize, kCoverArtSize);
  // The picture is laid out at 320 and scaled by 176 / 320 = 0.55 to fill the cover.
  disk->SetScale(kCoverSize / kCoverArtSize);
  cell.m_imgDisk = &kit::Picture(disk);

  const Box number = box.Child("Number").Left(58, 6).Top(42, 6);
  kit::Pill(number, style::kWell.WithAlpha(0.55f));
  // The text must stay a direct child of the pill, because ShowSong hides the number through the
  // text's parent.
  cell.m_txtIndex = &kit::Label(number.Child("Text").SpanX(4, 4), "", style::kCaption.Shrink(0.5f));

  const Box status = box.Child("Status").Right(62, 2).Bottom(62, 2);
  // This mark and the downloading one start hidden, which matches the cell's first status, Normal.
  const Box listening = PreviewMark(status.Child("Listening").Hidden(), style::kGo, "equalizer", style::kTextOnBright);
  kit::Pulse(listening, 1.15f, 0.6f);
  const Box downloading = PreviewMark(status.Child("Downloading").Hidden(), style::kWell, "download", style::kCyan);
  kit::Spinner(downloading.Child("Spinner").Fill(-6));
  const Box normal = PreviewMark(status.Child("Normal"), style::kWell.WithAlpha(0.8f), "headset", style::kText);
  // The order is that of UISongStatus, not that of creation, because ShowPreviewStatus picks the
  // node by the status value.
  cell.m_objListenStatus = {&normal.GetNode(), &listening.GetNode(), &downloading.GetNode()};
}

void SongLayout::Marks(Box box, SongCell& cell) {
  cell.m_uiStar = &UIStarDisplay::Build(box.Child("Stars").Left(160));
  for (std::size_t i = 0; i < cell.m_songDifficult.size(); ++i) {
    // The chips all lie in the same place and start hidden; ShowSong reveals the one that matches
    // the song's difficulty.
    const Box chip = box.Child("Difficulty").Left(160, 180).CenterY(48).Hidden();
    kit::Chip(chip, NameOf(static_cast<SongDifficult>(i)), kDifficultyColors[i]);
    cell.m_songDifficult[i] = &chip.GetNode();
  }
  const Box favorite = box.Child("Favorite").Right(92, -14).CenterY(92);
  favorite.Add<ui::Button>(0.8f).OnClick(cell, &SongCell::OnButtonFavorite);
  // The heart is 50 wide in a button of 92, which leaves 21 on each side that can be pressed as
  // well.
  cell.m_btnFavorite = &kit::Picture(favorite.Child("Heart").Center(50, 50));
  cell.m_sprFavorite = {kit::IconSprite("favorite_border"), kit::IconSprite("favorite")};
}

Box SongLayout::Details(Box row, SongCell& cell, float trailing) {
  Cover(row.Child("Preview").Left(kCoverSize, kPadding).CenterY(kCoverSize), cell);
  // The lines start at 176 + 2 * 28 + 4 = 236, just past the cover and its padding. For a row with
  // buttons, trailing is 212 + 20 = 232, so 260 stays free on the right. The buttons and their
  // padding take 240 of that, which leaves a gap of 20.
  const Box lines = row.Child("Lines").SpanX(kCoverSize + 2 * kPadding + 4, trailing + kPadding).CenterY(kCoverSize);
  cell.m_txtSongName = &kit::Label(lines.Child("Title").Top(60, 4).Child("Name"), "", kName);
  cell.m_txtAuthor = &kit::Label(lines.Child("Author").Top(44, 66), "", style::kQuiet.Left());
  Marks(lines.Child("Marks").Bottom(52), cell);
  return lines;
}

ui::Button& SongLayout::PlayButton(Box actions) {
  return kit::Button(actions.Child("Play").CenterY(100), kit::Tone::Go, "Play");
}

void SongLayout::Row(Box row, KX_UISongListItem& cell, bool withActions) {
  const Box lines = Details(row, cell, withActions ? kActionsWidth + 20 : 0);
  // Built under the same parent as the still name, so that the two share one place and can take
  // turns.
  cell._textSlide = &TextSlide::Build(Box(cell.m_txtSongName->Parent()).Child("Marquee"), kName.Tint(style::kMint));
  cell._objStars = &cell.m_uiStar->GetNode();
  // The lock takes the place of the stars, and SetupStatusSong shows one or the other. At 46 high
  // and 3 from the bottom, it is centred in the marks' height of 52.
  cell._iconLock = &kit::Icon(lines.Child("Lock").Left(46).Bottom(46, 3).Hidden(), "lock", style::kQuietText).GetNode();
  // The badge starts at 160 and the cover ends at 28 + 176 = 204, so the badge lies across the
  // cover's right edge.
  const Box hot = row.Child("Hot").Left(60, kCoverSize - 16).CenterY(60, kCoverSize / 2 - 16).Hidden();
  cell._tagHotSong = &PreviewMark(hot, style::kAd, "whatshot", style::kTextOnBright).GetNode();

  const Box actions = row.Child("Actions").Right(kActionsWidth, kPadding).CenterY(kCoverSize);
  // The buttons are built even when they stay hidden, because SetupStatusSong sets them in every
  // kind of row.
  actions->SetActive(withActions);
  cell.m_btnPlay = &PlayButton(actions).OnClick(cell, &SongCell::OnButtonPlay).GetNode();
  // Holds both ways to unlock, so one SetActive switches them together. Two buttons of 82 in a
  // height of 176 leave 12 between them.
  const Box unlock = actions.Child("Unlock").Hidden();
  cell.m_btnPlayAds = &unlock.GetNode();
  kit::Button(unlock.Child("WatchAd").Top(82), kit::Tone::Ad, "Free", "video_library")
      .OnClick(cell, &SongCell::OnButtonPlayAds);
  cell.m_txtPrice =
      &kit::CaptionOf(kit::Button(unlock.Child("Buy").Bottom(82), kit::Tone::Quiet, "", engine::Sprite::Load("UI/coin"))
                          .OnClick(cell, &KX_UISongListItem::OnBtnBuy));
}

KX_UISongListItem& SongLayout::Cell(Box box) {
  auto& cell = box.Add<KX_UISongListItem>();
  Row(CardIn(box), cell, true);
  return cell;
}

KX_UISongListItem& SongLayout::Showcase(Box box) {
  auto& cell = box.Add<KX_UISongListItem>();
  Row(CardIn(box, kit::CardKind::Gold), cell, false);
  return cell;
}

KX_UISongListItem& SongLayout::Line(Box box) {
  auto& cell = box.Add<KX_UISongListItem>();
  // This hidden row gives the cell the nodes that its methods write to, such as the stars and the
  // price. The cover, name and marquee pointers are then replaced below by the visible ones.
  Row(box.Child("Details").Hidden(), cell, false);
  // The cover is a square as high as the box, so the box needs its size by now. A height of 100
  // puts the title at 116.
  const float side = box->Size().y;
  cell.m_imgDisk = &kit::Picture(box.Child("Cover").Left(side));
  const Box title = box.Child("Title").SpanX(side + 16, 0);
  cell.m_txtSongName = &kit::Label(title.Child("Name"), "", kName.Size(36));
  cell._textSlide = &TextSlide::Build(title.Child("Marquee"), kName.Size(36).Tint(style::kMint));
  return cell;
}

UISongItemNew& SongLayout::BattleCell(Box box, std::function<void()> onPlay) {
  auto& cell = box.Add<UISongItemNew>();
  const Box card = CardIn(box);
  // Details is used without Row, so the cell gets no lock, marquee or buy button. The trailing
  // width is the same as in Row, to keep the text clear of the play button.
  Details(card, cell, kActionsWidth + 20);
  PlayButton(card.Child("Actions").Right(kActionsWidth, kPadding).CenterY(kCoverSize)).OnClick(cell, std::move(onPlay));
  return cell;
}

void SongLayout::DailyCell(engine::Node& root) {
  auto& cell = root.Add<UISongListItemDailyFree>();
  const Box card = CardIn(root, kit::CardKind::Gold);
  const Box head = card.Child("Head").Top(48, 26).SpanX(36, 36);
  kit::Label(head.Child("Tag").ShareX(0, 0.4f), "FREE TODAY", style::kCaption.Size(32).Left().Tint(style::kAmber));
  cell.m_txtTime = &kit::Label(head.Child("Countdown").ShareX(0.4f, 1), "", style::kQuiet.Right());
  // The row sits at the bottom, under the countdown line. The card needs a height of 26 + 48 + 176
  // + 28 = 278 to keep them apart, which is 302 for the whole cell with the gaps from CardIn.
  Row(card.Child("Song").Bottom(kCoverSize, kPadding), cell, true);
}

void SongLayout::Scroller(Box box, SongListView& list) {
  list.m_scroller = &kit::List(box);
  list.m_scroller->SetPadding(0, style::kMargin);
  // The lambda turns the node into a Box and drops the reference that Cell returns. DailyCell
  // already takes a node and returns nothing, so it is passed as it is.
  list.m_songCellView = {"SongCell", [](engine::Node& root) { Cell(root); }};
}

KX_UISongList& SongLayout::List(Box box) {
  auto& list = box.Add<KX_UISongList>();
  Scroller(box, list);
  list.m_songDailyCellView = {"DailySongCell", DailyCell};
  return list;
}

UISongItemNewList& SongLayout::AlbumList(Box box) {
  auto& list = box.Add<UISongItemNewList>();
  Scroller(box, list);
  list.m_textureSong = &UISongTextureStore::AddTo(box);
  return list;
}

void SongLayout::Categories(Box box, UIHomeSongList& list) {
  const Box row = kit::Scroll(box, ui::Direction::Horizontal).Content();
  row.Add<ui::Row>(ui::StackStyle{.spacing = 18, .padding = style::kMargin, .fitContent = true});
  for (const auto& [label, caption] : kCategories) {
    const Box chip = row.Child("Category");
    const kit::TabParts tab = kit::Tab(chip, caption);
    // The width can be worked out only after Tab has made the caption. A caption 120 wide gives
    // 192, while one of 60 would give 132 and is raised to 160.
    chip.Width(std::max(160.0f, tab.caption->PreferredWidth() + 72));
    auto& button = chip.Add<UIButtonHomeCategory>(label);
    button.m_txtContent = tab.caption;
    button.m_bgOn = tab.on;
    button.m_bgOff = tab.off;
    button.m_colorTextActive = style::kTextOnBright;
    button.m_colorTextNormal = style::kQuietText;
    tab.button->OnClick(button, &UIButtonHomeCategory::OnClickButton);
    list.m_btnSongCat.push_back(&button);
  }
}

UIHomeSongList& SongLayout::HomeList(Box box) {
  constexpr float kCategoryHeight = 84;
  auto& list = box.Add<UIHomeSongList>();
  // The categories span the full width and have their margin inside the scrolled content, while
  // the songs below are inset by the same margin. The songs start at 84 + 22 = 106.
  Categories(box.Child("Categories").Top(kCategoryHeight), list);
  const Box songs = box.Child("Songs").SpanX(style::kMargin, style::kMargin).SpanY(kCategoryHeight + 22, 0);
  Scroller(songs, list);
  list.m_songDailyCellView = {"DailySongCell", DailyCell};
  const Box empty = songs.Child("Empty").Top(560).Hidden();
  kit::EmptyNote(empty, "library_music", "No songs in this category yet.\nNew ones arrive with catalogue updates.");
  list.m_objEmpty = &empty.GetNode();
  return list;
}

}  // namespace sonarra
