/*
 * Lists the game's play components for the engine's registry, grouped roughly by the folder they
 * come from. It holds no state and does nothing but pass types on.
 */
#include "play/Components.h"

#include "engine/scene/Registry.h"
#include "play/catalogue/JsonSong.h"
#include "play/display/AfterimageEffect.h"
#include "play/display/ComboEffect.h"
#include "play/display/GameDataUI.h"
#include "play/display/GradeEffect.h"
#include "play/display/TextEffect.h"
#include "play/display/UIPool.h"
#include "play/flow/PlayController.h"
#include "play/flow/SoundManager.h"
#include "play/flow/TimeReady.h"
#include "play/lanes/BtnOnClick.h"
#include "play/lanes/ButtonEffect.h"
#include "play/lanes/ButtonTouch.h"
#include "play/lanes/GamePlayController.h"
#include "play/lanes/NoteTrigger.h"
#include "play/lanes/TouchEffect.h"
#include "play/lanes/Tutorial.h"
#include "play/notes/BigBox.h"
#include "play/notes/NoteEntrance.h"
#include "play/notes/NoteManager.h"
#include "play/notes/NotePool.h"
#include "play/poses/DadFSM.h"
#include "play/poses/PlayerFSM.h"
#include "play/stage/BgMaskArray.h"
#include "play/stage/StoryData.h"

// The types are template arguments, so a new component needs its header included above and its
// name in one of these lists. Some have no include of their own name: StorySongItem comes in
// through JsonSong.h, for one.
void RegisterPlayComponents(engine::Registry& registry) {
  // One line for each topic.
  registry.Add<JsonSong, StorySongItem>();
  registry.Add<PlayController, SoundManager, TimeReady>();
  registry.Add<BigBox, NoteEntrance, NoteManager, NoteObj, NotePool>();
  // The lanes' components take two calls, this one and the next; which of the two names a type
  // makes no difference to what is registered here.
  registry.Add<BtnOnClick, ButtonEffect, ButtonTouch, EffectManager, GamePlayController>();
  registry.Add<NoteTrigger, TouchEffect, Tutorial>();
  registry.Add<DadFSM, DadFSM1, PlayerFSM, PlayerFSM1>();
  registry.Add<BgMaskArray, StoryData>();
  registry.Add<AfterimageEffect, ComboEffect, GameDataUI, GradeEffect, TextEffect, UIPool>();
}
