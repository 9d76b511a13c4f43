#!/usr/bin/env python3
"""Writes the files the loopback server's demo data points at, under
server/data/files/: the function icons (normal and @3x), the corner mark,
head pictures, list icons, the news articles with their pictures and the
download page.
Deterministic, plain standard library.

    python3 scripts/make-demo-files.py [repo-root]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pictures import CLEAR, WHITE, bust, disc, near_segment, png, repo_root, ring  # noqa: E402

# Each function's icon: its colour and the white mark drawn on it (in a
# 100 x 100 design square).
MARKS = {
    "kaoqin": ((0x2E, 0xCC, 0x71), lambda x, y: ring(50, 50, 28, 7, x, y) or near_segment(x, y, (50, 50), (50, 30), 7)
               or near_segment(x, y, (50, 50), (64, 58), 7)),
    # A clipboard drawn as an outline: the grid's white badge number sits in
    # the middle of this icon and must not fall on white marks.
    "daiban": ((0xE6, 0x7E, 0x22), lambda x, y: any(near_segment(x, y, a, b, 6) for a, b in (
        ((26, 26), (74, 26)), ((26, 26), (26, 80)), ((74, 26), (74, 80)), ((26, 80), (74, 80))))
               or 38 <= x + 0.5 <= 62 and 16 <= y + 0.5 <= 30),
    "huiyishi": ((0x34, 0x98, 0xDB), lambda x, y: near_segment(x, y, (26, 40), (74, 40), 8)
                 or near_segment(x, y, (32, 40), (32, 72), 6) or near_segment(x, y, (68, 40), (68, 72), 6)),
    "xiujia": ((0x1A, 0xBC, 0x9C), lambda x, y: disc(50, 42, 18, x, y) and not disc(58, 36, 16, x, y)
               or near_segment(x, y, (30, 72), (70, 72), 6)),
    "fuli": ((0xE7, 0x4C, 0x3C), lambda x, y: near_segment(x, y, (26, 44), (74, 44), 8)
             or near_segment(x, y, (30, 48), (30, 74), 6) or near_segment(x, y, (70, 48), (70, 74), 6)
             or near_segment(x, y, (30, 74), (70, 74), 6) or near_segment(x, y, (50, 30), (50, 74), 6)),
    "baobiao": ((0x9B, 0x59, 0xB6), lambda x, y: near_segment(x, y, (32, 74), (32, 54), 9)
                or near_segment(x, y, (50, 74), (50, 34), 9) or near_segment(x, y, (68, 74), (68, 46), 9)),
    "youxiang": ((0x2C, 0x7B, 0xE5), lambda x, y: ring(50, 50, 26, 6, x, y) and abs(y - 50) < 18
                 or near_segment(x, y, (26, 36), (50, 54), 6) or near_segment(x, y, (50, 54), (74, 36), 6)
                 or near_segment(x, y, (26, 36), (74, 36), 6) or near_segment(x, y, (26, 66), (74, 66), 6)),
    "daohang": ((0xF3, 0x9C, 0x12), lambda x, y: near_segment(x, y, (50, 26), (30, 74), 7)
                or near_segment(x, y, (50, 26), (70, 74), 7) or near_segment(x, y, (30, 74), (50, 62), 7)
                or near_segment(x, y, (50, 62), (70, 74), 7)),
    "pinche": ((0x16, 0xA0, 0x85), lambda x, y: near_segment(x, y, (26, 56), (74, 56), 14)
               or near_segment(x, y, (36, 44), (64, 44), 10) or disc(36, 68, 7, x, y) or disc(64, 68, 7, x, y)),
    "saoyisao": ((0x34, 0x49, 0x5E), lambda x, y: any(near_segment(x, y, a, b, 6) for a, b in (
        ((28, 28), (42, 28)), ((28, 28), (28, 42)), ((72, 28), (58, 28)), ((72, 28), (72, 42)),
        ((28, 72), (42, 72)), ((28, 72), (28, 58)), ((72, 72), (58, 72)), ((72, 72), (72, 58)),
        ((28, 50), (72, 50))))),
    "xuexi": ((0xC0, 0x39, 0x2B), lambda x, y: near_segment(x, y, (26, 34), (50, 40), 6)
              or near_segment(x, y, (50, 40), (74, 34), 6) or near_segment(x, y, (26, 34), (26, 68), 6)
              or near_segment(x, y, (74, 34), (74, 68), 6) or near_segment(x, y, (50, 40), (50, 74), 5)),
    "more": ((0x95, 0xA5, 0xA6), lambda x, y: any(disc(cx, 50, 7, x, y) for cx in (30, 50, 70))),
    "dianhua": ((0x27, 0xAE, 0x60), lambda x, y: near_segment(x, y, (34, 28), (34, 50), 10)
                or near_segment(x, y, (34, 50), (66, 72), 10) or near_segment(x, y, (66, 72), (74, 66), 10)),
}


def icon(colour, mark, size):
    """A rounded square of the colour with the white mark, size pixels."""
    scale = 100.0 / size

    def pixel(x, y):
        u, v = x * scale, y * scale
        corner = 22
        cx, cy = min(max(u, corner), 100 - corner), min(max(v, corner), 100 - corner)
        if (u - cx) ** 2 + (v - cy) ** 2 > corner * corner:
            return CLEAR
        return WHITE if mark(u, v) else colour + (255,)

    return pixel


def corner(x, y):
    """The "new" corner mark, 64 pixels: a red triangle in the top right
    corner with a white star-like dot."""
    if x < y:
        return CLEAR
    return WHITE if disc(46, 18, 6, x, y) else (0xE4, 0x39, 0x3C, 255)


def banner(colour, size):
    """A news picture: bands of the colour with a white sun."""
    width, height = size

    def pixel(x, y):
        if disc(width * 0.75, height * 0.35, height * 0.18, x, y):
            return WHITE
        shade = 1.0 - 0.35 * y / height
        return tuple(int(c * shade) for c in colour) + (255,)

    return pixel


HEADS = {
    "zhangwei": ((0x5D, 0x6D, 0x7E), (0xAE, 0xD6, 0xF1)),
    "lina": ((0x8E, 0x44, 0xAD), (0xF5, 0xCB, 0xA7)),
    "wangqiang": ((0x1E, 0x84, 0x49), (0xD5, 0xF5, 0xE3)),
    "zhangsan": ((0x2E, 0x40, 0x53), (0xFA, 0xD7, 0xA0)),
    "lisi": ((0x78, 0x28, 0x1F), (0xE8, 0xDA, 0xEF)),
    "oconnor": ((0x1B, 0x4F, 0x72), (0xFD, 0xEB, 0xD0)),
}

LIST_ICONS = {
    "todo": ((0xE6, 0x7E, 0x22), MARKS["daiban"][1]),
    "notice": ((0x34, 0x98, 0xDB), lambda x, y: (disc(50, 46, 20, x, y) and y < 62) or (30 <= x <= 70 and 58 <= y <= 64)),
    "news": ((0xC0, 0x39, 0x2B), MARKS["xuexi"][1]),
    "system": ((0x7F, 0x8C, 0x8D), MARKS["more"][1]),
}

PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>{title}</title></head>
<body style="font-family:sans-serif;margin:16px"><h3>{title}</h3><p>{text}</p></body></html>
"""

