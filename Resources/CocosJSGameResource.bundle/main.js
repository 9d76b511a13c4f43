// The indoor map of the company's 12th floor: the zone's places from the
// map database (read page by page), the nearest beacon's position, the
// compass heading, the floor notice, the floor picture download, the floor
// guide page and the way out.
var TOP = 20;                    // the status bar stays visible
var HEADER = 44;
var AREA = {x: 10, y: 122, width: 300, height: 200};
var KIND_COLOURS = {service: "#fbe7c6", lift: "#e4e4e4", meeting: "#dbe8f7", pantry: "#dff3e6",
                    office: "#fdf3cf", corridor: "#ffffff"};

var zone = {suffix: null, name: "A区"};
var state = {floor: null, scale: 1, origin: {x: AREA.x, y: AREA.y}, beacons: {}, places: [], query: null,
             picture: null, spot: null};
var ui = {floorNodes: [], marker: 0, me: 0};

// ---- the host ----------------------------------------------------------------

function mapQuery(sql) {
  var reply = ktmap.parse(ktmap.tryCall("queryMapData:suffix:sql:", "floor", zone.suffix, sql));
  return reply && reply.data ? reply.data : [];
}

// The address of the company's file server: the one that serves the user's picture.
function fileServer() {
  var user = ktmap.parse(ktmap.tryCall("getUserInfo")) || {};
  var match = /^(https?:\/\/[^\/]+)/.exec(user.userHeadImg || "");
  return match ? match[1] : undefined;
}

// ---- drawing -----------------------------------------------------------------

function status(text) { cc.scene.set(ui.status, {text: text}); }

function drawChrome() {
  var size = cc.director.getWinSize();
  cc.scene.addBox({x: 0, y: TOP, width: size.width, height: size.height - TOP, color: "#ffffff"});
  cc.scene.addBox({x: 0, y: TOP, width: size.width, height: HEADER, color: "#2f7bd9"});
  cc.scene.addLabel({text: "室内导航", x: 80, y: TOP, width: 160, height: HEADER, fontSize: 17, bold: true,
                     textColor: "#ffffff", align: "center"});
  ui.close = cc.scene.addButton({title: "关闭", x: 256, y: TOP + 6, width: 56, height: 32, fontSize: 14,
                                 color: "#2567b8", hidden: true}, closeGuide);
  var user = ktmap.parse(ktmap.tryCall("getUserInfo")) || {};
  cc.scene.addLabel({text: user.userName ? "欢迎，" + user.userName : "欢迎使用室内导航", x: 12, y: 70,
                     width: 170, height: 24, fontSize: 14, align: "left"});
  cc.scene.addLabel({text: user.erpCode ? "账号 " + user.erpCode : "", x: 182, y: 70, width: 128, height: 24,
                     fontSize: 12, textColor: "#777777", align: "right"});
  ui.title = cc.scene.addLabel({text: "", x: 12, y: 96, width: 200, height: 22, fontSize: 13, bold: true,
                                align: "left"});
  ui.status = cc.scene.addLabel({text: "", x: 180, y: 96, width: 130, height: 22, fontSize: 12,
                                 textColor: "#2f7bd9", align: "right"});
  ui.area = cc.scene.addBox({x: AREA.x, y: AREA.y, width: AREA.width, height: AREA.height, color: "#f3f4f6"});

  ui.place = cc.scene.addLabel({text: "位置：等待信标…", x: 12, y: 330, width: 296, height: 22, fontSize: 14,
                                align: "left"});
  ui.beacon = cc.scene.addLabel({text: "信标：未收到", x: 12, y: 354, width: 296, height: 20, fontSize: 12,
                                 textColor: "#555555", align: "left"});
  ui.heading = cc.scene.addLabel({text: "方向：0° 北", x: 12, y: 376, width: 296, height: 20, fontSize: 12,
                                  textColor: "#555555", align: "left"});
  ui.info = cc.scene.addLabel({text: "", x: 12, y: 398, width: 296, height: 36, fontSize: 12, lines: 2,
                               textColor: "#555555", align: "left"});
  ui.notice = cc.scene.addLabel({text: "", x: 12, y: 440, width: 296, height: 52, fontSize: 12, lines: 3,
                                 textColor: "#b25d00", align: "left"});

  var buttons = [["下载楼层图", "#2f7bd9", downloadFloorPicture], ["楼层指南", "#3c9a5f", openGuide],
                 ["B区", "#7a5cc2", switchZone], ["退出", "#9e9e9e", function () { ktmap.call("exitApp"); }]];
  buttons.forEach(function (b, i) {
    var id = cc.scene.addButton({title: b[0], x: 10 + i * 76, y: 508, width: 72, height: 40, fontSize: 12,
                                 color: b[1]}, b[2]);
    if (b[2] === switchZone) ui.zoneButton = id;
  });
}

