/*
 * Holds the reward box's amounts in one place, so that payment and labels agree, and builds the
 * coin texts.
 */
#include "menus/rewards/RewardRules.h"

#include <fmt/core.h>

RewardBoxOffer OfferOfRewardBox(bool isFirstOpening) {
  return isFirstOpening ? RewardBoxOffer{.gift = 70, .video = 210} : RewardBoxOffer{.gift = 0, .video = 140};
}

std::string CoinAmountText(int coins) { return fmt::format("+{}", coins); }

std::string CoinsGotText(int coins) { return fmt::format("Get {} coins!", coins); }
