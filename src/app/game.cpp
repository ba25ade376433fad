/*
 * Joins the scenes, the templates and the service setup into one engine::Game. The setup lambda
 * copies the options, since it may run after the caller's are gone.
 */
#include "app/game.h"

#include "app/scenes.h"
#include "app/services.h"
#include "app/templates.h"

namespace sonarra {

engine::Game CreateGame(const GameOptions& options) {
  return {AllScenes(), AllTemplates(), [options] { InstallServices(options); }};
}

}  // namespace sonarra
