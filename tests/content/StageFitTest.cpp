#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "app/Components.h"
#include "engine/io/Bundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/media/Picture.h"
#include "engine/motion/animator/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "foundation/records/SongData.h"
#include "play/flow/SongEvents.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "stage/BGcameraMove.h"
#include "support/Paths.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;

// The tallest phone that the game is laid out for.
constexpr float kTallAspect = 1080.f / 2400;
// A pixel at least half opaque counts as drawn.
constexpr std::uint8_t kDrawn = 128;
// With the camera on the other side, this much of a singer's drawn width still shows.
constexpr float kMostly = 2.f / 3;
// How far the two singers' drawn bounds may reach into each other, in units.
constexpr float kLittle = 0.45f;

struct Span {
  float left = 1e9f, right = -1e9f;

  float Width() const { return right - left; }
  bool Empty() const { return right < left; }
  void Add(const Span& other) {
    left = std::min(left, other.left);
    right = std::max(right, other.right);
  }
  float Shown(const Span& view) const { return std::min(right, view.right) - std::max(left, view.left); }
};

// What a singer draws: its drawn pixels' bounds, and row by row where they begin and end, in world units.
struct Outline {
  static constexpr float kRow = 0.05f;

  Span bounds;
  std::map<int, Span> rows;  // By height, in rows of kRow.

  void Add(const Outline& other) {
    bounds.Add(other.bounds);
    for (const auto& [row, span] : other.rows) rows[row].Add(span);
  }
  // How far this, standing on the left, reaches into the other at the same height.
  float Into(const Outline& right) const {
    float most = -1e9f;
    for (const auto& [row, span] : rows) {
      if (const auto other = right.rows.find(row); other != right.rows.end())
        most = std::max(most, span.right - other->second.left);
    }
    return most;
  }
};

// The states that a singer plays through a song: resting and singing, hit or missed. A dodge, a fall and a
// show's own moves are left out.
bool IsSongPose(std::string_view state) {
  for (const std::string_view end : {"Idle", "Left", "Down", "Up", "Right", "Miss"}) {
    if (state.ends_with(end)) return true;
  }
  return false;
}

// Reads the drawn pixels of frames from their sheets, for as long as the frames are loaded.
class DrawnPixels {
 public:
  // Where a frame's drawn pixels lie, in its own units about its pivot, row by row from the top: a row's
  // height, and the span of its pixels that are at least half opaque.
  struct Row {
    float y;
    Span drawn;
  };

  const std::vector<Row>& Of(const Sprite& frame) {
    auto [place, added] = frames_.try_emplace(&frame);
    if (!added) return place->second;
    const Picture& sheet = Decoded(*frame.texture);
    const int left = static_cast<int>(std::lround(frame.uv.min.x * sheet.width));
    const int right = static_cast<int>(std::lround(frame.uv.max.x * sheet.width));
    const int top = static_cast<int>(std::lround(frame.uv.max.y * sheet.height));
    const int bottom = static_cast<int>(std::lround(frame.uv.min.y * sheet.height));
    const Rect area = frame.Area();
    const float unit = (area.max.x - area.min.x) / static_cast<float>(right - left);
    for (int y = top; y < bottom; ++y) {
      int first = right, last = left - 1;
      for (int x = left; x < right; ++x) {
        if (sheet.rgba[4 * (static_cast<std::size_t>(y) * sheet.width + x) + 3] < kDrawn) continue;
        first = std::min(first, x);
        last = x;
      }
      if (last < first) continue;
      place->second.push_back({area.max.y - (static_cast<float>(y - top) + 0.5f) * unit,
                               {area.min.x + static_cast<float>(first - left) * unit,
                                area.min.x + static_cast<float>(last + 1 - left) * unit}});
    }
    return place->second;
  }

 private:
  const Picture& Decoded(const Texture& texture) {
    auto [place, added] = sheets_.try_emplace(&texture);
    if (added) place->second = DecodePicture(texture.FileBytes());
    return place->second;
  }

  std::map<const Texture*, Picture> sheets_;
  std::map<const Sprite*, std::vector<Row>> frames_;
};

// Every look that a singer may wear on its stage: its own and those that its song may switch to.
std::vector<Ref<AnimatorController>> Looks(const Object& singer) {
  std::vector<Ref<AnimatorController>> looks{singer.Get<Animator>().Controller()};
  if (const auto* poses = singer.Find<DadFSM>())
    looks.insert(looks.end(), poses->OtherEnemys.begin(), poses->OtherEnemys.end());
  if (const auto* poses = singer.Find<PlayerFSM>())
    looks.insert(looks.end(), poses->SelfContro.begin(), poses->SelfContro.end());
  std::erase(looks, nullptr);
  return looks;
}

struct Frame {
  std::string pose;
  bool resting;
  Outline outline;
};

struct Singer {
  std::string name;
  std::vector<Frame> frames;
  Outline all, resting;
};

// The side of the stage that a singer sings on, as the camera's side events name them.
enum Side { kOpponent, kPlayer };

// Some songs look further right for the player, so that the two views share too little for both singers to
// show two thirds of themselves from the other side at a size that can be seen; there the opponent shows
// only its near side while the player sings.
bool LooksPastTheOpponent(const std::array<Span, 2>& views) {
  return (views[kPlayer].left + views[kPlayer].right) / 2 > 1.01f;
}

