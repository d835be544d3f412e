// Text: words set inside their object's rectangle. Line breaks and <color=#rrggbb>spans</color> are understood.
#pragma once

#include <string>

#include "engine/draw/graphic.h"
#include "engine/draw/text_style.h"

namespace trellway {

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {}, Color tint = kWhite);

  const std::string& GetText() const { return text; }
  void SetText(std::string newText) { text = std::move(newText); }
  void Paint(Painter& painter) const override;

  TextStyle style;

 private:
  std::string text;
};

}  // namespace trellway
