/*
 * Hands the component classes of the menus to the registry it is given, and keeps no state of its
 * own. A new menu component needs two things here: a header above that declares it, and its name
 * in an Add call, since a template argument must be a declared type. The shared bases UIBase,
 * UIScroll and UIScrollItem are not in the list.
 */
#include "menus/Components.h"

#include "engine/scene/Registry.h"
#include "menus/chapters/StoryPanel.h"
#include "menus/dialogs/MoreGamePanel.h"
#include "menus/dialogs/OffNetPanel.h"
#include "menus/dialogs/PausePanel.h"
#include "menus/dialogs/RatePanel.h"
#include "menus/dialogs/RevivePanel.h"
#include "menus/dialogs/TipPanel.h"
#include "menus/dialogue/DialogueStory.h"
#include "menus/dialogue/TalkBox.h"
#include "menus/dialogue/TalkUIManager.h"
#include "menus/dialogue/TxtSong.h"
#include "menus/firstrun/GuideADSPanel.h"
#include "menus/firstrun/ProtocolPanel.h"
#include "menus/firstrun/TutorialPanel.h"
#include "menus/freeplay/FreeListBank.h"
#include "menus/freeplay/ScrollRectCenter.h"
#include "menus/freeplay/SongItem.h"
#include "menus/freeplay/SongScroll.h"
#include "menus/loading/LoadPanel.h"
#include "menus/loading/LoadingPanel.h"
#include "menus/main/MainPanel.h"
#include "menus/results/GameOverPanelUI.h"
#include "menus/rewards/CheckInPanel.h"
#include "menus/rewards/CoinShopPanel.h"
#include "menus/rewards/RewardItem.h"
#include "menus/rewards/RewardPanel.h"
#include "menus/settings/CalibratePanel.h"
#include "menus/settings/SettingPanel.h"
#include "menus/skins/SkinItem.h"
#include "menus/skins/SkinPanel.h"
#include "menus/skins/skinexplain.h"
#include "menus/title/MenuPanel.h"
#include "menus/title/StartPanel.h"
#include "menus/weekmap/MapMove.h"
#include "menus/weekmap/ScaleByTwoFinger.h"

void RegisterMenusComponents(engine::Registry& registry) {
  registry.Add<MainPanel>();
  registry.Add<LoadPanel, LoadingPanel, MenuPanel, StartPanel>();
  // StoryGround and StoryItem are not included by name; their declarations arrive through the
  // headers above, so a change to those includes can break this line.
  registry.Add<StoryPanel, StoryGround, StoryItem>();
  registry.Add<LoadPanel>();
  registry.Add<MoreGamePanel>();
  registry.Add<FreeListBank>();
  // FreeListBox, ResultSongScroll and ScrollRectCenterProxy likewise have no include under their
  // own names.
  registry.Add<FreeListBox>();
  registry.Add<SongItem>();
  registry.Add<SongScroll>();
  registry.Add<ResultSongScroll>();
  registry.Add<ScrollRectCenter>();
  registry.Add<ScrollRectCenterProxy>();
  registry.Add<OffNetPanel>();
  registry.Add<DialogueStory, TalkBox, TalkUIManager, TxtSong>();
  registry.Add<RatePanel>();
  registry.Add<TipPanel>();
  registry.Add<PausePanel>();
  registry.Add<RevivePanel>();
  registry.Add<GuideADSPanel>();
  registry.Add<ProtocolPanel>();
  registry.Add<TutorialPanel>();
  registry.Add<GameOverPanelUI>();
  // Add takes one class or several; these four come from the same folder, so a further class for
  // rewards fits in here.
  registry.Add<CheckInPanel, RewardItem, RewardPanel, CoinShopPanel>();
  registry.Add<SkinPanel, SkinItem, skinexplain>();
  registry.Add<MapMove>();
  registry.Add<ScaleByTwoFinger>();
  registry.Add<SettingPanel, CalibratePanel>();
}
