/*
 * Plays one attack four times through the drive command interface, with different autoplay
 * settings, and checks from the remaining health whether its button was tapped in time. The
 * driver, the attack object and the static game state are shared by all four cases.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drive/Commands.h"
#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "engine/scene/Template.h"
#include "foundation/records/GameManager.h"
#include "play/display/GameDataUI.h"
#include "play/flow/SoundManager.h"
#include "play/notes/BigBox.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

TEST(DodgeTest, AutoplayTapsAnAttacksButtonInTimeUnlessTooLate) {
  test::TempDir data;
  drive::Driver driver{{.dataDir = data.Path(), .resources = test::FixturePath("harbour")}, {}};
  driver.RunFrame();
  Object& sound = Object::Create("Sound");
  sound.Add<AudioSource>();
  sound.Add<AudioSource>();
  sound.Add<SoundManager>();
  const Json deck = Json::Parse(R"({"name": "Deck", "components": {"Canvas": {}}, "children": [
    {"name": "Singer", "components": {"Animator": {}, "AudioSource": {}}},
    {"name": "Attack", "active": false, "components": {
      "RectTransform": {"size": 200}, "Button": {"onClick": "dodge::OnClickBtn"}, "Animator": {},
      "dodge": {"bfobj": "../Singer", "otobj": "../Singer"}}}]})",
                                "Deck");
  Object& attack = Template(deck, Service<Resources>()).Instantiate().Child("Attack");
  GameManager::Song().SongID = "1193";
  BigBox::ISMOVE = true;

  struct Case {
    std::string autoplay;
    bool dodged;
  };
  for (const Case& one : {Case{"0", true}, Case{"off", false}, Case{"40", true}, Case{"1400", false}}) {
    std::istringstream in("autoplay " + one.autoplay + "\nstep 2\n");
    std::ostringstream out;
    // Health is static and a hit leaves it at 0 or less, so each case has to start from 10 again.
    GameDataUI::NowHp_Value = 10;
    // The attack is inactive after each case, so it is switched on again before the script runs
    // its two seconds.
    attack.SetActive(true);
    drive::Serve(driver, in, out);
    EXPECT_FALSE(attack.IsActive()) << one.autoplay;
    // Delays of 0 and 40 keep health above 0; 1400 is too late and ends like "off".
    EXPECT_EQ(GameDataUI::NowHp_Value > 0, one.dodged) << one.autoplay << out.str();
  }
}

}  // namespace
