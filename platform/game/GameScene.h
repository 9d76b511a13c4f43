#pragma once
// What a script draws: labels, boxes, pictures and buttons, each a real view
// laid inside the game's drawing surface in the order the script adds them
// (the latest on top), at the point coordinates it gives (origin at the
// surface's top left). A button's tap calls the script's function back.
//
// Properties (a dictionary): "x", "y", "width", "height"; "color" (fill,
// "#RRGGBB"); "hidden"; "radius" (corners); labels and buttons: "text" or
// "title", "fontSize", "bold", "textColor", "align" ("left", "center",
// "right"), "lines"; pictures: "file" (a name the file utilities resolve).
#include <map>
#include <memory>
#include <string>

#include "ScriptingCore.h"
#include "foundation/Value.h"
#include "ui/View.h"

namespace kit::game {

class GameScene {
 public:
  enum class Kind { Label, Box, Image, Button };
  using NodeId = int;

  static GameScene& shared();

  // 0 with *error set when there is no surface or a property is refused.
  NodeId add(Kind kind, const Value& props, ScriptingCore::CallbackId onTap, std::string* error);
  bool update(NodeId id, const Value& props, std::string* error);
  bool remove(NodeId id);
  // Every node goes (a new start of the scripts, or the script's own clear).
  void clear();

  std::shared_ptr<View> viewOf(NodeId id) const;
  std::size_t nodeCount() const { return nodes_.size(); }

 private:
  struct Node {
    Kind kind;
    std::shared_ptr<View> view;
    ScriptingCore::CallbackId onTap = 0;
  };
  bool apply(Node& node, const Value& props, std::string* error);

  std::map<NodeId, Node> nodes_;
  NodeId next_ = 1;
};

}  // namespace kit::game
