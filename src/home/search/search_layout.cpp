/*
 * Builds the node tree of the search board and wires it to UIBoardSearch. The menu, the name
 * panel, the albums and the results are siblings under one clipped screen and start hidden; the
 * board shows one of them or slides between two. Build creates the board first, because the
 * helpers store their nodes in its fields and connect buttons to its methods. The search bar lies
 * outside the menu, so that it can stay while the name panel takes the menu's place.
 */
#include "home/search/search_layout.h"

#include "core/popups/back_key.h"
#include "core/widgets/kit.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "home/albums/album_layouts.h"
#include "home/search/result_panels.h"
#include "home/search/ui_board_search.h"
#include "home/songs/song_layout.h"
#include "home/songs/ui_song_texture_store.h"

namespace sonarra {

using ui::Box;

namespace {

constexpr float kFieldHeight = 112;
constexpr float kCancelWidth = 210;

// Follows the leader sideways, but stays in place while `holder` is shown.
class SlideWith : public engine::Component {
 public:
  // Both nodes are kept by reference and must outlive this component.
  SlideWith(const engine::Node& leader, const engine::Node& holder) : m_leader(leader), m_holder(holder) {}

 protected:
  // With the menu slid to -1200 and the name panel hidden, the bar sits at -1200 too; once the
  // name panel shows, it is back at 0.
  void OnLayout() override { GetNode().SetX(m_holder.IsActiveSelf() ? 0 : m_leader.Position().x); }

 private:
  const engine::Node& m_leader;
  const engine::Node& m_holder;
};

// The panel's area from under the header down to its lower edge.
Box BelowHeader(Box panel, std::string name) { return panel.Child(std::move(name)).SpanY(style::kHeaderHeight, 0); }

}  // namespace

void SearchLayout::Build(engine::Node& root) {
  auto& board = root.Add<UIBoardSearch>();
  const Box screen = Box(root).Child("Screen").Clip();
  board.m_textureSong = &UISongTextureStore::AddTo(root);
  // One store serves both fields, so GetDiskTexture and GetDiskTextureNormal draw on the same
  // sprites.
  board.m_textSongNormal = board.m_textureSong;

  const Box menu = screen.Child("Menu").Hidden();
  board.m_boardMenu = &menu.GetNode();
  const Box bar = screen.Child("SearchBar").Top(style::kHeaderHeight);
  SearchBar(bar, board);
  board.m_songAlbumListHorizontal = &SearchMenuLayout::Build(BelowHeader(menu, "Page"), board);
  const Box names = screen.Child("NamePanel").Hidden();
  NamePanel(names, board);
  // The field stays when the name panel replaces the menu, and leaves with the menu for panels that have a header.
  bar.Add<SlideWith>(menu.GetNode(), names.GetNode());
  board.m_boardSongAlbumListTag = &AlbumLayout::AllAlbums(screen.Child("AlbumsPanel").Hidden(), board);
  ResultPanel(screen.Child("ResultPanel").Hidden(), board);
}

void SearchLayout::SearchBar(Box bar, UIBoardSearch& board) {
  bar.Add<ui::Row>(ui::StackStyle{.spacing = 20, .padding = style::kMargin});
  ui::InputField& field = kit::Field(bar.Child("SearchField").Height(kFieldHeight).Flex(), "Song or artist", "search");
  field.onSelect.Connect(board, &UIBoardSearch::OnSelectSearchTab);
  field.onValueChanged.Connect(board, &UIBoardSearch::OnValueChangedSongName);
  board.m_inputTextSearch = &field;
  board.m_btnCancelSearching =
      &kit::Button(bar.Child("Cancel").Center(kCancelWidth, style::kSmallButtonHeight).Hidden(), kit::Tone::Quiet,
                   "Cancel")
           .OnClick(board, &UIBoardSearch::OnButtonCancelSearchSong)
           .GetNode();
}

void SearchLayout::NamePanel(Box panel, UIBoardSearch& board) {
  // Its OnEnable starts a search that uses the pointers set below, so the panel must stay hidden
  // until they are set.
  auto& names = panel.Add<UISongListSearchName>();
  board.m_boardListSongSearched = &names;
  // The back key does the same as the Cancel button, so text, button and panel are reset together.
  panel.Add<BackKey>([&board] { board.OnButtonCancelSearchSong(); });
  names.m_songList = &SongLayout::List(BelowHeader(panel, "Songs").SpanX(style::kMargin, style::kMargin));
  // High up, clear of an on-screen keyboard.
  const auto note = [&](const char* name, const char* icon, const char* text) {
    // The parent is returned because RefreshView switches the whole note.
    return &kit::EmptyNote(panel.Child(name).Top(700, style::kHeaderHeight), icon, text).Parent();
  };
  names.m_objPrompt = note("Prompt", "search", "Type the name of a song or an artist");
  names.m_objNoMatch = note("NoMatch", "library_music", "No song matches. Try fewer letters.");
}

void SearchLayout::ResultPanel(Box panel, UIBoardSearch& board) {
  auto& results = panel.Add<UISongListTag>();
  board.m_boardListSearchTag = &results;
  results.m_tabController = &board;
  const kit::HeaderParts header = kit::Header(panel, "", true);
  results.m_txtTitle = header.title;
  header.back->OnClick(results, &UISongListTag::OnButtonClose);
  panel.Add<BackKey>([&results] { results.OnButtonClose(); });

  const Box body = BelowHeader(panel, "Body");
  body.Add<ui::Column>(ui::StackStyle{.spacing = 16});
  const Box frame = body.Child("CoverFrame").SpanX(style::kMargin, style::kMargin).Height(420);
  results.m_imgAlbumCover = &frame.Child("Cover").Add<ui::Image>(engine::Sprite(), ui::Image::Fit::Cover);
  results.m_imgAlbumCover->SetShape({.radius = style::kCardRadius});
  const AlbumLayout::OfferParts offer =
      AlbumLayout::Offer(frame.Child("Offer").SpanX(20, 20).Bottom(AlbumLayout::kOfferHeight, 20));
  offer.button->OnClick(results, &UISongListTag::OnButtonUnlockAllSong);
  results.m_btnUnlockAllSong = offer.root;
  results.m_txtAdsPrice = offer.progress;
  // Flex gives the list the height that the cover frame leaves.
  results.m_songList = &SongLayout::List(body.Child("Songs").SpanX(style::kMargin, style::kMargin).Flex());

  const Box empty = BelowHeader(panel, "Empty");
  results.m_objEmpty = &empty.GetNode();
  kit::EmptyNote(empty, "queue_music", "There are no songs in this list yet");
  // Goes to the same method as the header's back button, which reaches it through OnButtonClose.
  kit::Button(empty.Child("Browse").CenterX(480).CenterY(style::kButtonHeight, -240), kit::Tone::Featured,
              "Keep browsing")
      .OnClick(board, &UIBoardSearch::CloseSearchTag);
}

}  // namespace sonarra
