/*
 * Keeps the words with their style and passes both to the painter when drawn.
 */
#include "engine/ui/text.h"

#include "engine/draw/painter.h"

namespace trellway {

Text::Text(std::string text, const TextStyle& style, Color tint) : style(style), text(std::move(text)) { color = tint; }

void Text::Paint(Painter& painter) const { painter.Words(text, style); }

}  // namespace trellway
