// Booster: the base of every booster's button: its look, the gate that lets it be armed, and the spending of a unit.
#pragma once

#include "data/booster_type.h"
#include "engine/scene/template.h"

namespace trellway {

class Image;
class InGameUIBoosterUsingGuide;
class Text;

class Booster : public Component {
 public:
  explicit Booster(BoosterType boosterType) : boosterType(boosterType) {}

  // Finds the button's parts by their names.
  virtual void Caching();
  // Prepares a button of the HUD's bar, once it is in the bar.
  virtual void ForceStart();
  virtual void SetLockImage();
  void Update() override;
  // The press of the button.
  virtual void UseBooster(bool isTutorial);
  virtual void CancelBooster();
  virtual void UpdateTextBoosterCount();
  virtual void UpdatTextBoosterCountZero();

  void SetUiIndex(int index) { uiIndex = index; }
  int Stock() const;
  static bool IsLocked() { return false; }
  // Whether it may be armed now. A player who has none is shown where to get some.
  bool CheckEnableBooster(bool isTutorial) const;
  // Spends one unit, once the effect is on the board.
  void CompleteUseBooster();
  Routine EffectSelectFail(Vec2 targetPos) const;

  const BoosterType boosterType;
  bool onSelect = false;  // Armed and waiting for a target; before a level, chosen for it.

 protected:
  static bool IsLevelReady();
  // The glow on the button and the guide over the HUD.
  void ShowGuide();
  void HideGuide();
  // Hides the price tags of both kinds, and returns the one of that name.
  Object* TakePriceTag(std::string_view name) const;

  Ref<Object> buttonBuy;
  Ref<Object> buttonNumberObj;
  Ref<InGameUIBoosterUsingGuide> guide;
  Ref<Object> selectEffect;

 private:
  bool IsInHud() const;
  InGameUIBoosterUsingGuide* FindGuide() const;
  void ShowItemIcon();
  void FitSelectEffect();
  void OfferMore() const;

  Template selectFail = "Eff_Itemuse_fail";
  Ref<Image> bgImage;
  Ref<Image> itemImage;
  Ref<Text> TextBoosterCount;
  bool mIsTutorial = false;  // This use is reported as free.
  int uiIndex = 0;
};

}  // namespace trellway
