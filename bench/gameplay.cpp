// What a run costs, while a bot plays the densest song through all three passes. Times are CPU times, so that other
// work on the machine doesn't count; run.disk_calls shows apart that no frame with falling tiles waits for a file.

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <map>
#include <random>

#include "core/catalogue/game_manager.h"
#include "core/config/game_data_file_path.h"
#include "core/config/scene_id.h"
#include "core/config/zb_player_prefs_define.h"
#include "core/events/event_dispatcher.h"
#include "engine/data/files.h"
#include "engine/data/prefs.h"
#include "engine/data/resources.h"
#include "engine/render/camera.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/run/sonarra_game_play.h"
#include "gameplay/sound/sound_manager.h"
#include "gameplay/themes/themes_in_game_controller.h"
#include "gameplay/tiles/note_simple.h"
#include "home/cosmetics/cosmetic_catalogues.h"
#include "platform/openal_out.h"
#include "probes.h"
#include "support/bot.h"
#include "support/home.h"
#include "support/test_server.h"

namespace {
thread_local long allocations = 0;
}

// At this level the C libraries' allocations count too, and operator new comes through here.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t size) noexcept { return ++allocations, __libc_malloc(size); }
void* calloc(std::size_t count, std::size_t size) noexcept { return ++allocations, __libc_calloc(count, size); }
void* realloc(void* block, std::size_t size) noexcept { return ++allocations, __libc_realloc(block, size); }
}
#endif

