// Before every test: the stage camera follows the singing side, at its usual distances.

#include "stage/BGcameraMove.h"
#include "support/StateReset.h"

namespace {

void ResetStage() {
  BGcameraMove::IsLeftRightMove = true;
  BGcameraMove::belongselfX = 1;
  BGcameraMove::belongotherX = 1;
}

const bool registered = test::ResetBeforeEachTest(&ResetStage);

}  // namespace
