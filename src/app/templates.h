#pragma once

#include "engine/game.h"

namespace sonarra {

using Templates = decltype(engine::Game::templates);

// Every template that is opened by its resource path.
Templates AllTemplates();

}  // namespace sonarra
