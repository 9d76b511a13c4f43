// The scene module: the script's labels, boxes, pictures and buttons.
#include <js/PropertyAndElement.h>

#include "BindingSupport.h"
#include "GameScene.h"
#include "ScriptBindings.h"

namespace kit::game {
namespace {

// The shared body of the four add functions: it converts the properties, keeps the tap function
// for a button, adds the node and returns its id. The name serves the error messages, so the
// script sees which function refused it.
bool addNode(JSContext* cx, unsigned argc, JS::Value* vp, GameScene::Kind kind, const char* name) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  Value props;
  if (!valueArgument(cx, args, 0, props)) return false;
  ScriptingCore::CallbackId onTap = 0;
  // The function is checked and retained before the node is made, because the node stores the
  // callback's id. Other kinds pass 0, which stands for no callback.
  if (kind == GameScene::Kind::Button) {
    JS::RootedObject function(cx, functionArgument(cx, args, 1, name));
    if (!function) return false;
    onTap = ScriptingCore::getInstance().retainCallback(cx, function);
  }
  std::string error;
  auto id = GameScene::shared().add(kind, props, onTap, &error);
  // Node ids start at 1, so 0 can mean refusal. The callback retained above has no node to own it
  // then and is released here; for kinds without one, releasing 0 does nothing.
  if (!id) {
    ScriptingCore::getInstance().releaseCallback(onTap);
    JS_ReportErrorUTF8(cx, "%s: %s", name, error.c_str());
    return false;
  }
  args.rval().setInt32(id);
  return true;
}

bool addLabel(JSContext* cx, unsigned argc, JS::Value* vp) {
  return addNode(cx, argc, vp, GameScene::Kind::Label, "addLabel");
}
bool addBox(JSContext* cx, unsigned argc, JS::Value* vp) { return addNode(cx, argc, vp, GameScene::Kind::Box, "addBox"); }
bool addImage(JSContext* cx, unsigned argc, JS::Value* vp) {
  return addNode(cx, argc, vp, GameScene::Kind::Image, "addImage");
}
bool addButton(JSContext* cx, unsigned argc, JS::Value* vp) {
  return addNode(cx, argc, vp, GameScene::Kind::Button, "addButton");
}

// Accepts only a number the engine holds as a 32-bit integer: 3 passes, while "3", 3.5 or a
// missing argument leaves an error pending and id untouched.
bool nodeId(JSContext* cx, const JS::CallArgs& args, const char* name, int& id) {
  if (args.length() && args[0].isInt32()) {
    id = args[0].toInt32();
    return true;
  }
  JS_ReportErrorUTF8(cx, "%s: argument 1 must be a node id", name);
  return false;
}

// A refused update throws in the script with the scene's own reason.
bool set(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  int id = 0;
  if (!nodeId(cx, args, "set", id)) return false;
  Value props;
  if (!valueArgument(cx, args, 1, props)) return false;
  std::string error;
  if (!GameScene::shared().update(id, props, &error)) {
    JS_ReportErrorUTF8(cx, "set: %s", error.c_str());
    return false;
  }
  args.rval().setUndefined();
  return true;
}

// Unlike set, the outcome comes back as a boolean and a false one does not throw.
bool remove(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  int id = 0;
  if (!nodeId(cx, args, "remove", id)) return false;
  args.rval().setBoolean(GameScene::shared().remove(id));
  return true;
}

bool clear(JSContext* cx, unsigned argc, JS::Value* vp) {
  JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
  GameScene::shared().clear();
  args.rval().setUndefined();
  return true;
}

}  // namespace

// Builds cc.scene on the given global. The chain stops at the first definition that fails, and the
// false result makes newGlobal report the error.
bool registerSceneBindings(JSContext* cx, JSObject* globalObject) {
  // A new start of the scripts begins with an empty scene.
  GameScene::shared().clear();
  JS::RootedObject global(cx, globalObject);
  JS::RootedObject cc(cx, namespaceObject(cx, global, "cc"));
  if (!cc) return false;
  JS::RootedObject scene(cx, namespaceObject(cx, cc, "scene"));
  return scene && JS_DefineFunction(cx, scene, "addLabel", addLabel, 1, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, scene, "addBox", addBox, 1, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, scene, "addImage", addImage, 1, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, scene, "addButton", addButton, 2, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, scene, "set", set, 2, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, scene, "remove", remove, 1, JSPROP_ENUMERATE) &&
         JS_DefineFunction(cx, scene, "clear", clear, 0, JSPROP_ENUMERATE);
}

}  // namespace kit::game