struct StageFitTest : testing::Test {
  StageFitTest() {
    app::RegisterComponents(Service<Registry>());
    game.world.Provide(std::make_shared<Resources>(test::ProgramPath("resources")));
  }

  // The song's stage as the game builds it, laid out but never woken.
  Object& Stage(const SongData& song) {
    Object& shelf = game.Make(R"({"active": false})");
    const std::string name = song.StageName();
    if (song.IsBuiltIn())
      return Service<Resources>().Load<Template>("Prefab/Scene/" + name)->Instantiate(&shelf);
    bundles.push_back(Bundle::Open(test::ProgramPath("server") + "/ZUB/ZUB5/" + name));
    return bundles.back()->Load<Template>(name)->Instantiate(&shelf);
  }

  // Each frame of the song's poses of a singer, where it lies on its stage.
  Singer Poses(const Object& stage, const std::string& name) {
    const Object& singer = stage.Child(name);
    Singer poses{name};
    for (const Ref<AnimatorController>& look : Looks(singer)) {
      for (const auto& layer : look->Layers()) {
        for (const auto& state : layer.states) {
          if (!IsSongPose(state.name)) continue;
          for (const Ref<Sprite>& sprite : state.frames) {
            if (!sprite) continue;
            Frame& frame =
                poses.frames.emplace_back(look->Name() + " " + state.name, state.name.ends_with("Idle"));
            for (const auto& [y, drawn] : pixels.Of(*sprite)) {
              const Vec3 from = singer.PointToWorld({drawn.left, y, 0}),
                         to = singer.PointToWorld({drawn.right, y, 0});
              const Span world{std::min(from.x, to.x), std::max(from.x, to.x)};
              frame.outline.bounds.Add(world);
              frame.outline.rows[static_cast<int>(std::floor(from.y / Outline::kRow))].Add(world);
            }
            poses.all.Add(frame.outline);
            if (frame.resting) poses.resting.Add(frame.outline);
          }
        }
      }
    }
    return poses;
  }

  // What the stage camera shows across on the tallest phone with the camera on each side, where the
  // song's notes move it.
  std::array<Span, 2> Views(const SongData& song) {
    Object& eye = game.Make(R"({"name": "BGCamera", "position": [0, -2.7, -10], "components": {
        "Camera": {"orthographic": false, "fieldOfView": 65}, "BGcameraMove": {}}})");
    SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, song);
    std::array<Span, 2> views;
    for (const Side side : {kOpponent, kPlayer}) {
      SceneBus::PostNotification(
          side == kOpponent ? GameSceneEvent::Note_Belong_Other : GameSceneEvent::Note_Belong_Self, nullptr);
      game.Run(1.2);
      const float x = eye.Position().x;
      const float half = eye.Get<Camera>().HalfHeightAt(-eye.Position().z) * kTallAspect;
      views[side] = {x - half, x + half};
    }
    eye.Destroy();
    game.Frame();
    return views;
  }

  // Every song whose stage ships.
  std::vector<SongData> Songs() const {
    const Json list =
        Json::Parse(ReadFile(test::ProgramPath("resources") + "/GameData/SongList.json"), "SongList");
    std::vector<SongData> songs;
    for (const Json& row : list.Items()) {
      SongData song{.SongID = row["id"].String(),
                    .Player2 = row["player2"].String(),
                    .SongScene = row["scene"].String()};
      if (song.IsBuiltIn() ||
          std::filesystem::exists(test::ProgramPath("server") + "/ZUB/ZUB5/" + song.StageName()))
        songs.push_back(std::move(song));
    }
    return songs;
  }

  test::TestWorld game;
  std::vector<std::shared_ptr<Bundle>> bundles;
  DrawnPixels pixels;
};

// On the tallest phone every singer is whole, in every pose that a song plays, while the camera is on its
// side. While the camera is on the other side, each still shows two thirds of its width at rest, and the
// two at rest reach into each other no more than a little.
TEST_F(StageFitTest, EachSingerIsWholeOnItsSideOfTheTallestScreen) {
  int checked = 0;
  for (const SongData& song : Songs()) {
    SCOPED_TRACE(song.SongID + " " + song.StageName());
    Object& stage = Stage(song);
    pixels = {};
    const std::array<Span, 2> views = Views(song);
    const Singer singers[] = {Poses(stage, "ot"), Poses(stage, "bf")};
    for (const Side side : {kOpponent, kPlayer}) {
      const Singer& singer = singers[side];
      const Span own = views[side], other = views[1 - side];
      EXPECT_GE(singer.all.bounds.left, own.left - 0.01f) << singer.name << " with the camera on its side";
      EXPECT_LE(singer.all.bounds.right, own.right + 0.01f) << singer.name << " with the camera on its side";
      if (side == kOpponent && LooksPastTheOpponent(views)) continue;
      const Frame* least = nullptr;
      for (const Frame& frame : singer.frames) {
        const Span drawn = frame.outline.bounds;
        if (frame.resting &&
            (!least || drawn.Shown(other) / drawn.Width() <
                           least->outline.bounds.Shown(other) / least->outline.bounds.Width()))
          least = &frame;
      }
      ASSERT_TRUE(least) << singer.name << " has no resting pose";
      EXPECT_GE(least->outline.bounds.Shown(other), kMostly * least->outline.bounds.Width())
          << singer.name << " in " << least->pose << " with the camera on the other side";
    }
    EXPECT_LE(singers[kOpponent].resting.Into(singers[kPlayer].resting), kLittle);
    stage.Parent()->Destroy();
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
