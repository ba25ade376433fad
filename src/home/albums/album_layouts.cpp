/*
 * Builds the album views in code: the tile, the strip on the search page, the full list, the
 * poster and the detail pop-up. The pattern is to add the component, create its widgets, store
 * pointers to them in its members and connect the buttons to its handlers. Names and pictures
 * start empty and are reached through those members. Tile serves both the strip and the rows of
 * the full list.
 */
#include "home/albums/album_layouts.h"

#include "core/popups/back_key.h"
#include "core/widgets/kit.h"
#include "engine/ui/layout.h"
#include "home/albums/album_lists.h"
#include "home/albums/album_pop_ups.h"
#include "home/search/shelf.h"
#include "home/search/ui_board_search.h"
#include "home/songs/song_layout.h"

namespace sonarra {

using kit::Tone;
using ui::Box;

namespace {

// Inset of the picture within its tile, so two neighbours in a row leave 28 between their
// pictures.
constexpr float kTileGap = 14;

ui::Image& RoundedPicture(Box box, float radius) {
  auto& picture = box.Add<ui::Image>(engine::Sprite(), ui::Image::Fit::Cover);
  picture.SetShape({.radius = radius});
  return picture;
}

// Darkens the foot of a picture for a caption.
void Shade(Box box, float radius) {
  // Both ends are the same colour, so only the opacity changes. The radius has to match the
  // picture's, or the corners would differ.
  kit::Panel(box, {style::kWell.WithAlpha(0), style::kWell.WithAlpha(0.92f)}, radius);
}

}  // namespace

UISongAlbumItem& AlbumLayout::Tile(Box box) {
  auto& tile = box.Add<UISongAlbumItem>();
  // Sits on the whole box, so the gap around the picture reacts to a tap as well.
  box.Add<ui::Button>(0.96f).OnClick(tile, &UISongAlbumItem::OnButtonAlbumDetail);
  const Box face = box.Child("Face").Fill(kTileGap);
  // The icon's own corners are rounded, and are cropped away in a wide tile.
  tile.m_imgCover = &RoundedPicture(face, 56);
  // The name reaches 22 + 56 = 78 above the foot, well within these 190.
  Shade(face.Child("Shade").Bottom(190), 56);
  tile.m_txtName =
      &kit::Label(face.Child("Name").SpanX(26, 20).Bottom(56, 22), "", style::kRowTitle.Size(40).Left().Shrink(0.7f));
  return tile;
}

UISongAlbumSearchListHorizontal& AlbumLayout::Strip(ui::ScrollView& page, UIBoardSearch& board) {
  const shelf::Parts parts = shelf::Add(page, "Albums", kSearchCellSize);
  auto& strip = parts.section.Add<UISongAlbumSearchListHorizontal>();
  strip.m_tabController = &board;
  strip.m_scroller = parts.list;
  // Tile takes a Box and returns its item, so a lambda fits it to a function of a node; Group
  // already has that form.
  strip.m_cellView = {"AlbumTile", [](engine::Node& root) { Tile(root); }};
  parts.seeAll->OnClick(strip, &UISongAlbumSearchListHorizontal::OnButtonSeeAll);
  return strip;
}

void AlbumLayout::Group(engine::Node& root) {
  auto& group = root.Add<UISongAlbumGroupItem>();
  // The margin is reduced by the tiles' own inset, so the outer pictures end exactly on
  // style::kMargin.
  const Box row = Box(root).Child("Row").SpanX(style::kMargin - kTileGap, style::kMargin - kTileGap);
  constexpr float kShare = 1.0f / UISongAlbumGroupItem::kCells;
  for (std::size_t i = 0; i < group.m_cells.size(); ++i) {
    group.m_cells[i] = &Tile(row.Child("AlbumTile").ShareX(i * kShare, (i + 1) * kShare));
  }
}

UISongAlbumListTag& AlbumLayout::AllAlbums(Box panel, UIBoardSearch& board) {
  auto& albums = panel.Add<UISongAlbumListTag>();
  albums.m_tabController = &board;
  kit::Header(panel, "All albums", true).back->OnClick(albums, &UISongAlbumListTag::OnButtonClose);
  // The board is captured by reference and must outlive this panel.
  panel.Add<BackKey>([&board] { board.CloseSongAlbumList(); });
  const Box list = panel.Child("Albums").SpanY(style::kHeaderHeight, 0);
  albums.m_albumScroller = &list.Add<UISongAlbumListScoller>();
  albums.m_albumScroller->m_scroller = &kit::List(list);
  albums.m_albumScroller->m_songAlbumGroup = {"AlbumRow", Group};
  return albums;
}

AlbumLayout::OfferParts AlbumLayout::Offer(Box box) {
  constexpr float kButtonWidth = 270;
  kit::Panel(box, style::kWell.WithAlpha(0.9f), 36);
  // The button takes 270 and stands 24 from the edge, so an inset of 314 leaves 20 between it and
  // the text.
  const Box lines = box.Child("Lines").SpanX(36, kButtonWidth + 44);
  kit::Label(lines.Child("Title").CenterY(54, 22), "Unlock every song", style::kRowTitle.Left());
  kit::Label(lines.Child("Note").CenterY(40, -28), "Each ad you watch counts", style::kQuiet.Left());
  // The caption starts empty and is handed back with the button, so the caller connects the tap
  // and keeps the text to update.
  ui::Button& button =
      kit::Button(box.Child("Unlock album").Right(kButtonWidth, 24).CenterY(104), Tone::Ad, "", "video_library");
  return {&box.GetNode(), &button, &kit::CaptionOf(button)};
}

void AlbumLayout::Poster(engine::Node& root) {
  constexpr float kRadius = 60;
  auto& popUp = root.Add<UIPopUpAlbumPoster>();
  kit::Panel(Box(root).Fill().BlockTouches(), style::kDim.WithAlpha(0.9f), 0);
  root.Add<BackKey>([&popUp] { popUp.OnButtonClose(); });
  const Box poster = Box(root).Child("Poster").CenterX(880).CenterY(1100, 90);
  kit::PopIn(poster);
  poster.Add<ui::Image>(engine::Shape{.radius = kRadius, .softness = 200}, style::kViolet.WithAlpha(0.45f));
  popUp.m_imgPoster = &RoundedPicture(poster.Child("Picture"), kRadius);
  Shade(poster.Child("Shade").Bottom(440), kRadius);
  kit::Edge(poster.Child("Edge"), style::kFeatured, kRadius, 6);

  // The three lines fit into the height of 220: 0 to 40, 44 to 152, and the song in the last 56,
  // from 164.
  const Box caption = poster.Child("Caption").SpanX(56, 56).Bottom(220, 48);
  kit::Label(caption.Child("Kind").Top(40), "FEATURED ALBUM", style::kCaption.Size(32).Left().Tint(style::kAmber));
  popUp.m_txtAlbumName = &kit::Label(caption.Child("Name").Top(108, 44), "", style::kDisplay.Size(88).Left());
  kit::Icon(caption.Child("Playing").Left(48).Bottom(48, 4), "headset", style::kCyan);
  popUp.m_txtSongTopicName = &kit::Label(caption.Child("Song").SpanX(68, 0).Bottom(56), "", style::kBody.Left());

  kit::RoundButton(poster.Child("Close").Right(96, 28).Top(96, 28), "close")
      .OnClick(popUp, &UIPopUpAlbumPoster::OnButtonClose);
  // The negative offset hangs the button below the poster: its foot is 200 down and it is 140
  // high, which leaves a gap of 60.
  ui::Button& seeIt = kit::Button(poster.Child("See it").CenterX(560).Bottom(140, -200), Tone::Go, "See it", "album");
  kit::Pulse(seeIt.OnClick(popUp, &UIPopUpAlbumPoster::OnButtonSeeIt));
}

void AlbumLayout::Detail(engine::Node& root) {
  auto& popUp = root.Add<UIPopUpAlbumDetail>();
  kit::Panel(root, style::kDim, 0);
  const kit::DialogParts dialog = kit::Dialog(root, "", {1040, 1560});
  kit::PopIn(dialog.card);
  popUp.m_txtAlbumName = dialog.title;
  dialog.close->OnClick(popUp, &UIPopUpAlbumDetail::OnButtonClose);
  root.Add<BackKey>([&popUp] { popUp.OnButtonClose(); });

  const Box body = dialog.body.SpanX(style::kMargin, style::kMargin).SpanY(style::kHeaderHeight, style::kMargin);
  body.Add<ui::Column>(ui::StackStyle{.spacing = 20});
  // Takes the height that the offer and the spacing of 20 leave.
  popUp.m_songList = &SongLayout::AlbumList(body.Child("Songs").Flex());
  const OfferParts offer = Offer(body.Child("Offer").Height(kOfferHeight));
  offer.button->OnClick(popUp, &UIPopUpAlbumDetail::OnButtonAds);
  popUp.m_objUnlockAlls = {offer.root};
  popUp.m_txtAdsPrice = offer.progress;
}

}  // namespace sonarra
