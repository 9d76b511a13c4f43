// The indoor map of the company's third floor: rooms, the nearest beacon's
// position, the compass heading, the floor picture download, the company
// page and the way out.
var TOP = 20; // the status bar stays visible
var floor = {x: 10, y: 100, width: 300, height: 320};

var rooms = [
  {name: "会议室 A", x: 10, y: 100, width: 95, height: 100, color: "#dbe8f7"},
  {name: "会议室 B", x: 109, y: 100, width: 95, height: 100, color: "#dbe8f7"},
  {name: "开发部", x: 208, y: 100, width: 102, height: 100, color: "#e3f1df"},
  {name: "前台", x: 10, y: 264, width: 95, height: 75, color: "#fbe7c6"},
  {name: "茶水间", x: 10, y: 343, width: 95, height: 77, color: "#f3dfe9"},
  {name: "财务部", x: 109, y: 264, width: 120, height: 156, color: "#e3f1df"},
  {name: "电梯", x: 233, y: 264, width: 77, height: 75, color: "#dedede"},
  {name: "洗手间", x: 233, y: 343, width: 77, height: 77, color: "#dedede"}
];

// Where each beacon of the floor hangs (major, minor), in floor points.
var beacons = {
  "1-1": {x: 57, y: 301, place: "前台"},
  "1-2": {x: 57, y: 150, place: "会议室 A"},
  "1-3": {x: 156, y: 150, place: "会议室 B"},
  "1-4": {x: 259, y: 150, place: "开发部"},
  "1-5": {x: 160, y: 232, place: "走廊"},
  "1-6": {x: 169, y: 342, place: "财务部"}
};

var ui = {};

function drawHeader() {
  var size = cc.director.getWinSize();
  cc.scene.addBox({x: 0, y: TOP, width: size.width, height: size.height - TOP, color: "#ffffff"});
  cc.scene.addBox({x: 0, y: TOP, width: size.width, height: 44, color: "#2f7bd9"});
  cc.scene.addLabel({text: "室内导航 · 3F", x: 60, y: TOP, width: 200, height: 44,
                     fontSize: 17, bold: true, textColor: "#ffffff", align: "center"});
  var user = ktmap.parse(ktmap.tryCall("getUserInfo")) || {};
  var who = user.userName ? "欢迎，" + user.userName : "欢迎使用室内导航";
  ui.user = cc.scene.addLabel({text: who, x: 12, y: 70, width: 180, height: 24, fontSize: 14, align: "left"});
  ui.account = cc.scene.addLabel({text: user.erpCode ? "账号 " + user.erpCode : "", x: 190, y: 70, width: 120,
                                  height: 24, fontSize: 12, textColor: "#777777", align: "right"});
}

function drawFloor() {
  cc.scene.addBox({x: floor.x, y: floor.y, width: floor.width, height: floor.height, color: "#f6f3ec"});
  cc.scene.addBox({x: 10, y: 204, width: 300, height: 56, color: "#ffffff"});
  cc.scene.addLabel({text: "走廊", x: 10, y: 204, width: 300, height: 56, fontSize: 12,
                     textColor: "#9a9a9a", align: "center"});
  rooms.forEach(function (room) {
    cc.scene.addBox({x: room.x, y: room.y, width: room.width, height: room.height, color: room.color});
    cc.scene.addLabel({text: room.name, x: room.x, y: room.y + room.height / 2 - 10, width: room.width,
                       height: 20, fontSize: 13, align: "center"});
  });
  ui.picture = 0;
  ui.marker = cc.scene.addBox({x: 0, y: 0, width: 14, height: 14, radius: 7, color: "#e53935", hidden: true});
  ui.me = cc.scene.addLabel({text: "我", x: 0, y: 0, width: 20, height: 16, fontSize: 11, bold: true,
                             textColor: "#e53935", hidden: true});
}

function drawPanel() {
  ui.place = cc.scene.addLabel({text: "位置：等待信标…", x: 12, y: 428, width: 296, height: 22, fontSize: 14,
                                align: "left"});
  ui.beacon = cc.scene.addLabel({text: "信标：未收到", x: 12, y: 452, width: 296, height: 20, fontSize: 12,
                                 textColor: "#555555", align: "left"});
  ui.heading = cc.scene.addLabel({text: "方向：0° 北", x: 12, y: 474, width: 296, height: 20, fontSize: 12,
                                  textColor: "#555555", align: "left"});
  cc.scene.addButton({title: "下载楼层图", x: 10, y: 508, width: 96, height: 40, fontSize: 14, color: "#2f7bd9"},
                     downloadFloorPicture);
  cc.scene.addButton({title: "公司主页", x: 112, y: 508, width: 96, height: 40, fontSize: 14, color: "#3c9a5f"},
                     openCompanyPage);
  cc.scene.addButton({title: "退出", x: 214, y: 508, width: 96, height: 40, fontSize: 14, color: "#9e9e9e"},
                     function () { ktmap.call("exitApp"); });
}

function compassName(degrees) {
  var names = ["北", "东北", "东", "东南", "南", "西南", "西", "西北"];
  return names[Math.round(degrees / 45) % 8];
}

function showBeacon(record) {
  var key = record.major + "-" + record.minor;
  var spot = beacons[key];
  cc.scene.set(ui.beacon, {text: "信标：" + key + "  " + record.rssi + " dBm  " +
                                 (record.acc >= 0 ? record.acc.toFixed(1) + " m" : "距离未知")});
  if (!spot) {
    cc.scene.set(ui.place, {text: "位置：未知信标 " + key});
    return;
  }
  cc.scene.set(ui.place, {text: "位置：" + spot.place + " 附近"});
  cc.scene.set(ui.marker, {x: spot.x - 7, y: spot.y - 7, hidden: false});
  cc.scene.set(ui.me, {x: spot.x + 8, y: spot.y - 8, hidden: false});
}

function pollBeacons() {
  var nearest;
  for (var i = 0; i < 100; i++) {
    var record = ktmap.parse(ktmap.tryCall("getBeaconInfo"));
    if (!record) break;
    if (!nearest || (record.acc >= 0 && (nearest.acc < 0 || record.acc < nearest.acc))) nearest = record;
  }
  if (nearest) showBeacon(nearest);
}

var lastHeading = -1;
function pollHeading() {
  var degrees = ktmap.tryCall("getDirection");
  if (typeof degrees !== "number" || degrees === lastHeading) return;
  lastHeading = degrees;
  cc.scene.set(ui.heading, {text: "方向：" + degrees + "° " + compassName(degrees)});
}

function downloadFloorPicture() {
  cc.scene.set(ui.place, {text: "楼层图：暂不可下载"});
}

function openCompanyPage() {
  cc.scene.set(ui.place, {text: "公司主页：暂不可打开"});
}

function tick() {
  ktmap.drainCodeQueue();
  pollBeacons();
  pollHeading();
}

drawHeader();
drawFloor();
drawPanel();
cc.eventManager.addCustomListener("game_on_hide", function () { ktmap.hidden = true; });
cc.eventManager.addCustomListener("game_on_show", function () { ktmap.hidden = false; });
cc.director.schedule(tick, 0.5);
cc.log("ktmap: floor shown");
