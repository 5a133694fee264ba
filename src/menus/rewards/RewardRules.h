#pragma once

#include <string>

// What the reward box pays: a free gift only on the day's first opening, and a video at every opening.
struct RewardBoxOffer {
  int gift = 0;
  int video = 0;
};

RewardBoxOffer OfferOfRewardBox(bool isFirstOpening);

// The coins panel's video.
inline constexpr int kCoinShopVideoCoins = 70;

// "+210"
std::string CoinAmountText(int coins);
// "Get 210 coins!"
std::string CoinsGotText(int coins);
