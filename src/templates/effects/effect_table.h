// The tables that say what each pooled effect looks like: its kind, tint, lifetime and parts.
#pragma once

#include <initializer_list>
#include <optional>

#include "chips/chip.h"
#include "chips/pools/catalogue.h"
#include "engine/scene/template.h"
#include "templates/effects/effect.h"

namespace trellway {

// In place of a tint: the kind is the red one of a family of six, each in its own candy colour.
constexpr std::nullopt_t kEachColor = std::nullopt;
// In place of a lifetime: the effect goes on until it is taken away.
constexpr double kEndless = 1;

constexpr Color kSunlight = Color::Hex(0xffd966);
constexpr Color kCandyPink = Color::Hex(0xff4f9a);

template <class Kind>
struct EffectRow {
  Kind kind;
  std::optional<Color> tint;
  double seconds;
  void (*build)(Effect& effect);
};

template <class Kind>
void RegisterEffects(std::initializer_list<EffectRow<Kind>> rows) {
  for (const EffectRow<Kind>& row : rows) {
    const int kinds = row.tint ? 1 : static_cast<int>(Chip::colors.size());
    for (int id = 0; id < kinds; ++id) {
      RegisterTemplate(Catalogue<Kind>::TemplateName(OfColor(row.kind, id)), [row, id](Object* root) {
        Effect effect = row.tint ? Effect(root, *row.tint, row.seconds) : Effect(root, id, row.seconds);
        row.build(effect);
      });
    }
  }
}

// One file of tables each.
void RegisterCandyEffects();
void RegisterGoalEffects();
void RegisterObstacleEffects();

}  // namespace trellway
