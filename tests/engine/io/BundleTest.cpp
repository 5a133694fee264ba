/*
 * Packs entries with WriteBundle, opens the bytes as a Bundle and checks lookup, closing, damage
 * and size limits. Pack hands the archive back as a string, so a test can cut or change bytes
 * before Open writes them to another file.
 */
#include "engine/io/Bundle.h"

#include <gmock/gmock.h>

#include "engine/io/BundleWriter.h"
#include "engine/io/TextAsset.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Packs and opens bundles in a folder of its own.
class Bundles : public testing::Test {
 protected:
  std::string Pack(const std::vector<BundleEntry>& entries) {
    WriteBundle(dir_ / "new/packed", entries);
    return ReadFile(dir_ / "new/packed");
  }
  std::shared_ptr<Bundle> Open(std::string_view bytes, std::size_t limit = kMaxFileBytes) {
    return Bundle::Open(dir_.Write("song", bytes), limit);
  }

  test::TempDir dir_;
};

TEST_F(Bundles, FindsByPathOrFileNameInAnyCase) {
  // A name may be a path or a bare file name, with or without its extension. For "info" the file
  // at the root wins, and the inner one has to be asked for as "a/info".
  const auto bundle = Open(Pack({{"Charts/Hard.json", "hard"},
                                 {"a/info.json", "inner"},
                                 {"info.txt", "outer"},
                                 {"x.anim.json", "{}"},
                                 {"empty.txt", ""}}));
  const std::pair<const char*, const char*> cases[] = {{"hard", "hard"},        {"HARD.JSON", "hard"},
                                                       {"charts/hard", "hard"}, {"info", "outer"},
                                                       {"a/info", "inner"},     {"empty", ""}};
  for (const auto& [name, text] : cases) EXPECT_EQ(bundle->Load<TextAsset>(name)->Text(), text) << name;
  // Contains finds x below, but x.anim.json is no TextAsset; "har" is just part of a name and
  // "charts" is a folder.
  for (const char* name : {"x", "har", "charts", ""})
    EXPECT_EQ(bundle->Find<TextAsset>(name), nullptr) << name;
  EXPECT_TRUE(bundle->Contains("X"));
  EXPECT_FALSE(bundle->Contains("charts"));
}

TEST_F(Bundles, ClosingEmptiesItsAssets) {
  const auto bundle = Open(Pack({{"info.txt", "hello"}}));
  const auto info = bundle->Load<TextAsset>("info");
  EXPECT_THAT(bundle->Names(), testing::ElementsAre("info.txt"));
  bundle->Close();
  // The test still holds a reference to the asset, but its text has gone with the bundle.
  EXPECT_EQ(info->Text(), "");
  EXPECT_EQ(bundle->Find<TextAsset>("info"), nullptr);
  EXPECT_THROW(bundle->Read("info.txt"), Error);
}

TEST_F(Bundles, RefusesDamage) {
  // With false here the text stands in the archive as it is, so one of its letters can be found
  // and changed below. That archive still opens, and the damage shows when the entry is read.
  std::string bytes = Pack({{"a.txt", "hello", false}});
  EXPECT_THROW(Bundle::Open(dir_ / "missing"), Error);
  EXPECT_THROW(Open(""), Error);
  EXPECT_THROW(Open(bytes.substr(0, bytes.size() / 2)), Error);
  bytes[bytes.find("hello")] = 'j';
  EXPECT_THROW(Open(bytes)->Read("a.txt"), Error);
  EXPECT_TRUE(Open(Pack({}))->Names().empty());
}

TEST_F(Bundles, RefusesAnOversizedEntryEvenWhenItUnderstatesItsSize) {
  std::string bytes = Pack({{"a.txt", std::string(0x10001, 'a')}});
  EXPECT_THROW(Open(bytes, 1000)->Read("a.txt"), Error);
  constexpr int kThirdByteOfSize = 26;
  // The size is stored low byte first, so clearing its third byte turns 0x10001, or 65537, into 1.
  // That passes the limit of 1000, and the read has to notice how much really comes out.
  bytes[bytes.find("PK\1\2") + kThirdByteOfSize] = 0;
  EXPECT_THROW(Open(bytes, 1000)->Read("a.txt"), Error);
}

TEST_F(Bundles, PacksTheSameBytesInEveryTimeZone) {
  // Zip entries carry local times, so a time taken from the zone would differ between these two,
  // which lie 17 hours apart.
  setenv("TZ", "AAA+8", 1);
  const std::string first = Pack({{"a.txt", "hello"}});
  setenv("TZ", "BBB-9", 1);
  EXPECT_EQ(Pack({{"a.txt", "hello"}}), first);
}

}  // namespace
}  // namespace engine