namespace bench {
namespace {

using namespace sonarra;
using Play = SonarraGamePlay;
using test::Phone;

constexpr int kPasses = 3;
constexpr int kWarmUpTiles = 30;
// The software renderer takes minutes over a whole run, so one frame in so many is rendered.
constexpr int kRenderEvery = 16;
constexpr int kUptimeSeconds = 10 * 60 * 60;
constexpr int kLoadRounds = 7;

struct Choice {
  std::string serverUrl;
  int song = 0;
  int theme = 0;
};

test::PhoneSetup SetupFor(const Choice& choice, test::PhoneSetup setup) {
  setup.serverUrl = choice.serverUrl;
  const auto wearTheme = [theme = choice.theme](UserDataModel& user) {
    user.ListThemeUnlocked.push_back(theme);
    engine::Prefs::SetInt(ZBPlayerPrefsDefine::KX_CURENT_THEMES_INGAME, theme);
  };
  return test::Profile::Veteran(wearTheme, std::move(setup));
}

void Start(test::Bot& bot, const Choice& choice) {
  bot.Open(choice.song);
  // A song may bring a theme of its own.
  bot.Game()->Themes().ChangeThemes(choice.theme);
  bot.TapStart();
}

// Calls `step` for each frame in which tiles fall, from the start tile to the last tile of the last pass.
void PlayRun(Phone& phone, const Choice& choice, const std::function<void(test::Bot&)>& step) {
  test::Bot bot{phone};
  Start(bot, choice);
  while (*Play::NumTileConsumed < kPasses * *Play::CountListTileData) {
    if (bot.Game()->IsPlayingGame()) {
      step(bot);
      continue;
    }
    if (bot.Game()->CurrentGameStage != Play::GameStage::Paused) phone.Fail("The bot lost the run");
    bot.Move();
    phone.WaitUntil([&] { return phone.CanTap("CloseAd") || phone.CanTap("No"); });
    if (phone.CanTap("CloseAd")) phone.Tap("CloseAd");
    phone.Tap("Play");
  }
}

void LoadSong(Phone& phone, const SongRef& song) {
  bool isLoaded = false;
  engine::Node& listener = engine::Scenes::Top().AddChild("Listener");
  RegisterListener(listener.Add<engine::Component>(), ZBEventID::LoadSongSuccess, [&] { isLoaded = true; });
  SoundManager::Instance().LoadSongMode(song);
  phone.WaitUntil([&] { return isLoaded; });
  listener.Destroy();
}

int DensestSong(Phone& phone) {
  std::map<float, int> byTilesPerSecond;
  for (const SongRef& song : SongList(GameManager::Instance().Music_GetListSong())) {
    LoadSong(phone, song);
    const std::vector<TileData> tiles = LevelLoader::ParseSongToTile();
    byTilesPerSecond[tiles.size() / (tiles.back().startTime - tiles.front().startTime)] = song->ID;
  }
  return byTilesPerSecond.rbegin()->second;
}

int CountNodes(const engine::Node& node) {
  int count = 1;
  for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
  return count;
}

struct FrameFigures {
  double logicP99 = 0;
  long drawCalls = 0;
  long steadyAllocations = 0;
  // The same without the breaks between passes, where applause starts and the next ad is fetched.
  long steadyAllocationsInPasses = 0;
  long diskCalls = 0;
  long objectsCreated = 0;
  long vertices = 0;
};

// Frames are painted at a phone's size, and not shown.
FrameFigures MeasureFrames(const Choice& choice) {
  DisplayProbe display;
  FilesProbe files;
  const auto wrap = [&](engine::Ports& ports) {
    display.Wrap(ports.display);
    files.Wrap(ports.files);
  };
  Phone phone{SetupFor(choice, {.editPorts = wrap})};
  phone.SetDrawEveryFrame(true);
  const auto diskCalls = [&] { return display.diskCalls.Count() + files.diskCalls.Count(); };

  FrameFigures figures;
  std::vector<double> times;
  PlayRun(phone, choice, [&](test::Bot& bot) {
    bot.Move();
    const int pressed = *Play::NumTileConsumed;
    const TileData* newest = &bot.Game()->GetLastNoteGenerate()->Data();
    const int nodes = CountNodes(engine::Scenes::Top());
    const int calls = diskCalls();
    const long before = allocations;
    const double time = Timed(CLOCK_THREAD_CPUTIME_ID, [&] { phone.Step(); });
    const long allocated = allocations - before;

    times.push_back(time);
    figures.diskCalls += diskCalls() - calls;
    figures.drawCalls = std::max(figures.drawCalls, std::ssize(display.lastList->batches));
    figures.vertices += std::ssize(display.lastList->vertices);
    if (pressed < kWarmUpTiles) return;
    figures.objectsCreated += std::max(0, CountNodes(engine::Scenes::Top()) - nodes);
    const bool isSteady = pressed == *Play::NumTileConsumed && newest == &bot.Game()->GetLastNoteGenerate()->Data();
    if (isSteady) figures.steadyAllocations += allocated;
    if (isSteady && pressed % *Play::CountListTileData != 0) figures.steadyAllocationsInPasses += allocated;
  });
  figures.logicP99 = Percentile(times, 99);
  return figures;
}

// Keeps a copy of each texture, to draw the game's lists with SDL alone.
class BareSdl : public DisplayProbe {
 public:
  engine::TextureId CreateTexture(const engine::Pixels& pixels) override {
    const engine::TextureId id = DisplayProbe::CreateTexture(pixels);
    m_copies[id] = SDL_CreateTexture(CurrentRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width,
                                     pixels.height);
    SDL_BlendMode blend{};
    SDL_GetRenderDrawBlendMode(CurrentRenderer(), &blend);
    SDL_SetTextureBlendMode(m_copies[id], blend);
    UpdateCopy(id, 0, 0, pixels);
    return id;
  }
  void UpdateTexture(engine::TextureId texture, int x, int y, const engine::Pixels& pixels) override {
    DisplayProbe::UpdateTexture(texture, x, y, pixels);
    UpdateCopy(texture, x, y, pixels);
  }

