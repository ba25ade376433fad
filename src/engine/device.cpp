/*
 * Hands out the App's device and, at each poll, takes the links waiting there and emits them one
 * by one to LinkOpened()'s listeners.
 */
#include "engine/device.h"

#include "engine/app.h"

namespace engine {
namespace {

struct Links : Service {
  void Poll() override {
    while (const std::optional<std::string> link = GetDevice().TakeLink()) {
      App::Current().Protect([&] { opened.Emit(*link); });
    }
  }

  Signal<const std::string&> opened;
};

}  // namespace

Device& GetDevice() { return *App::Current().GetPorts().device; }

Signal<const std::string&>& LinkOpened() { return App::Current().Get<Links>().opened; }

}  // namespace engine
