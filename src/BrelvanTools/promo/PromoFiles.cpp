#include "BrelvanTools/promo/PromoFiles.h"

#include <algorithm>
#include <climits>

#include "services/download/PartialFile.h"

namespace BrelvanTools {
namespace {

// A picture grows under its temporary name while it downloads, which makes the banner's the longest name.
constexpr std::size_t kTemp = std::string_view(PartialFile::kTempSuffix).size();
constexpr std::size_t kLongestSuffix = std::max({
    std::string_view(PromoFiles::kIcon).size() + kTemp,
    std::string_view(PromoFiles::kGif).size() + kTemp,
    std::string_view(PromoFiles::kBanner).size() + kTemp,
    std::string_view(PromoFiles::kFrames).size(),
    std::string_view(PromoFiles::kFramesDraft).size(),
});

}  // namespace

bool PromoFiles::Fit(std::string_view packageId) { return packageId.size() + kLongestSuffix <= NAME_MAX; }

}  // namespace BrelvanTools
