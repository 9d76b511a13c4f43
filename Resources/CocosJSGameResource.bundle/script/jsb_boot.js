// Boot: the helpers every game script of the box uses.
var ktmap = ktmap || {};

// A class operation of the host screen; throws when the host has none.
ktmap.call = function (selector) {
  var args = ["RootViewController", selector].concat(Array.prototype.slice.call(arguments, 1));
  return jsb.reflection.callStaticMethod.apply(null, args);
};

// The same, answering undefined (and logging once) when the call fails.
ktmap.failed = {};
ktmap.tryCall = function () {
  try {
    return ktmap.call.apply(null, arguments);
  } catch (e) {
    if (!ktmap.failed[arguments[0]]) {
      ktmap.failed[arguments[0]] = true;
      cc.log("ktmap: " + arguments[0] + " failed: " + e);
    }
    return undefined;
  }
};

// A JSON text from the host, or undefined.
ktmap.parse = function (text) {
  if (typeof text !== "string" || text === "") return undefined;
  try {
    return JSON.parse(text);
  } catch (e) {
    cc.log("ktmap: not JSON: " + text);
    return undefined;
  }
};

// Runs what native code queued for the script, oldest first.
ktmap.drainCodeQueue = function () {
  for (var i = 0; i < 20; i++) {
    var code = ktmap.tryCall("getJsCode");
    if (typeof code !== "string") return;
    try {
      (0, eval)(code);
    } catch (e) {
      cc.log("ktmap: queued code failed: " + e);
    }
  }
};

cc.log("ktmap: boot done");
