/*
 * Holds the registered booster buttons and changes them while the guide is up. Enabling it hides
 * their count badges, TurnOnOnlyOneBoosterUI leaves one button pressable and circles it, and
 * disabling it makes the buttons pressable and restores the badges. The index that picks the armed
 * button is a position in the order of registration.
 */
#include "session/boosters/in_game_ui_booster_using_guide.h"

#include "data/player_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "session/boosters/booster.h"

namespace trellway {
namespace {

Object* CountBadge(const Button* button) { return button->Owner()->Find("Button_number"); }

}  // namespace

void InGameUIBoosterUsingGuide::OnEnable() {
  for (const Button* button : boosterButtons) CountBadge(button)->SetActive(false);
  // Only the distance counts, not the sign: a marker at y = -240 gives a height of 240.
  Owner()->SetSizeDelta({0, std::abs(boardTopLocalPositionAboutGuide->LocalPosition().y)});
}

void InGameUIBoosterUsingGuide::OnDisable() {
  if (!PlayerDataManager::Existing()) return;  // The game is closing.
  for (Button* button : boosterButtons) {
    if (!button) continue;
    button->SetInteractable(true);
    const auto* booster = button->Owner()->Get<Booster>();
    // A shuffle that has run out shows its price instead.
    CountBadge(button)->SetActive(booster->boosterType != BoosterType::Shuffle || booster->Stock() != 0);
  }
}

void InGameUIBoosterUsingGuide::RegistBoosterButton(Button* boosterButton) {
  boosterButtons.emplace_back(boosterButton);
}

void InGameUIBoosterUsingGuide::TurnOnOnlyOneBoosterUI(int uiIndex) {
  // An index outside the list, a negative one included, makes `at` throw.
  const Button* armed = boosterButtons.at(static_cast<std::size_t>(uiIndex));
  boosterIcon->Owner()->SetActive(true);
  for (Button* button : boosterButtons) button->SetInteractable(button == armed);
  circle->SetActive(true);
  circle->SetPosition(armed->Owner()->Position());
}

void InGameUIBoosterUsingGuide::SetIconImage(BoosterType boosterType) {
  const Sprite& icon = SpriteBoosterIcon.at(static_cast<std::size_t>(boosterType));
  // A kind without a picture leaves the previous one in place.
  if (!icon) return;
  for (Image* image : {boosterIcon, boosterIconShadow}) {
    image->sprite = icon;
    image->SetNativeSize();
  }
}

void InGameUIBoosterUsingGuide::EnableIcon(bool isOn) {
  // Switches the images, not their objects, so activating the icon's object in
  // TurnOnOnlyOneBoosterUI does not bring a hidden icon back.
  boosterIcon->SetEnabled(isOn);
  boosterIconShadow->SetEnabled(isOn);
}

}  // namespace trellway
