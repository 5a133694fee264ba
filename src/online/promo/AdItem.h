#pragma once

#include "services/Engine.h"

class AppIcon;

// An entry of a list of apps: a promotion tile, with its app's name and description in two labels.
class AdItem : public Component {
 public:
  static void Describe(Schema<AdItem>& schema);

  void RereshData();
  void LinkToAppStore();

  Handle<Label> nameText;
  Handle<Label> descripText;
  Handle<AppIcon> appIcon;
};