function toArea(x, y) {
  return {x: state.origin.x + x * state.scale, y: state.origin.y + y * state.scale};
}

function drawPlace(place) {
  var at = toArea(place.x, place.y);
  var w = place.w * state.scale, h = place.h * state.scale;
  if (!state.picture)
    ui.floorNodes.push(cc.scene.addBox({x: at.x + 1, y: at.y + 1, width: w - 2, height: h - 2,
                                        color: KIND_COLOURS[place.kind] || "#eeeeee"}));
  if (place.kind === "corridor") return;
  // One line at the top (the beacons, and so the marker, hang in the rooms'
  // middles); a narrow room shows its name without the room number.
  var name = place.name.length * 11 > w - 4 ? place.name.split(" ")[0] : place.name;
  ui.floorNodes.push(cc.scene.addLabel({text: name, x: at.x + 2, y: at.y + 4, width: w - 4, height: 18,
                                        fontSize: 11, align: "center"}));
}

function drawMarker() {
  ui.marker = cc.scene.addBox({x: 0, y: 0, width: 14, height: 14, radius: 7, color: "#e53935", hidden: true});
  ui.me = cc.scene.addLabel({text: "我", x: 0, y: 0, width: 20, height: 16, fontSize: 11, bold: true,
                             textColor: "#e53935", hidden: true});
  ui.floorNodes.push(ui.marker, ui.me);
  if (state.spot) placeMarker(state.spot);
}

function placeMarker(spot) {
  var at = toArea(spot.x, spot.y);
  cc.scene.set(ui.marker, {x: at.x - 7, y: at.y - 7, hidden: false});
  cc.scene.set(ui.me, {x: at.x + 8, y: at.y - 8, hidden: false});
}

function clearFloor() {
  ui.floorNodes.forEach(function (id) { cc.scene.remove(id); });
  ui.floorNodes = [];
  if (state.picture) cc.scene.remove(state.picture);
  state.picture = null;
}

// ---- the zone's data ---------------------------------------------------------

function loadZone() {
  clearFloor();
  state.places = [];
  state.beacons = {};
  state.spot = null;
  cc.scene.set(ui.place, {text: "位置：等待信标…"});
  cc.scene.set(ui.beacon, {text: "信标：未收到"});
  cc.scene.set(ui.info, {text: ""});
  var rows = mapQuery("SELECT name, title, width, height, picture FROM floor");
  if (!rows.length) {
    cc.scene.set(ui.title, {text: "楼层数据不可用"});
    return;
  }
  var f = rows[0];
  state.floor = {name: f[0], title: f[1], width: Number(f[2]), height: Number(f[3]), picture: f[4]};
  state.scale = Math.min(AREA.width / state.floor.width, AREA.height / state.floor.height);
  var w = state.floor.width * state.scale, h = state.floor.height * state.scale;
  state.origin = {x: AREA.x + (AREA.width - w) / 2, y: AREA.y};
  cc.scene.set(ui.title, {text: state.floor.title});
  cc.scene.set(ui.area, {x: state.origin.x, width: w, height: h});
  mapQuery("SELECT major, minor, x, y, label FROM beacon").forEach(function (b) {
    state.beacons[b[0] + "-" + b[1]] = {x: Number(b[2]), y: Number(b[3]), label: b[4]};
  });
  drawMarker();
  // The places come page by page while the query runs.
  state.query = ktmap.tryCall("createMapQuery:suffix:sql:", "floor", zone.suffix,
                              "SELECT id, name, kind, x, y, w, h FROM poi ORDER BY id");
  status(state.query ? "读取中…" : "");
}

function readPlaces() {
  if (!state.query) return;
  var page = ktmap.tryCall("queryMapDataByPage:suffix:queryId:pageSize:", "floor", zone.suffix, state.query, 3);
  if (typeof page !== "string") {  // the last page has been read
    state.query = null;
    status(state.places.length + " 处地点");
    // The notes are compressed: the plain query inflates them (places without notes are left out).
    mapQuery("SELECT id, compress_info FROM poi").forEach(function (r) {
      state.places.forEach(function (p) { if (p.id === Number(r[0])) p.info = r[1]; });
    });
    // The marker stays above the places.
    cc.scene.remove(ui.marker);
    cc.scene.remove(ui.me);
    drawMarker();
    return;
  }
  (ktmap.parse(page) || {data: []}).data.forEach(function (r) {
    var place = {id: Number(r[0]), name: r[1], kind: r[2], x: Number(r[3]), y: Number(r[4]), w: Number(r[5]),
                 h: Number(r[6]), info: ""};
    state.places.push(place);
    drawPlace(place);
  });
}

