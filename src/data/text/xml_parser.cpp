/*
 * Parses XML by recursive descent and looks values up in the resulting tree. The helpers share one
 * view of the remaining text and cut off its front as they read; ReadContent and ReadElement call
 * each other for nested elements. Errors are thrown from any depth and become an empty result in
 * Parse.
 */
#include "data/text/xml_parser.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "shell/util/text.h"

namespace trellway {
namespace {

// Bounds the recursion, and so the stack. Outermost elements have depth 1; one at depth 65 fails
// the parse.
constexpr int kMaxDepth = 64;
constexpr auto kNowhere = std::string_view::npos;

// Moves on only after a match, so calls can be chained to try several prefixes at the same place.
bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string_view TakeThrough(std::string_view& text, std::string_view terminator) {
  const std::size_t end = text.find(terminator);
  if (end == kNowhere) throw std::runtime_error("the text ends too soon");
  // Returns what stood before the terminator and leaves the text after it: with "=", the text
  // a="x" gives a and leaves "x".
  return std::exchange(text, text.substr(end + terminator.size())).substr(0, end);
}

std::string_view TakeBeforeAnyOf(std::string_view& text, std::string_view stops) {
  // When no stop character is left, find_first_of gives the largest value, and min turns that into
  // the whole rest.
  const std::size_t end = std::min(text.find_first_of(stops), text.size());
  return std::exchange(text, text.substr(end)).substr(0, end);
}

void ReadContent(std::string_view& text, XMLNode& node, int depth);

// From just after the "<".
XMLNode ReadElement(std::string_view& text, int depth) {
  if (depth > kMaxDepth) throw std::runtime_error("elements are nested too deeply");
  XMLNode node;
  node.values["_name"] = TakeBeforeAnyOf(text, " \t\r\n/>");
  while (true) {
    text = Trim(text);
    if (Skip(text, "/>")) return node;
    if (Skip(text, ">")) break;
    const std::string name(Trim(TakeThrough(text, "=")));
    text = Trim(text);
    // Remembered before Skip moves on, so the value ends at the same kind of quote and may hold
    // the other kind.
    const std::string_view quote = text.substr(0, 1);
    if (!Skip(text, "\"") && !Skip(text, "'")) throw std::runtime_error("an attribute has no quotes");
    node.values["@" + name] = TakeThrough(text, quote);
  }
  ReadContent(text, node, depth);
  // ReadContent stops in front of the closing tag, and its name must match: <a><b></a> fails here,
  // while </b > with a space passes.
  if (!Skip(text, "</") || Trim(TakeThrough(text, ">")) != node.values["_name"]) {
    throw std::runtime_error("an element is not closed");
  }
  return node;
}

// Up to a closing tag, or the end.
void ReadContent(std::string_view& text, XMLNode& node, int depth) {
  while (!text.empty() && !text.starts_with("</")) {
    // The order matters: "<!" also matches the start of character data and comments, and "<"
    // matches all of them, so the longer prefixes are tried first.
    if (Skip(text, "<![CDATA[")) {
      node.values["_text"] += TakeThrough(text, "]]>");
    } else if (Skip(text, "<!--")) {
      TakeThrough(text, "-->");
    } else if (Skip(text, "<?") || Skip(text, "<!")) {
      TakeThrough(text, ">");
    } else if (Skip(text, "<")) {
      XMLNode child = ReadElement(text, depth + 1);
      // Children are grouped by name. Order is kept among equal names, but not between different
      // ones.
      node.children[child.values["_name"]].push_back(std::move(child));
    } else {
      // Text around child elements is joined: a<b/>c gives "ac".
      node.values["_text"] += TakeBeforeAnyOf(text, "<");
    }
  }
}

// The node that holds the path's last step, and that step.
std::pair<const XMLNode*, std::string_view> Follow(const XMLNode* node, std::string_view path) {
  const auto steps = Split(path, '>');
  // Takes steps in pairs of name and position and leaves the last for the caller. "EN>0>_text"
  // goes to the first EN child and returns it with "_text"; a single step stays at the starting
  // node. A missing name or a position out of range gives a null node.
  for (std::size_t step = 0; step + 1 < steps.size(); step += 2) {
    const auto list = node->children.find(steps[step]);
    const int position = ParseInt(steps[step + 1]).value_or(-1);
    if (list == node->children.end() || position < 0 || position >= std::ssize(list->second)) return {};
    node = &list->second[position];
  }
  return {node, steps.back()};
}

}  // namespace

const std::vector<XMLNode>& XMLNode::GetNodeList(std::string_view path) const {
  // The result is a reference, so an empty list has to outlive the call. Other results point into
  // the tree and last as long as it does.
  static const std::vector<XMLNode> none;
  const auto [node, name] = Follow(this, path);
  return node && node->children.contains(name) ? node->children.find(name)->second : none;
}

std::string XMLNode::GetValue(std::string_view path) const {
  const auto [node, name] = Follow(this, path);
  return node && node->values.contains(name) ? node->values.find(name)->second : std::string();
}

std::optional<XMLNode> XMLParser::Parse(std::string_view text) try {
  XMLNode document;
  ReadContent(text, document, 0);
  // Text is left over when a closing tag has no opening one. Empty text is no error and gives a
  // document without children.
  return text.empty() ? std::optional(std::move(document)) : std::nullopt;
} catch (const std::runtime_error&) {
  return std::nullopt;
}

}  // namespace trellway
