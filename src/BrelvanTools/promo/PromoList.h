#pragma once

#include <string_view>
#include <vector>

#include "BrelvanTools/promo/AppData.h"

namespace BrelvanTools {

// Appends the apps of a promotion list, every "gift" element in document order, leaving out the game itself
// (`ownId`) and any gift whose package id is not well formed or too long for the names of its files, since
// that id goes into file names and the store's address. Throws at the first fault, a document that is no XML
// or a gift without one of its six elements, after appending the gifts before it.
void ReadPromoList(std::string_view xml, std::string_view ownId, std::vector<AppData>& apps);

}  // namespace BrelvanTools