function showNotice() {
  var notice = ktmap.parse(ktmap.tryCall("readCompressedFile:", "data/floor/notice.dat"));
  if (notice && notice.lines) cc.scene.set(ui.notice, {text: notice.title + "：" + notice.lines.join("；")});
}

// ---- position and heading ----------------------------------------------------

function placeAt(x, y) {
  for (var i = 0; i < state.places.length; i++) {
    var p = state.places[i];
    if (p.kind !== "corridor" && x >= p.x && x <= p.x + p.w && y >= p.y && y <= p.y + p.h) return p;
  }
  return undefined;
}

function showBeacon(record) {
  var key = record.major + "-" + record.minor;
  var spot = state.beacons[key];
  cc.scene.set(ui.beacon, {text: "信标：" + key + "  " + record.rssi + " dBm  " +
                                 (record.acc >= 0 ? record.acc.toFixed(1) + " 米" : "距离未知")});
  if (!spot) {
    cc.scene.set(ui.place, {text: "位置：不在" + zone.name + "（信标 " + key + "）"});
    return;
  }
  state.spot = spot;
  cc.scene.set(ui.place, {text: "位置：" + spot.label + " 附近"});
  placeMarker(spot);
  var place = placeAt(spot.x, spot.y);
  cc.scene.set(ui.info, {text: place && place.info ? place.name + "：" + place.info : ""});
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
function compassName(degrees) {
  return ["北", "东北", "东", "东南", "南", "西南", "西", "西北"][Math.round(degrees / 45) % 8];
}
function pollHeading() {
  var degrees = ktmap.tryCall("getDirection");
  if (typeof degrees !== "number" || degrees === lastHeading) return;
  lastHeading = degrees;
  cc.scene.set(ui.heading, {text: "方向：" + degrees + "° " + compassName(degrees)});
}

// ---- buttons -----------------------------------------------------------------

function downloadFloorPicture() {
  var server = fileServer();
  if (!server || !state.floor) {
    status("楼层图暂不可下载");
    return;
  }
  ktmap.call("startDownload:savePath:saveFileName:funcName:", server + "/static/game/" + state.floor.picture,
             "ktmap/floor", state.floor.picture, "onFloorDownloaded");
  status("楼层图下载中…");
}

// Called through the script queue when the download has ended.
function onFloorDownloaded(report) {
  if (!report || report.downloadState !== 4) {
    status("楼层图下载失败");
    return;
  }
  ui.floorNodes.forEach(function (id) { cc.scene.remove(id); });
  ui.floorNodes = [];
  if (state.picture) cc.scene.remove(state.picture);
  state.picture = cc.scene.addImage({file: report.savedFile, x: state.origin.x, y: state.origin.y,
                                     width: state.floor.width * state.scale,
                                     height: state.floor.height * state.scale});
  state.places.forEach(drawPlace);
  drawMarker();
  status("楼层图已下载");
}

function openGuide() {
  var server = fileServer();
  if (!server) {
    status("楼层指南暂不可打开");
    return;
  }
  // Below the header: 44 points of the screen's pixels.
  ktmap.call("openWebPage:top:", server + "/static/game/guide.html", 88);
  cc.scene.set(ui.close, {hidden: false});
}

function closeGuide() {
  ktmap.call("closeWebPage");
  cc.scene.set(ui.close, {hidden: true});
}

function switchZone() {
  zone = zone.suffix ? {suffix: null, name: "A区"} : {suffix: "b", name: "B区"};
  cc.scene.set(ui.zoneButton, {title: zone.suffix ? "A区" : "B区"});
  cc.scene.set(ui.info, {text: ""});
  loadZone();
}

// ---- start -------------------------------------------------------------------

function tick() {
  ktmap.drainCodeQueue();
  readPlaces();
  pollBeacons();
  pollHeading();
}

drawChrome();
loadZone();
showNotice();
cc.eventManager.addCustomListener("game_on_hide", function () { ktmap.hidden = true; });
cc.eventManager.addCustomListener("game_on_show", function () { ktmap.hidden = false; });
cc.director.schedule(tick, 0.5);
cc.log("ktmap: floor shown");
