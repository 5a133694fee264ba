/*
 * Builds a small tree of sources from one temporary folder into another and checks the result. The
 * fixture writes the sources anew for each test. Each build makes a new plan and builder, while
 * both folders last for the whole test, so a second build meets the output of the first.
 */
#include "content/Builder.h"

#include <gmock/gmock.h>

#include "content/TemplateCheck.h"
#include "content/art/Drawings.h"
#include "engine/io/Bundle.h"
#include "engine/render/Sprite.h"
#include "support/TempDir.h"

namespace content {
namespace {

using namespace engine;

struct BuilderTest : testing::Test {
  BuilderTest() {
    sources.Write("palettes/harbour.css", ".sea { fill: #0000ff }");
    sources.Write("resources/Note.txt", "hello");
    sources.Write("server/V1.0/quay.bundle/Buoys.sheet.svg", R"(<svg data-density="2">
        <symbol id="small" class="sprite" viewBox="-10 -10 20 20"><rect class="sea" width="4" height="6"/></symbol></svg>)");
    sources.Write("server/V1.0/quay.bundle/Quay.json",
                  R"({"components": {"SpriteRenderer": {"sprite": "Buoys#small"}}})");
  }

  int Build() {
    const Folders folders{sources.Path(), build.Path()};
    Plan plan(folders);
    PlanDrawings(plan);
    plan.AddCheck(CheckTemplates);
    return Builder(folders, "1").Build(plan);
  }

  test::TempDir sources;
  test::TempDir build;
};

TEST_F(BuilderTest, RedoesOnlyWhatChangedAndAlwaysGivesTheSameBytes) {
  const Path bundle = build / "server/V1.0/quay";
  // The first build has everything to do and counts 4 outputs; with no source touched, the second
  // must count none.
  EXPECT_EQ(Build(), 4);
  EXPECT_EQ(Build(), 0);
  const Ref<Sprite> sprite = Bundle::Open(bundle)->Load<Sprite>("Buoys#small");
  EXPECT_EQ(sprite->size, Vec2(20));
  // The rect covers x 10 to 14 and, counted from the bottom, y 4 to 10. At density 2, one pixel of
  // margin adds 0.5 on each side.
  EXPECT_EQ(sprite->trimmed, (Rect{{9.5, 3.5}, {14.5, 10.5}}));

  const std::string first = DigestOf(bundle);
  sources.Write("palettes/harbour.css", ".sea { fill: #00ffff }");
  remove(sources / "resources/Note.txt");
  EXPECT_EQ(Build(), 2);
  EXPECT_NE(DigestOf(bundle), first);
  EXPECT_FALSE(exists(build / "resources/Note.txt"));

  sources.Write("palettes/harbour.css", ".sea { fill: #0000ff }");
  Build();
  EXPECT_EQ(DigestOf(bundle), first);
}

TEST_F(BuilderTest, AMistakeNamesItsFileAndPlace) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"resources/A.svg", "<svg>\n<g>\n</svg>", "A.svg:3"},
      {"resources/B.svg", R"(<svg width="1" height="1"><use href="#moon"/></svg>)",
       "B.svg: nothing is \"#moon\""},
      {"resources/C.json", "{\"components\":\n{\"SpriteRenderer\": {\"sprite\": \"Gone\"}}}", "C.json:2"}};
  for (const auto& [file, text, complaint] : cases) {
    sources.Write(file, text);
    EXPECT_THAT([this] { Build(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(complaint)));
    // The bad file has to go before the next case, or its own complaint could come up again there.
    remove(sources / file);
  }
}

}  // namespace
}  // namespace content
