/*
 * Builds a temporary tree with one file beside the resource folder and two inside it. Loading by
 * bare name and finding by full file name must give the same shared asset; a name that leads out
 * of the folder gives null from Find and throws from Read.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/io/TextAsset.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(Resources, FindsAndSharesAssetsButOnlyInsideItsFolder) {
  const test::TempDir dir;
  const std::string outside = dir.Write("secret.txt", "no");
  dir.Write("in/Data/List.json", "[]");
  dir.Write("in/Data/Hero.anim.json", "{}");
  const auto resources = std::make_shared<Resources>(dir / "in");

  const auto list = resources->Load<TextAsset>("Data/List");
  EXPECT_EQ(list->Text(), "[]");
  EXPECT_EQ(resources->Find<TextAsset>("Data/List.json"), list);
  EXPECT_EQ(resources->Locate("Data/Hero", {}), "Data/Hero.anim.json");
  for (const char* name : {"", "Data", "Data/Hero", "../secret", "Data/../../secret.txt", outside.c_str()}) {
    EXPECT_EQ(resources->Find<TextAsset>(name), nullptr) << name;
  }
  EXPECT_THROW(resources->Read("../secret.txt"), Error);
}

}  // namespace
}  // namespace engine
