// Party time, in which wins in a row open steps one by one: its popup and its gauge.
#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/tween.h"
#include "shell/popups/popup.h"

namespace trellway {

class Animator;
class Image;
class Slider;
class Text;

struct StepItem {
  static constexpr const char* kOpeningState = "UIPopupGameMessageStart";

  // At rest, with no effect.
  void Show(bool isOpen) const;
  void PlayOpening() const;

  int stepId = 0;  // The count of goals that opens it.
  Ref<Object> objOpen;
  Ref<Object> objClose;
  Ref<Animator> aniOpen;
  Ref<Object> particalShield;
  Ref<Object> particalExplosion;
};

class PopupEventPartyTimeAlert : public Popup {
 public:
  void Start() override;

  bool isUnLimit = false;

  // ---- Set by the template
  Ref<Text> txtLeftTime;
  Ref<Object> objTimeLimit;
  std::vector<StepItem> listItems;

 private:
  Routine ShowTimeLeft();
};

struct TimeGaugeItem : StepItem {
  Ref<Object> targetObj;
  Ref<Object> objItem;
};

// A colour is written as in HTML; one that cannot be read leaves the fill as it is.
class PartyTimeGauge : public Component {
 public:
  void SetTargetEffect(int id);
  void Attack(int id, std::string_view color);
  void Attack(int id, bool isSuccess, std::string_view color);
  void Attack(int prevId, int nextId, std::string_view color);
  void UnAttack();
  void SetGauge(int id);
  void SetGaugeColor(double r, double g, double b, double a);

  // ---- Set by the template
  std::vector<TimeGaugeItem> listGauge;
  Ref<Text> textDesc;
  Ref<Slider> slider;
  Ref<Image> fillImage;

 private:
  Tween SlideTo(int id, double delay);
  void NextClearEffectItem();

  int _nextId = 0;
};

}  // namespace trellway