ARTICLE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>{title}</title></head>
<body style="font-family:sans-serif;margin:16px;color:#333"><h3>{title}</h3><p style="color:#999;font-size:13px">{date}　企业文化部</p>
<p>{text}</p>{pictures}<p>欢迎大家转发分享。</p></body></html>
"""

# The articles of "getMboxList.json": code, title, date, its pictures (by
# letter), whether its list row has a picture, text.
ARTICLES = [
    ("1010", "公司荣获年度最佳雇主称号", "2026-12-31", "ab", True,
     "公司在本年度雇主品牌评选中荣获“年度最佳雇主”称号。评委会认为，公司在员工培养、福利保障和职业发展通道方面表现突出。"),
    ("1009", "新年寄语：携手同行，共创未来", "2026-12-31", "", False,
     "新的一年，感谢每一位同事的辛勤付出。让我们携手同行，在新的一年里继续精益求精，共创美好未来。"),
    ("1008", "第四季度优秀员工表彰名单公布", "2026-12-30", "a", True,
     "经各部门推荐、评审委员会审议，第四季度优秀员工表彰名单现予公布，表彰大会将于一月中旬举行。"),
    ("1007", "新春慰问活动圆满结束", "2026-12-27", "abc", True, "公司领导走访慰问了一线员工和困难职工家庭，送上新春祝福和慰问品。"),
    ("1006", "移动办公平台全新升级", "2026-12-22", "", False, "新版移动办公上线了消息中心、会议室预订、拼车等功能，欢迎大家体验并反馈意见。"),
    ("1005", "二〇二七年度工作会议召开", "2026-12-18", "a", True,
     "会议总结了过去一年的工作，部署了新一年的重点任务，并对先进集体和个人进行了表彰。"),
    ("1004", "员工健步走活动报名开始", "2026-12-12", "", False, "为倡导健康生活，工会将于一月举办冬季健步走活动，即日起接受报名。"),
    ("1003", "信息安全月主题宣传活动", "2026-12-05", "a", True, "本月为信息安全宣传月，请大家妥善保管账号密码，不点击来历不明的链接。"),
    ("1002", "总部食堂新增夜宵窗口", "2026-11-28", "", False, "自十二月起，总部食堂每周一至周五 20:00—22:00 开设夜宵窗口。"),
    ("2004", "关于2027年元旦放假安排的通知", "2026-12-28", "", False,
     "根据国家规定，2027年元旦放假时间为1月1日至1月3日，共3天。请各部门提前做好工作安排。"),
    ("2003", "关于开展年度体检的通知", "2026-12-20", "a", True, "年度体检将于一月分批进行，请登录员工福利平台预约体检时间。"),
    ("2002", "关于调整班车线路的通知", "2026-12-10", "", False, "自十二月十五日起，2号班车线路增加科技园站，发车时间不变。"),
    ("2001", "关于年会节目征集的通知", "2026-12-01", "", False, "年会节目征集开始啦！欢迎各部门踊跃报名，报名截止至十二月二十日。"),
]

SCENES = [((70, 130, 200), (250, 210, 80), (60, 150, 80)), ((220, 90, 70), (255, 240, 200), (150, 60, 50)),
          ((120, 80, 170), (255, 200, 230), (60, 40, 110)), ((40, 160, 160), (255, 255, 255), (20, 100, 110)),
          ((240, 150, 50), (255, 250, 220), (180, 90, 30)), ((90, 90, 90), (240, 200, 60), (50, 50, 50))]


def scene(k):
    """An article's picture: a sky with a sun over checked hills, the kth of a set."""
    sky, sun, hill = SCENES[k % len(SCENES)]

    def pixel(x, y, width, height):
        colour = [int(c * (1 - 0.5 * y / height) + 255 * 0.5 * y / height) for c in sky]
        if disc(width * (0.25 + 0.05 * ((k * 37) % 10)), height * 0.3, height * 0.14, x, y):
            colour = list(sun)
        if y > height * (0.7 + 0.08 * math.sin(x / width * math.pi * (2 + k % 3) + k)):
            colour = [int(v * (0.8 + 0.2 * ((x // 8 + y // 8) % 2))) for v in hill]
        return tuple(colour) + (255,)

    return pixel


def sized(pixel, width, height):
    return lambda x, y: pixel(x, y, width, height)


def main():
    files = os.path.join(repo_root(), "server", "data", "files")
    for name, (colour, mark) in MARKS.items():
        png(os.path.join(files, "static", "appicon", name + ".png"), 90, 90, icon(colour, mark, 90))
        png(os.path.join(files, "static", "appicon", name + "@3x.png"), 135, 135, icon(colour, mark, 135))
    png(os.path.join(files, "static", "appicon", "corner_new.png"), 64, 64, corner)
    for name, (figure, ground) in HEADS.items():
        png(os.path.join(files, "upload", "head", name + ".png"), 100, 100,
            bust(50, (40, 18), (58, 100, 34), figure + (255,), ground + (255,)))
    for name, (colour, mark) in LIST_ICONS.items():
        png(os.path.join(files, "upload", "icon", name + ".png"), 90, 90, icon(colour, mark, 90))
    png(os.path.join(files, "upload", "tips", "weather.png"), 90, 90,
        icon((0x5D, 0xAD, 0xE2), lambda x, y: disc(50, 50, 18, x, y), 90))
    k = 0
    for code, title, date, letters, listed, text in ARTICLES:
        for letter in letters:
            png(os.path.join(files, "news", "pictures", code + letter + ".png"), 300, 180, sized(scene(k), 300, 180))
            k += 1
        if listed:
            png(os.path.join(files, "news", "pictures", code + ".png"), 120, 80, sized(scene(k), 120, 80))
            k += 1
        pictures = "".join('<p><img src="/news/pictures/%s%s.png" alt="" style="width:100%%"></p>' % (code, letter)
                           for letter in letters)
        path = os.path.join(files, "news", "articles", code + ".html")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(ARTICLE.format(title=title, date=date, text=text, pictures=pictures))
    path = os.path.join(files, "static", "download", "ktmail.html")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(PAGE.format(title="KT邮箱", text="请在企业应用商店安装 KT邮箱 后再打开。"))


if __name__ == "__main__":
    main()
