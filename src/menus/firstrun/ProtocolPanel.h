#pragma once

#include "foundation/ui/UIBase.h"

// Asks for consent on the first run, and starts the tutorial once it is given.
class ProtocolPanel : public UIBase {
 public:
  static void Describe(Schema<ProtocolPanel>& schema);

  void AcceptTouch();
  void onClose();
  void PolicyTouch();
  void TermsTouch() {}

 private:
  void OnEnable() override;

  void InitScene();

  Handle<Object> Closs;
};
