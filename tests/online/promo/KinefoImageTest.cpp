/*
 * Loads small generated animations into KinefoImage views and checks where the frames come from:
 * from memory while some view holds them, else from the frame cache on disk, else by decoding the
 * bytes. To tell the sources apart, the tests take the others away, by dropping views, deleting
 * the cache or passing bytes that are no GIF. Loading runs as a coroutine with work on other
 * threads, so a test starts it and then runs frames until the state leaves Loading. The rest
 * covers playback, damaged caches and loads that are interrupted or refused.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "encode/Encode.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/layout/AspectFitter.h"
#include "foundation/data/DataManager.h"
#include "online/promo/FrameCache.h"
#include "online/promo/KinefoImage.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;
using State = KinefoImage::State;

// One opaque colour per picture, four bytes to a pixel; the red value tells which frame a texture
// was made from.
Picture Plain(int width, int height, std::uint8_t red) {
  Picture picture(width, height);
  for (std::size_t at = 0; at < picture.rgba.size(); at += 4) {
    picture.rgba[at] = red;
    picture.rgba[at + 3] = 255;
  }
  return picture;
}

// Three frames of a 40 x 20 animation.
Gif Sample(int loopCount) {
  // GIF counts delays in hundredths of a second, so 0.1, 0.25 and 0.5 survive encoding exactly and
  // can be compared with ==. One round lasts 0.85 s, and the aspect ratio is 40 / 20 = 2.
  return {40,
          20,
          loopCount,
          {{Plain(40, 20, 10), 0.1f}, {Plain(40, 20, 120), 0.25f}, {Plain(40, 20, 240), 0.5f}}};
}

struct GifView : testing::Test {
  GifView() {
    // The path is static and shared by all tests in the process, so it is set again for each one,
    // to a folder of its own world.
    DataManager::promoPath = game.resources / "promo";
    view->m_rawImage = object.Add<RawImage>();
    view->m_imgAspectCtrl = object.Add<AspectFitter>();
  }

  Handle<KinefoImage> View(std::string name) {
    Object& other = Object::Create(std::move(name));
    Handle<KinefoImage> made = other.Add<KinefoImage>();
    made->m_rawImage = other.Add<RawImage>();
    made->m_imgAspectCtrl = other.Add<AspectFitter>();
    return made;
  }
  // Runs frames until the view is no longer loading.
  void Settle(const Handle<KinefoImage>& loading) {
    // The sleep gives the other threads real time, while Frame(0) adds no game time that would
    // move the animation on. The limit of 2000 frames, at least two seconds, keeps a load that
    // never ends from hanging the test.
    for (int frame = 0; frame < 2000 && loading->nowState == State::Loading; ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      game.Frame(0);
    }
  }
  void Load(std::string bytes, int* results = nullptr) { Load(view, std::move(bytes), results); }
  void Load(const Handle<KinefoImage>& into, std::string bytes, int* results = nullptr) {
    // results is captured as a pointer, so the counter has to live until the load has ended.
    into->StartRoutine(into->SetGifFromByteCoroutine(std::move(bytes), "com.test.app", true, [results] {
      if (results) ++*results;
    }));
    Settle(into);
  }
  // What no view holds is no longer in memory.
  void Drop(const Handle<KinefoImage>& gone) {
    gone->Owner().Destroy();
    game.Frame(0);
  }
  fs::path Cache() const { return DataManager::promoPath / "com.test.app_textures"; }
  std::vector<float> Delays() const {
    std::vector<float> delays;
    for (const auto& frame : view->m_gifTextureList) delays.push_back(frame.m_delaySec);
    return delays;
  }

  test::TestWorld game;
  Object& object = Object::Create("View");
  Handle<KinefoImage> view = object.Add<KinefoImage>();
};

TEST_F(GifView, ALaterLoadComesFromTheCacheWithTheSameFramesSizeAndLoops) {
  Load(encode::EncodeGif(Sample(2)));
  ASSERT_EQ(view->nowState, State::Playing);
  EXPECT_EQ(Delays(), (std::vector<float>{0.1f, 0.25f, 0.5f}));
  EXPECT_FLOAT_EQ(view->m_imgAspectCtrl->ratio, 2);
  for (const char* file : {"0.png", "1.png", "2.png", "com.test.app.xml"})
    EXPECT_TRUE(exists(Cache() / file)) << file;
  // No working folder may stay behind beside the finished cache.
  EXPECT_FALSE(exists(fs::path(Cache().string() + ".part")));

  // With no view left, nothing is held in memory: a fresh view, given bytes that are no GIF, reads the cache.
  Drop(view);
  Handle<KinefoImage> fresh = View("Other");
  int results = 0;
  fresh->StartRoutine(fresh->SetGifFromByteCoroutine("not a gif", "com.test.app", true, [&] { ++results; }));
  Settle(fresh);
  EXPECT_EQ(fresh->nowState, State::Playing);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(fresh->width, 40);
  EXPECT_EQ(fresh->height, 20);
  EXPECT_EQ(fresh->loopCount, 2);
  EXPECT_FLOAT_EQ(fresh->m_imgAspectCtrl->ratio, 2);
  ASSERT_EQ(fresh->m_gifTextureList.size(), 3u);
  EXPECT_EQ(fresh->m_gifTextureList[1].m_delaySec, 0.25f);
  // 240 is the red of the third frame: the pixels came back, in the right order.
  EXPECT_EQ(fresh->m_gifTextureList[2].m_texture2d->Pixels().rgba[0], 240);
}

// A promotion row that scrolls back into the list loads its animation again, and must find it in memory.
TEST_F(GifView, AnAnimationShownAgainIsTakenFromMemoryAtOnce) {
  Load(encode::EncodeGif(Sample(0)));
  ASSERT_EQ(view->nowState, State::Playing);
  // Kept to compare identity below: the same texture has to come back, not an equal copy.
  const Ref<Texture> first = view->m_gifTextureList[0].m_texture2d;
  fs::remove_all(Cache());  // Neither the disk nor the bytes could answer.

  Handle<KinefoImage> other = View("Other");
  for (const Handle<KinefoImage>& again : {view, other}) {
    again->StartRoutine(again->SetGifFromByteCoroutine("not a gif", "com.test.app", true, nullptr));
    // No frame has run since StartRoutine, so the answer came before the coroutine first waited.
    EXPECT_EQ(again->nowState, State::Playing) << "in the same step";
    ASSERT_EQ(again->m_gifTextureList.size(), 3u);
    EXPECT_EQ(again->m_gifTextureList[0].m_texture2d, first);
    EXPECT_FALSE(first->IsEmpty());
  }
  // The frames outlive a view that lets go of them, for the others.
  view->Clear();
  // The test's own Ref keeps the texture object alive in any case, so it is the contents that are
  // checked.
  EXPECT_FALSE(first->IsEmpty());
  EXPECT_EQ(other->m_rawImage->texture, first);
}

// Reading the frame cache must not hold up a frame: here a frame file that cannot be read until the test
// says so. The view stays empty meanwhile, and shows the frames once they have come.
TEST_F(GifView, TheFrameCacheIsReadOffTheMainThread) {
  frame_cache::Write(DataManager::promoPath, "com.test.app", Sample(0));
  const fs::path held = Cache() / "1.png";
  const std::string bytes = ReadFile(held);
  fs::remove(held);
  // Opening a FIFO for reading blocks until a writer opens it, which holds the load at the second
  // frame for as long as the test likes. The real bytes were read before the file was replaced.
  ASSERT_EQ(mkfifo(held.c_str(), 0600), 0);
  std::promise<void> release;
  // The wait ends after three seconds even without release. A load that read on the main thread
  // would block in StartRoutine or Frame, and would then go on and fail the check for Loading
  // instead of hanging the test. bytes and held are captured by reference and declared earlier, so
  // they outlive the thread.
  std::jthread writer([&bytes, &held, released = release.get_future()] {
    // Without a reader for long, the load has blocked the test's own thread.
    released.wait_for(std::chrono::seconds(3));
    std::ofstream(held, std::ios::binary) << bytes;
  });

  view->StartRoutine(view->SetGifFromByteCoroutine("not a gif", "com.test.app", true, nullptr));
  for (int frame = 0; frame < 10; ++frame) game.Frame(0.01);
  EXPECT_EQ(view->nowState, State::Loading);
  EXPECT_EQ(view->m_rawImage->texture, nullptr);
  release.set_value();
  // Returns once the load has opened the FIFO and the bytes are written.
  writer.join();
  Settle(view);
  EXPECT_EQ(view->nowState, State::Playing);
  EXPECT_EQ(Delays(), (std::vector<float>{0.1f, 0.25f, 0.5f}));
  EXPECT_EQ(view->m_rawImage->texture, view->m_gifTextureList[0].m_texture2d);
}

TEST_F(GifView, ALoopCountOfTwoStopsOnTheLastFrameAndPlayStartsAgain) {
  Load(encode::EncodeGif(Sample(2)));
  // Runs frames of 0.01 s and lists the indices shown, with repeats in a row left out. A texture
  // that is not in the list would appear as index 3, one past the end.
  const auto shownFrames = [this](int frames) {
    std::vector<std::size_t> shown;
    for (int frame = 0; frame < frames; ++frame) {
      game.Frame(0.01);
      const auto& list = view->m_gifTextureList;
      const auto at =
          std::ranges::find(list, view->m_rawImage->texture, &KinefoImage::GifTexture::m_texture2d);
      const auto index = static_cast<std::size_t>(at - list.begin());
      if (shown.empty() || shown.back() != index) shown.push_back(index);
    }
    return shown;
  };
  // Two rounds take 1.7 s and 300 frames cover 3 s, so the playback has ended well before the list
  // is returned.
  EXPECT_EQ(shownFrames(300), (std::vector<std::size_t>{0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(view->nowState, State::Ready);
  view->Play();
  EXPECT_EQ(view->nowState, State::Playing);
  EXPECT_EQ(view->m_rawImage->texture, view->m_gifTextureList[0].m_texture2d);

  // Without a loop count it goes round for good.
  view->loopCount = 0;
  // Four seconds hold more than four rounds of three frames, well above the six changes that two
  // loops would give.
  EXPECT_GT(shownFrames(400).size(), 6u);
  EXPECT_EQ(view->nowState, State::Playing);
}

TEST_F(GifView, AViewThatCannotShowACachedAnimationLeavesTheCache) {
  Load(encode::EncodeGif(Sample(0)));
  ASSERT_TRUE(exists(Cache()));
  Object& other = Object::Create("NoAspect");
  Handle<KinefoImage> bare = other.Add<KinefoImage>();
  bare->m_rawImage = other.Add<RawImage>();
  // The view has no AspectFitter, so the load fails through no fault of the cache, which must not
  // be deleted for it.
  bare->StartRoutine(bare->SetGifFromByteCoroutine("not a gif", "com.test.app", true, nullptr));
  Settle(bare);
  EXPECT_EQ(bare->nowState, State::None);
  EXPECT_TRUE(exists(Cache() / "0.png"));
}

TEST_F(GifView, ADamagedCacheIsDeletedSoThatTheNextLoadDecodesAgain) {
  const std::string bytes = encode::EncodeGif(Sample(0));
  // While a view holds the frames they would come from memory and the damaged files would not be
  // read; first is dropped below for the same reason.
  Drop(view);
  for (const char* damage : {"frame missing", "frame cut short", "delay missing", "delay file broken"}) {
    fs::remove_all(Cache());
    const Handle<KinefoImage> first = View("First");
    Load(first, bytes);
    ASSERT_EQ(first->nowState, State::Playing) << damage;
    Drop(first);
    const std::string_view what = damage;
    if (what == "frame missing") fs::remove(Cache() / "2.png");
    // Forty bytes cover the PNG signature and header chunk, 8 + 25, but no complete image data.
    if (what == "frame cut short") ReplaceFile(Cache() / "1.png", ReadFile(Cache() / "1.png").substr(0, 40));
    if (what == "delay missing") {
      std::string xml = ReadFile(Cache() / "com.test.app.xml");
      // 8 and 9 are the lengths of the two tags. The XML stays well formed and lacks just the
      // delay of the second frame.
      xml.replace(xml.find("<image1>"), 8, "<imageX>");
      xml.replace(xml.find("</image1>"), 9, "</imageX>");
      ReplaceFile(Cache() / "com.test.app.xml", xml);
    }
    if (what == "delay file broken") ReplaceFile(Cache() / "com.test.app.xml", "<gif><delay>");

    const Handle<KinefoImage> second = View("Second");
    const test::LogCapture log;
    // The bytes are good, yet this load ends empty: it deletes the cache and does not fall back on
    // decoding. The next one finds no cache and decodes.
    Load(second, bytes);
    EXPECT_EQ(second->nowState, State::None) << damage;
    EXPECT_FALSE(exists(Cache())) << damage;
    EXPECT_THAT(log.Text(), testing::HasSubstr("damaged")) << damage;

    Load(second, bytes);
    EXPECT_EQ(second->nowState, State::Playing) << damage;
    EXPECT_EQ(second->m_gifTextureList.size(), 3u) << damage;
    Drop(second);
  }
}

TEST_F(GifView, AViewHiddenWhileLoadingCanLoadAgain) {
  const std::string bytes = encode::EncodeGif(Sample(0));
  view->StartRoutine(view->SetGifFromByteCoroutine(bytes, "com.test.app", true, nullptr));
  ASSERT_EQ(view->nowState, State::Loading);
  // Hiding ends the coroutine midway. If the state stayed at Loading, the view would refuse any
  // later load.
  object.SetActive(false);
  EXPECT_EQ(view->nowState, State::None);
  object.SetActive(true);
  Load(bytes);
  EXPECT_EQ(view->nowState, State::Playing);
}

TEST_F(GifView, BadBytesAndASecondLoadChangeNothing) {
  const test::LogCapture log;
  Load("GIF89a but not really");
  EXPECT_EQ(view->nowState, State::None);
  EXPECT_FALSE(exists(Cache()));
  EXPECT_THAT(log.Text(), testing::HasSubstr("Gif texture get error."));

  const std::string bytes = encode::EncodeGif(Sample(0));
  // The second call is refused with a log line, and Stop while loading does no more than log; the
  // first load goes on undisturbed.
  view->StartRoutine(view->SetGifFromByteCoroutine(bytes, "com.test.app", true, nullptr));
  view->StartRoutine(view->SetGifFromByteCoroutine(bytes, "com.test.app", true, nullptr));
  EXPECT_THAT(log.Text(), testing::HasSubstr("Already loading."));
  view->Stop();
  EXPECT_THAT(log.Text(), testing::HasSubstr("State is not Playing and Pause."));
  // The empty bytes are refused like the second load, since the view is still loading; what counts
  // is the Settle inside Load.
  Load("");  // Lets the first load end.
  EXPECT_EQ(view->nowState, State::Playing);
}

}  // namespace