  void Replay() const {
    constexpr int kStride = sizeof(engine::Vertex);
    SDL_Renderer* renderer = CurrentRenderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    for (const engine::DrawBatch& batch : lastList->batches) {
      const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.width, batch.clip.height};
      const engine::Vertex& first = lastList->vertices[batch.firstVertex];
      SDL_RenderSetClipRect(renderer, &clip);
      SDL_RenderGeometryRaw(renderer, m_copies.at(batch.texture), &first.x, kStride,
                            reinterpret_cast<const SDL_Color*>(&first.r), kStride, &first.u, kStride, batch.vertexCount,
                            &lastList->indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    FinishDrawing();
  }

 private:
  void UpdateCopy(engine::TextureId texture, int x, int y, const engine::Pixels& pixels) {
    const SDL_Rect area{x, y, pixels.width, pixels.height};
    SDL_UpdateTexture(m_copies.at(texture), &area, pixels.rgba.data(), pixels.width * 4);
  }

  // The renderer frees them when it goes.
  std::map<engine::TextureId, SDL_Texture*> m_copies;
};

// On the process's clock, since a software renderer draws on threads of its own.
double CostVsBareSdl(const Choice& choice) {
  BareSdl display;
  const auto wrap = [&](engine::Ports& ports) { display.Wrap(ports.display); };
  Phone phone{SetupFor(choice, {.size = {540, 960}, .render = true, .editPorts = wrap})};
  phone.SetDrawEveryFrame(true);
  double whole = 0;
  double bare = 0;
  int frame = 0;
  PlayRun(phone, choice, [&](test::Bot& bot) {
    if (++frame % kRenderEvery != 0) return bot.Step();
    bot.Move();
    display.shows = true;
    whole += Timed(CLOCK_PROCESS_CPUTIME_ID, [&] { phone.Step(); });
    display.shows = false;
    bare += Timed(CLOCK_PROCESS_CPUTIME_ID, [&] { display.Replay(); });
  });
  return whole / bare;
}

// A phone whose next tile, of the given type, is about to be pressed.
struct Twin {
  Twin(const Choice& choice, TileType type)
      : phone(SetupFor(choice, {.editPorts = [this](engine::Ports& ports) { display.Wrap(ports.display); }})) {
    Start(bot, choice);
    phone.SetDrawEveryFrame(true);
    bot.PlayTiles(1);
    bot.PlayUntil([&] { return bot.Game()->GetNoteNeedTouch()->GetTypeNote() == type; });
    tile = bot.Game()->GetNoteNeedTouch();
    bot.tileLimit = 0;
    bot.PlayUntil([&] { return tile->GetBottomPosition() < *Play::PerfectPositionY; });
  }

  // Runs a frame, and gives what it drew on and around the tile.
  std::string StepAndLook() {
    phone.Step();
    const engine::Vec2 reach{Play::OFFSET_POSITION * 0.6f, 0.1f};
    const engine::Vec2 low = engine::Camera::WorldToScreen(tile->Position() - reach);
    const engine::Vec2 high =
        engine::Camera::WorldToScreen(tile->Position() + reach + engine::Vec2(0, tile->HeightInUnit()));
    const float height = static_cast<float>(display.Size().y);
    std::string drawn;
    for (const engine::Vertex& v : display.lastList->vertices) {
      if (v.x < low.x || v.x > high.x || height - v.y < low.y || height - v.y > high.y) continue;
      drawn.append(reinterpret_cast<const char*>(&v), sizeof(v));
    }
    return drawn;
  }

  DisplayProbe display;
  Phone phone;
  test::Bot bot{phone};
  const NoteSimple* tile = nullptr;
};

// Two phones play alike until only one is touched. The first frame that differs at the tile shows the touch.
int FramesToFeedback(const Choice& choice, TileType type) {
  Twin touched(choice, type);
  Twin untouched(choice, type);
  if (touched.StepAndLook() != untouched.StepAndLook()) touched.phone.Fail("The two phones differ before the touch");
  touched.phone.App();
  touched.phone.FingerDown(touched.tile->Position() + engine::Vec2(0, 1), 2);
  int frames = 0;
  while (touched.StepAndLook() == untouched.StepAndLook()) {
    if (++frames == 60) touched.phone.Fail("The touch never showed");
  }
  if (!touched.tile->GetFinish()) touched.phone.Fail("The touch missed its tile");
  return frames;
}

// The real mixer, which can be spared hours of silence.
struct Mixer : platform::OpenAlOut {
  Mixer() : OpenAlOut(Output::Silent) {}
  void Advance(double seconds) override { OpenAlOut::Advance(runs ? seconds : 0); }

