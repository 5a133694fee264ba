#pragma once

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/Engine.h"

// One line in the chat's log.
class TalkBox : public Component {
 public:
  static void Describe(Schema<TalkBox>& schema) {
    schema.Field("Talkabout", &TalkBox::Talkabout);
    schema.Field("Talkname", &TalkBox::Talkname);
    schema.Field("Talkimg", &TalkBox::Talkimg);
  }

  Handle<Label> Talkabout;
  Handle<Label> Talkname;
  Handle<Image> Talkimg;
  // The whole line is showing.
  bool IsEnd = false;
};
