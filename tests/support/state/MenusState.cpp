// Before every test: no free-play list made, no result shown and nobody waiting for the skin explanation.

#include "menus/freeplay/SongItem.h"
#include "menus/results/GameOverPanelUI.h"
#include "menus/skins/skinexplain.h"
#include "support/StateReset.h"

namespace {

void ResetMenus() {
  SongItem::songDataList.clear();
  GameOverPanelUI::SongData = nullptr;
  skinexplain::OnBMethodCalled.clear();
}

const bool registered = test::ResetBeforeEachTest(&ResetMenus);

}  // namespace
