/*
 * Keeps the views that scripts put on the drawing surface, each under a number the script uses to
 * change or remove it. add() makes a view of the wanted kind and update() finds an existing one;
 * both then hand the properties to apply(), which checks them before it touches the view. A
 * button's tap goes back to the script through its callback id, which remove() and clear() release
 * along with the view. add() needs the director to have a surface already.
 */
#include "GameScene.h"

#include "Director.h"
#include "FileUtils.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"

namespace kit::game {
namespace {

// An unknown name centres the text and raises no error.
TextAlignment alignmentOf(const std::string& name) {
  if (name == "left") return TextAlignment::Left;
  if (name == "right") return TextAlignment::Right;
  return TextAlignment::Center;
}

// Nil succeeds and leaves out empty, which apply() takes as "keep the present colour". Any other
// value must be a string that fromHex can read, or the whole update is refused.
bool colorOf(const Value& v, std::optional<Color>& out, const char* key, std::string* error) {
  if (v.isNil()) return true;
  auto color = v.isString() ? Color::fromHex(v.asString()) : std::nullopt;
  if (!color) {
    if (error) *error = std::string("\"") + key + "\" is not a colour like \"#3366cc\"";
    return false;
  }
  out = color;
  return true;
}

// Built from these properties alone: an update with "bold" but no "fontSize" gets the fallback
// size, not the size set earlier.
Font fontOf(const Value& props, double fallbackSize) {
  double size = props["fontSize"].isNumber() ? props["fontSize"].asDouble() : fallbackSize;
  return props["bold"].asBool() ? Font::boldSystemFontOfSize(size) : Font::systemFontOfSize(size);
}

}  // namespace

GameScene& GameScene::shared() {
  static GameScene* scene = new GameScene();  // its views may outlive static teardown order
  return *scene;
}

GameScene::NodeId GameScene::add(Kind kind, const Value& props, ScriptingCore::CallbackId onTap, std::string* error) {
  auto& glView = Director::getInstance().getOpenGLView();
  if (!glView) {
    if (error) *error = "the game has no drawing surface";
    return 0;
  }
  Node node{kind, nullptr, onTap};
  switch (kind) {
    // The look set here comes before apply(), so the script's own properties override it.
    case Kind::Label: {
      auto label = View::make<Label>(Rect());
      label->setNumberOfLines(1);
      label->setTextColor(Color::white(0.1));
      node.view = label;
      break;
    }
    case Kind::Box: node.view = View::make<View>(Rect()); break;
    case Kind::Image: node.view = View::make<ImageView>(Rect()); break;
    case Kind::Button: {
      auto button = View::make<Button>(Rect());
      button->setTitleColor_forState(Color::whiteColor(), ControlStateNormal);
      node.view = button;
      break;
    }
  }
  // Done before the node takes a number or joins the surface, so refused properties leave no trace
  // in the scene and the new view goes away with node.
  if (!apply(node, props, error)) return 0;
  NodeId id = next_++;
  if (kind == Kind::Button) {
    auto button = std::static_pointer_cast<Button>(node.view);
    // The handler captures the callback id by value and so needs neither the node nor its place in
    // the map.
    button->addTarget_action_forControlEvents(
        this, [onTap](Control&) { ScriptingCore::getInstance().invokeCallback(onTap); }, ControlEventTouchUpInside);
  }
  // Must come before the next line, which moves node and with it the pointer to the view.
  glView->getEAGLView()->addSubview(node.view);
  nodes_.emplace(id, std::move(node));
  return id;
}

bool GameScene::update(NodeId id, const Value& props, std::string* error) {
  auto it = nodes_.find(id);
  if (it == nodes_.end()) {
    if (error) *error = "no node " + std::to_string(id);
    return false;
  }
  return apply(it->second, props, error);
}

bool GameScene::remove(NodeId id) {
  auto it = nodes_.find(id);
  if (it == nodes_.end()) return false;
  // The view leaves the surface before its callback is released, so a tap cannot reach a released
  // id. The erase comes last because it ends the iterator used by both steps.
  it->second.view->removeFromSuperview();
  ScriptingCore::getInstance().releaseCallback(it->second.onTap);
  nodes_.erase(it);
  return true;
}

void GameScene::clear() {
  for (auto& [id, node] : nodes_) {
    node.view->removeFromSuperview();
    ScriptingCore::getInstance().releaseCallback(node.onTap);
  }
  // Emptied after the loop, since erasing entries inside it would break the iteration.
  nodes_.clear();
}

std::shared_ptr<View> GameScene::viewOf(NodeId id) const {
  auto it = nodes_.find(id);
  return it == nodes_.end() ? nullptr : it->second.view;
}

bool GameScene::apply(Node& node, const Value& props, std::string* error) {
  // Nil is accepted, so a node can be made without properties.
  if (!props.isNil() && !props.isDictionary()) {
    if (error) *error = "properties must be an object";
    return false;
  }
  // Check everything before changing anything, so a refused update leaves the node as it was.
  std::optional<Color> fill, textColor;
  // Stops at the first bad colour, so error tells of that one alone.
  if (!colorOf(props["color"], fill, "color", error) || !colorOf(props["textColor"], textColor, "textColor", error))
    return false;
  std::shared_ptr<Image> picture;
  if (node.kind == Kind::Image && props.contains("file")) {
    auto found = FileUtils::getInstance().resolve(props["file"].asString());
    if (!found.path) {
      if (error) *error = found.error;
      return false;
    }
    // Loaded during the checks, because a file that exists may still fail to decode.
    picture = Image::imageWithContentsOfFile(*found.path);
    if (!picture) {
      if (error) *error = "not a picture: " + props["file"].asString();
      return false;
    }
  }

  View& view = *node.view;
  // Starts from the present frame, so only the sides given change: (10, 20, 100, 50) with "x" 30
  // becomes (30, 20, 100, 50). A new node starts from an empty rectangle and has no size until
  // given one.
  Rect frame = view.frame();
  if (props["x"].isNumber()) frame.origin.x = props["x"].asDouble();
  if (props["y"].isNumber()) frame.origin.y = props["y"].asDouble();
  if (props["width"].isNumber()) frame.size.width = props["width"].asDouble();
  if (props["height"].isNumber()) frame.size.height = props["height"].asDouble();
  view.setFrame(frame);
  if (fill) view.setBackgroundColor(fill);
  if (props.contains("hidden")) view.setHidden(props["hidden"].asBool());
  if (props["radius"].isNumber()) {
    view.layer().cornerRadius = props["radius"].asDouble();
    // Makes the rounded corners cut the content as well as the background. A later radius of 0
    // squares the corners but leaves the masking on.
    view.layer().masksToBounds = true;
  }
  // Labels and buttons take either key, and "text" wins when both are present.
  const Value& text = props.contains("text") ? props["text"] : props["title"];
  switch (node.kind) {
    case Kind::Label: {
      auto& label = static_cast<Label&>(view);
      // A value that is not a string is shown as its JSON, so the number 42 reads "42".
      if (!text.isNil()) label.setText(text.isString() ? text.asString() : text.toJSON());
      if (props.contains("fontSize") || props.contains("bold")) label.setFont(fontOf(props, 14));
      if (textColor) label.setTextColor(textColor);
      if (props["align"].isString()) label.setTextAlignment(alignmentOf(props["align"].asString()));
      if (props["lines"].isNumber()) label.setNumberOfLines(static_cast<int>(props["lines"].asInteger()));
      break;
    }
    case Kind::Button: {
      auto& button = static_cast<Button&>(view);
      if (!text.isNil()) button.setTitle_forState(text.isString() ? text.asString() : text.toJSON(), ControlStateNormal);
      if (textColor) button.setTitleColor_forState(textColor, ControlStateNormal);
      if (props.contains("fontSize") || props.contains("bold")) button.titleLabel()->setFont(fontOf(props, 15));
      break;
    }
    case Kind::Image:
      // Null when the update names no file, and then the image already shown stays.
      if (picture) static_cast<ImageView&>(view).setImage(picture);
      break;
    case Kind::Box: break;
  }
  view.setNeedsDisplay();
  return true;
}

}  // namespace kit::game
