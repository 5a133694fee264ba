#include "content/Rules.h"

#include "content/TemplateCheck.h"
#include "content/art/Animations.h"
#include "content/art/Drawings.h"
#include "content/characters/Characters.h"
#include "content/music/Music.h"
#include "content/songs/Charts.h"
#include "content/songs/Lists.h"
#include "content/video/Videos.h"

namespace content {

// The slowest kinds come first, so that no core is left with one of them at the end.
void PlanEverything(Plan& plan) {
  // Sound.
  PlanMusic(plan);

  // Pictures.
  PlanCharacters(plan);
  PlanVideos(plan);
  PlanAnimations(plan);  // Before the drawings, which would take its sources.
  PlanDrawings(plan);

  // Charts and lists.
  PlanCharts(plan);
  PlanLists(plan);

  // Checks.
  plan.AddCheck(CheckTemplates);
}

}  // namespace content
