/*
 * Registers the row's two handles with the schema, under their own names.
 */
#include "play/catalogue/StorySongItem.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"

void StorySongItem::Describe(Schema<StorySongItem>& schema) {
  schema.Field("on", &StorySongItem::on);
  schema.Field("songtxt", &StorySongItem::songtxt);
}
