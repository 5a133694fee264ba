/*
 * Parses the promotion list and turns its gifts into app records, filled through a table of
 * element names. Each gift is read in full before it is filtered, so a missing element ends the
 * reading even in a gift that would have been left out.
 */
#include "BrelvanTools/promo/PromoList.h"

#include <pugixml.hpp>

#include "BrelvanTools/promo/PromoFiles.h"
#include "BrelvanTools/tools/PackageId.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace BrelvanTools {
namespace {

struct GiftField {
  const char* element;
  std::string AppData::*field;
};

// `ReadGift` demands each element named here, so a new row makes its element mandatory in every
// list.
constexpr GiftField kGiftFields[] = {
    {"title", &AppData::name},
    {"info", &AppData::description},
    {"packagename", &AppData::packageName},
    {"icon_imagePath", &AppData::iconPath_down},
    {"icon_gifPath", &AppData::gifPath_down},
    {"icon_bannerPath", &AppData::bannerPath_down},
};

AppData ReadGift(pugi::xml_node gift, std::size_t number) {
  AppData app;
  for (const GiftField& read : kGiftFields) {
    const pugi::xml_node element = gift.child(read.element);
    // Only a missing element is a fault; one that is present but empty gives an empty text.
    if (!element) throw engine::Error("gift {} of the promotion list has no <{}>", number, read.element);
    app.*read.field = element.child_value();
  }
  app.appId = app.packageName;
  return app;
}

}  // namespace

void ReadPromoList(std::string_view xml, std::string_view ownId, std::vector<AppData>& apps) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    throw engine::Error("the promotion list is no XML: {} at byte {}", parsed.description(), parsed.offset);
  }
  // Counts skipped gifts too, so the number in a message is the gift's place in the document, from
  // 1.
  std::size_t number = 0;
  for (const pugi::xpath_node& found : document.select_nodes("//gift")) {
    AppData app = ReadGift(found.node(), ++number);
    // Tested first, so that the game's own entry is dropped without a warning.
    if (app.packageName == ownId) continue;
    if (!IsPackageId(app.packageName)) {
      engine::log::Warning("Skipping gift {} of the promotion list: \"{}\" is no package id", number,
                           app.packageName);
      continue;
    }
    if (!PromoFiles::Fit(app.packageName)) {
      engine::log::Warning("Skipping gift {} of the promotion list: \"{}\" is too long to name its files",
                           number, app.packageName);
      continue;
    }
    apps.push_back(std::move(app));
  }
}

}  // namespace BrelvanTools
