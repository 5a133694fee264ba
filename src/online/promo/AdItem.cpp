/*
 * Shows the name and description of its tile's current app and passes taps on to the tile.
 */
#include "online/promo/AdItem.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"
#include "online/promo/AppIcon.h"

void AdItem::Describe(Schema<AdItem>& schema) {
  schema.Field("nameText", &AdItem::nameText);
  schema.Field("descripText", &AdItem::descripText);
  schema.Field("appIcon", &AdItem::appIcon);
  schema.Handler("RereshData", &AdItem::RereshData);
  schema.Handler("LinkToAppStore", &AdItem::LinkToAppStore);
}

void AdItem::RereshData() {
  // The tile goes first, as it picks the app that the labels then read.
  appIcon->RereshData();
  const auto& app = appIcon->GetCurApp();
  nameText->SetText(app ? app->name : "");
  descripText->SetText(app ? app->description : "");
}

void AdItem::LinkToAppStore() { appIcon->LinkToAppStore(); }
