#pragma once
// The engine's binding modules, each defining its names on a fresh global:
//   core: cc.log(...), require(name), cc.director (getWinSize, schedule,
//         unschedule, getTotalFrames), cc.eventManager (addCustomListener,
//         removeListener, dispatchCustomEvent)
//   scene: cc.scene (addLabel, addBox, addImage, addButton, set, remove, clear)
//   reflection: jsb.reflection.callStaticMethod(className, selector, ...args)
#include "ScriptingCore.h"

namespace kit::game {

bool registerCoreBindings(JSContext* cx, JSObject* global);
bool registerSceneBindings(JSContext* cx, JSObject* global);
bool registerReflectionBridge(JSContext* cx, JSObject* global);

}  // namespace kit::game
