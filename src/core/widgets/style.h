#pragma once

#include "engine/math.h"
#include "engine/ui/text.h"

// The look of the game: a night stage, bright tiles, one obvious thing to press. Sizes are canvas units.
namespace sonarra::style {

using engine::Color;
using engine::Gradient;

inline constexpr Gradient kGround{Color::Hex(0x1D1450), Color::Hex(0x0F0A2A)};
inline constexpr Color kCard = Color::Hex(0x241C52);
inline constexpr Color kCardEdge = Color::Hex(0x3A2F7A);
inline constexpr Color kWell = Color::Hex(0x160F38);  // sunk into a card: tracks, fields, the tab bar
inline constexpr Color kDim = Color::Hex(0x07041A, 0.8f);
inline constexpr Color kShadow = Color::Hex(0x07041A, 0.4f);

inline constexpr Color kText = Color::Hex(0xF4F1FF);
inline constexpr Color kQuietText = Color::Hex(0xA79FD1);
inline constexpr Color kTextOnBright = Color::Hex(0x160F38);

inline constexpr Color kViolet = Color::Hex(0x6C5CFF);
inline constexpr Color kMint = Color::Hex(0x4FECB5);
inline constexpr Color kPink = Color::Hex(0xFF5FA2);
inline constexpr Color kAmber = Color::Hex(0xFFC23D);
inline constexpr Color kCyan = Color::Hex(0x35E0FF);  // great, progress, the perfect line

inline constexpr Gradient kFeatured{kViolet, Color::Hex(0xB044C9), Gradient::Direction::Diagonal};
inline constexpr Gradient kGo{Color::Hex(0x7CFFCB), Color::Hex(0x22D9A0)};    // play, claim, confirm
inline constexpr Gradient kAd{Color::Hex(0xFF8FC0), kPink};                   // watch an ad, challenge
inline constexpr Gradient kGold{Color::Hex(0xFFE27A), Color::Hex(0xFFB020)};  // stars, crowns, coins, perfect
inline constexpr Gradient kProgress{Color::Hex(0x7FEBFF), kCyan};

inline constexpr float kMargin = 40;
inline constexpr float kCardRadius = 44;
inline constexpr float kEdgeWidth = 3;
inline constexpr float kButtonHeight = 128;
inline constexpr float kSmallButtonHeight = 92;
inline constexpr float kHeaderHeight = 160;
inline constexpr float kMinTextSize = 28;

inline constexpr float kQuick = 0.15f;
inline constexpr float kMotion = 0.3f;

// Vary them in place: style::kBody.Left().Tint(style::kAmber).
inline constexpr ui::TextStyle kDisplay{.size = 120, .weight = ui::Weight::Heavy, .color = kText, .minShrink = 0.5f};
inline constexpr ui::TextStyle kScreenTitle{.size = 64, .weight = ui::Weight::Heavy, .color = kText, .minShrink = 0.6f};
inline constexpr ui::TextStyle kRowTitle{.size = 44, .weight = ui::Weight::Heavy, .color = kText};
inline constexpr ui::TextStyle kBody{.size = 38, .weight = ui::Weight::Regular, .color = kText};
inline constexpr ui::TextStyle kQuiet{
    .size = 32, .weight = ui::Weight::Regular, .color = kQuietText, .minShrink = 0.87f};
inline constexpr ui::TextStyle kCaption{
    .size = kMinTextSize, .weight = ui::Weight::Heavy, .color = kText, .minShrink = 1};

// Sorting orders, from the back. Tiles and effects lie around kWorld.
namespace layer {
inline constexpr int kBackground = -100;
inline constexpr int kWorld = 0;
inline constexpr int kScreen = 100;
inline constexpr int kPopups = 200;
inline constexpr int kOverlay = 300;
inline constexpr int kBanner = 400;
inline constexpr int kUpdate = 450;
inline constexpr int kSystem = 500;
}  // namespace layer

}  // namespace sonarra::style
