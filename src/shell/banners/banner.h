// A strip that slides down from the top edge, stays a moment and slides back, without blocking the screen.
#pragma once

#include "engine/scene/object.h"

namespace trellway {

class Banner : public Component {
 public:
  void Start() override;
  void Update() override;

  virtual void CloseBanner();

  Ref<Object> BGRectTransform;
  Ref<Object> ObjectMainView;  // The part that slides.
  bool stopShowDelay = false;  // It stays until it is destroyed.
  bool isShowing = false;

 private:
  Routine Show();
  Routine Hide();
};

// Says that the store has a newer version of the app.
class BannerUpdateNotification : public Banner {
 public:
  void PressGoToMarketButton();
};

}  // namespace trellway
