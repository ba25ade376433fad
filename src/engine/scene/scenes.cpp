/*
 * Keeps the tree of nodes and swaps the scene in it. Load and LoadAsync only record what is
 * wanted; SwitchIfDue does the work, first moving a background load on and then replacing the
 * scene once m_next is set. The persistent and system nodes sit beside the scene under the top
 * node, so a swap leaves them alone.
 */
#include "engine/scene/scenes.h"

#include "engine/game.h"
#include "engine/render/sprite.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

const std::vector<SceneDefinition>& Definitions() { return App::Current().GetGame().scenes; }

int Checked(int index) {
  if (!Scenes::NameOf(index)) throw std::out_of_range("There is no scene " + std::to_string(index));
  return index;
}

}  // namespace

// m_next starts at 0, so scene 0 opens first unless a Load comes before the first SwitchIfDue.
Scenes::Scenes() : m_top(std::make_unique<Node>("Top")), m_next(0) {
  m_top->m_active = true;
  m_scene = &m_top->AddChild("Scene");
  m_persistent = &m_top->AddChild("Persistent");
  m_system = &m_top->AddChild("System");
  m_system->MarkSystem(true);
}

std::optional<std::string> Scenes::NameOf(int index) {
  if (index < 0 || index >= std::ssize(Definitions())) return std::nullopt;
  return Definitions()[index].name;
}

std::optional<int> Scenes::IndexOf(std::string_view name) {
  for (int index = 0; index < std::ssize(Definitions()); ++index) {
    if (Definitions()[index].name == name) return index;
  }
  return std::nullopt;
}

void Scenes::Load(int index) {
  Self().m_next = Checked(index);
  Self().m_load.reset();
}

// An unknown name becomes -1, which Checked turns into an out_of_range.
void Scenes::Load(std::string_view name) { Load(IndexOf(name).value_or(-1)); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int index) {
  auto load = std::make_shared<SceneLoad>();
  load->m_index = Checked(index);
  return Self().m_load = load;
}

void Scenes::AdvanceLoad() {
  const std::vector<std::string>& wanted = Definitions()[m_load->m_index].preload;
  std::size_t loaded = 0;
  for (const std::string& path : wanted) {
    if (Sprite::Find(path).Preload()) {
      ++loaded;
    } else if (m_priority == LoadingPriority::Low) {
      break;
    }
  }
  const bool ready = loaded == wanted.size();
  // With one of four sprites loaded this gives 0.9 * 1 / 4 = 0.225. An empty list counts as ready,
  // so nothing is divided by zero.
  m_load->m_progress = ready ? SceneLoad::kReady : SceneLoad::kReady * loaded / wanted.size();
  if (!ready || !m_load->m_allowed) return;
  m_load->m_progress = 1;
  m_next = m_load->m_index;
  m_load.reset();
}

void Scenes::SwitchIfDue() {
  if (m_load && !m_next) AdvanceLoad();
  // m_next is emptied before the switch, so a Load made while the scene is built or announced
  // waits for the next call.
  if (m_next) SwitchTo(*std::exchange(m_next, std::nullopt));
}

void Scenes::SwitchTo(int index) {
  Lifecycle::Get().TearDown(*m_scene);
  m_scene->Release();
  m_active = index;
  // Built inactive, so that its components wake only once the whole tree stands.
  m_scene = &m_top->AddChild(Definitions()[index].name, false);
  m_scene->SetAsFirstSibling();
  App::Current().Protect([&] { Definitions()[index].build(*m_scene); });
  m_scene->SetActive(true);
  App::Current().Protect([&] { m_changed.Emit(index); });
}

void Scenes::DestroyAll() {
  // The scene goes first, as it would on any change of scene, while the managers still work.
  Lifecycle::Get().TearDown(*m_scene);
  Lifecycle::Get().TearDown(*m_top);
  m_top.reset();
}

}  // namespace engine
