/*
 * Checks the quick chat on the result screen in both directions: what the player picks must show
 * over the own card and reach the rival, and what the rival sends is checked before it shows over
 * the other card. A message is two ints, a kind and an index counted from zero. The fixture is
 * itself the receiver of room events, so rival->Dispatch(*this) fills heard.
 */
#include <gmock/gmock.h>

#include "battle/chat/ui_pop_up_chat.h"
#include "battle/pvp_constant.h"
#include "battle/realtime.h"
#include "engine/ui/image.h"
#include "support/battle.h"

namespace sonarra {
namespace {

struct Chat : testing::Test, test::Arena, rooms::RoomCallbacks {
  Chat() { Battle(20, 10); }

  void OnEvent(std::uint8_t code, const rooms::Value& content) override {
    // std::get throws if the phone sends anything but a list of ints, which fails the test.
    if (code == PvPConstant::EventCode_SendMessage) heard.push_back(std::get<std::vector<int>>(content));
  }

  void RivalSays(const rooms::Value& content) {
    rival->RaiseEvent(PvPConstant::EventCode_SendMessage, content, {}, {});
    phone.Wait(0.1);
  }

  // The sentence or the emoji's name; empty while the bubble is hidden.
  std::string Bubble(const char* card) {
    const engine::Node& bubble = *engine::Scenes::Top().Find(card)->Find("Bubble");
    std::vector<ui::Text*> texts;
    std::vector<ui::Image*> images;
    bubble.CollectActive(texts);
    bubble.CollectActive(images);
    std::string shown;
    for (const ui::Text* text : texts) shown += text->GetText();
    for (const ui::Image* image : images) shown += image->GetSprite() ? image->GetSprite().Name() : "";
    return shown;
  }

  std::vector<std::vector<int>> heard;
};

TEST_F(Chat, APickedMessageShowsOverTheOwnCardAndReachesTheOpponent) {
  phone.Tap("Chat");
  phone.Tap("Well played!");
  EXPECT_FALSE(phone.Shows("Quick chat"));
  EXPECT_EQ(Bubble("LocalPlayer"), "Well played!");

  phone.Tap("Chat");
  phone.Tap("Emoji");
  phone.Press(engine::Key::Back);
  phone.Tap("Chat");
  // The emoji page was opened, left with Back and opened again; the exact count shows that its
  // items were not added twice.
  EXPECT_EQ(engine::Scenes::FindAll<UIEmojiItem>().size(), PvPConstant::TOTAL_EMOJI);
  phone.Tap("Emoji20");
  EXPECT_EQ(Bubble("LocalPlayer"), "emoji_20");
  EXPECT_EQ(Bubble("OtherPlayer"), "");

  rival->Dispatch(*this);
  // Indexes start at zero while the sprites' names start at one, so emoji_20 travels as 19.
  EXPECT_EQ(heard, (std::vector<std::vector<int>>{{0, 1}, {1, 19}}));
}

TEST_F(Chat, WhatTheOpponentSendsIsCheckedBeforeItIsShown) {
  using Ints = std::vector<int>;
  const std::pair<rooms::Value, const char*> cases[] = {
      {Ints{0, 2}, "Hello!"},
      {Ints{1, 9}, "emoji_10"},
      {Ints{1, 10}, "emoji_11"},
      {Ints{7, 3}, "emoji_4"},
      {Ints{1, 20}, ""},
      {Ints{1, -1}, ""},
      {Ints{0, 12}, ""},
      {Ints{0, -1}, ""},
      {Ints{1}, "Good game!"},
      {Ints{1, 2, 3}, "Good game!"},
      {std::string("hi"), "Good game!"},
  };
  for (const auto& [content, shown] : cases) {
    // Sets the bubble to "Good game!" first, which tells two refusals apart: an index out of range
    // empties the bubble, while content of the wrong length or type leaves the old text. A kind
    // other than 0, such as 7, is shown as an emoji.
    RivalSays(Ints{0, 0});
    RivalSays(content);
    EXPECT_EQ(Bubble("OtherPlayer"), shown) << testing::PrintToString(content);
  }
}

TEST_F(Chat, ABubbleStaysThreeSecondsFromItsLatestMessage) {
  RivalSays(std::vector{0, 0});
  phone.Wait(1);
  RivalSays(std::vector{0, 2});
  // This makes 2.8 seconds since the second message but 3.9 since the first, so the bubble would
  // be gone if its time were not restarted.
  phone.Wait(2.7);
  EXPECT_EQ(Bubble("OtherPlayer"), "Hello!");
  phone.Wait(0.4);
  EXPECT_EQ(Bubble("OtherPlayer"), "");
}

}  // namespace
}  // namespace sonarra
