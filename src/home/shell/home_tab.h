/*
 * Numbers the home tabs; ActiveCurrentTab sends those below Home left.
 */
#pragma once

namespace sonarra {

enum class HomeTab { Shop = 0, LeaderBoard = 1, Home = 2, Search = 3, PK = 4 };

}  // namespace sonarra