  bool runs = true;
};

// How far the song is ahead of the tiles, in seconds of the song, judged by where this tile is.
double SongLead(const NoteSimple& tile) {
  const double tilesAway = (tile.GetBottomPosition() - *Play::PerfectPositionY) / Play::DEFAULT_SIZE_TILE_Y;
  return SoundManager::Instance().GetCurrentSongTime() - (tile.Data().startTime - tilesAway * *Play::SECOND_PER_TILE);
}

// A pass's first press starts the song, so drift is what the lead gains or loses from there to the last press.
double WorstDriftMs(const Choice& choice) {
  Mixer mixer;
  test::HomePhone phone{SetupFor(choice, {.editPorts = [&](engine::Ports& ports) { ports.audio = &mixer; }})};
  mixer.runs = false;
  for (int second = 0; second < kUptimeSeconds; second += 5) phone.Step(5);
  mixer.runs = true;

  std::mt19937 random(1);
  std::uniform_real_distribution<double> usualFrame(0.008, 0.025);
  std::bernoulli_distribution stalls(0.01);
  double leadAtStart = 0;
  std::vector<double> drifts;
  PlayRun(phone, choice, [&](test::Bot& bot) {
    const int before = *Play::NumTileConsumed;
    const int tiles = *Play::CountListTileData;
    const NoteSimple& tile = *bot.Game()->GetNoteNeedTouch();
    bot.Step(stalls(random) ? 0.1 : usualFrame(random));
    if (*Play::NumTileConsumed == before) return;
    if (before % tiles == 0) leadAtStart = SongLead(tile);
    if (*Play::NumTileConsumed % tiles == 0) drifts.push_back(std::abs(SongLead(tile) - leadAtStart) * 1000);
  });
  if (drifts.size() != kPasses) phone.Fail("The end of a pass went unmeasured");
  return std::ranges::max(drifts);
}

void DecodeAlone(const std::string& file) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) throw std::runtime_error("Can't open " + file);
  char samples[1 << 14];
  while (ov_read(&ogg, samples, sizeof(samples), 0, 2, 1, nullptr) > 0) continue;
  ov_clear(&ogg);
}

// From asking for the song until its sound and its level are ready, the worker's time included.
double LoadVsDecode(const Choice& choice) {
  Mixer mixer;
  mixer.runs = false;
  test::HomePhone phone{SetupFor(choice, {.editPorts = [&](engine::Ports& ports) { ports.audio = &mixer; }})};
  const SongRef song = phone.Song(choice.song);
  const std::string name = fmt::format("{}/{}.ogg", GameDataFilePath::MUSIC_PATH, song->SongNameDownload);
  const std::string file = song->IsLocal ? engine::Resources::BytesPath(name) : engine::Files::FullPath(name);
  LoadSong(phone, song);
  std::vector<double> ratios;
  for (int round = 0; round < kLoadRounds; ++round) {
    // The song that was loaded last is kept, and would cost nothing.
    LoadSong(phone, phone.Song(test::kTutorialSong));
    const double load = Timed(CLOCK_PROCESS_CPUTIME_ID, [&] { LoadSong(phone, song); });
    ratios.push_back(load / Timed(CLOCK_PROCESS_CPUTIME_ID, [&] { DecodeAlone(file); }));
  }
  return Percentile(ratios, 50);
}

// Each figure is the worst of all themes. Gives the theme that draws most.
int ReportThemes(Choice choice, int themes) {
  std::vector<FrameFigures> runs;
  int framesToFeedback = 0;
  for (choice.theme = 0; choice.theme < themes; ++choice.theme) {
    runs.push_back(MeasureFrames(choice));
    for (const TileType type : {TileType::Normal, TileType::LongNote}) {
      framesToFeedback = std::max(framesToFeedback, FramesToFeedback(choice, type));
    }
  }
  const auto worst = [&](auto figure) { return std::ranges::max(runs, {}, figure).*figure; };
  fmt::print("frame.logic_p99_ms {:.3f}\n", worst(&FrameFigures::logicP99));
  fmt::print("frame.draw_calls {}\n", worst(&FrameFigures::drawCalls));
  fmt::print("frame.steady_allocations {}\n", worst(&FrameFigures::steadyAllocations));
  fmt::print("frame.steady_allocations_in_passes {}\n", worst(&FrameFigures::steadyAllocationsInPasses));
  fmt::print("run.disk_calls {}\n", worst(&FrameFigures::diskCalls));
  fmt::print("run.objects_created {}\n", worst(&FrameFigures::objectsCreated));
  fmt::print("touch.frames_to_feedback {}\n", framesToFeedback);
  return static_cast<int>(std::ranges::max_element(runs, {}, &FrameFigures::vertices) - runs.begin());
}

void Report() {
  const test::TestServer server{test::TestServer::Storage::Built};
  Choice choice{server.Url()};
  int themes = 0;
  {
    test::HomePhone phone{SetupFor(choice, {})};
    choice.song = DensestSong(phone);
    themes = static_cast<int>(ThemesInGameDatabase::Instance().ListThemes.size());
  }
  choice.theme = ReportThemes(choice, themes);
  fmt::print("sync.drift_ms {:.1f}\n", WorstDriftMs(choice));
  fmt::print("song.load_vs_decode {:.2f}\n", LoadVsDecode(choice));
  fmt::print("frame.cost_vs_bare_sdl {:.2f}\n", CostVsBareSdl(choice));
}

}  // namespace
}  // namespace bench

int main() { bench::Report(); }
