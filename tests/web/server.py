#!/usr/bin/env python3
"""Local web service for the tests: the product's web paths, signed-request
checks, course packages, slides, fonts and update archives, and misbehaviour
on request. See README.md beside this file for the formats.

    server.py start --state DIR   start in the background; returns once it listens
    server.py stop --state DIR    stop the server started for DIR
    server.py serve --state DIR   run in the foreground

--port N gives the plain http listener a fixed port (for a demo by hand);
--update-key PEM signs the update archives with that key (the tests' own).
"""
import argparse
import hashlib
import http.server
import io
import os
import re
import signal
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "release"))
try:  # signs the update archives as a release does; without it they are served unsigned
    import update_signing
except ImportError:
    update_signing = None

SALT = b"ZuRimb"
NEWEST_VERSION = "1060"
PACKAGE_HEADER = b"VESK-COURSE-PACKAGE-01\n"  # 23 bytes, not read by the client
SLOW_SECONDS = 4
STALL_SECONDS = 30  # how long a stalled answer holds its connection before it closes
GATE_SECONDS = 120  # how long a gated file waits for its gate to open at most
FONT_NAME = re.compile(r"^[A-Za-z][A-Za-z0-9]{0,30}$")
# The server ends itself after this, whatever happens (a run killed before
# its fixture's stop leaves no server for ever). It outlives the whole suite:
# the suite's web tests run over some 30 minutes, and at 900 s the showcase's
# end report found no server.
LIFETIME_SECONDS = 2 * 3600


# ---- content ----------------------------------------------------------------

def make_zip(entries):
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, content in entries:
            archive.writestr(zipfile.ZipInfo(name, (2024, 1, 1, 0, 0, 0)), content)
    return data.getvalue()


def step_number(steps, wanted):
    """The number of the first of the steps whose record `wanted` accepts."""
    return next(n for n, (record, *_) in enumerate(steps, 1) if wanted(record))


# The sample lesson of the main job (scripts/run-main.sh): a novice lesson
# whose steps the teacher demonstrates ("引导0"), one step per kind the
# runner knows, and some of kinds it has no handler for yet. The stand-in
# editor of the job (tests/app/lesson_demo.cpp) shows what the steps name:
# its menu bar and menus, a tool, the Layers panel with a folded group, a
# blend-mode list.
DEMO_STEPS = [
    # (record, the during tip's title and text)
    ("K,K,17,83,,0,,存储,1.存储(Ctrl+S)", "存储", "按下Ctrl+S存储文件"),
    ("TEXT_EDIT_PROPER,S,字符,0,0,0,,字符面板,", "字符", "设置字符属性"),
    ("K,K,40,,,0,,向下,Down", "向下", "按下方向键"),
    ("M,S,编辑,-1,,,,编辑", "编辑", "打开编辑菜单"),           # a main-menu title
    ("M,S,拷贝,-1,,,,拷贝", "拷贝", "点击拷贝"),                # an item of the open menu
    ("M,S,图像,-1,,,,图像", "图像", "打开图像菜单"),
    ("M,2S|S,模式|灰度,,,,,灰度", "模式", "选择模式，再点击灰度"),  # a two-level menu command
    ("M,S,移动工具,-1,,,,移动工具", "移动工具", "选择移动工具"),    # a tool
    ("M,S,图层1,2,,,L,图层1", "图层1", "选择图层1"),             # a layer row
    # The Layers panel's value: the next record's field 3 (4) is the value.
    ("M,RECT_TC_E,140,40,50,22", "不透明度", "设置不透明度"),
    ("M,S,组1,4,1,,Z,组1", "组1", "展开组1"),                  # a group's expander (field 4: opened)
    ("M,S,图层2,RB,,,Right,图层2", "图层2", "右键图层2"),        # a right-click on a row
    ("M,S,复制图层,-1,,,,复制图层", "复制图层", "点击复制图层"),   # an item of the context menu
    ("M,S,图层1,LBD,,,L,图层1", "图层1", "双击图层1"),           # a double click on a row
    ("M,RECT_TC_S,20,10,100,22", "混合模式", "打开混合模式"),  # the Layers panel's blend list opened
    ("M,S,变暗,-1,,,,变暗", "变暗", "选择变暗"),                # an entry of the open list
    # Picture clicks (action "M"): field 2 names a template picture of findpic.
    ("M,M,37,LB,,,1,椭圆选框工具", "椭圆选框工具", "选择椭圆选框工具"),  # a toolbox tool
    ("M,M,0,LB,,,1,新建图层", "新建图层", "新建一个图层"),        # a Layers-panel button
    # A document tab to switch to: a left click of kind "1", since "LB" on
    # this picture closes the last document instead.
    ("M,M,2,1,,,1,切换文档", "切换文档", "切换至另一个文档"),
    ("M,M,88,LB,,,1,完成", "完成", "点击完成"),                 # the finish button
    # The options bar and the presets of pop-up panels.
    ("M,M_TOP,.\\findpic2\\污点修复画笔工具\\21,LB,15,,1", "目标", "点击目标"),  # an options-bar button of tool 15
    ("M,M_JUXING,23,LB,,,1", "渐变", "点击渐变"),               # a preset of the shape pop-up
    ("M,M_HUABI,画笔,画笔预设器\\70", "预选画笔", "点击红框提示笔刷"),  # a brush preset, scrolled into sight
    ("M,M_yanse,,30,112", "选取颜色", "吸取白框提示位置颜色"),   # a swatch of the small colour panel
    ("M,JIANBIAN,3", "红绿渐变", "点击红绿渐变"),               # a preset gradient
    # An options-bar menu (the button's edges and name); the next record
    # names its entry and runs with it.
    ("M,RECT_MENU,,,310,342,路径排列方式", "路径排列方式", "点击路径排列方式"),
    ("M,S,将形状置为底层", "将形状置为底层", "选择将形状置为底层"),
    # The options bar's drop-down, field and dialog button; the dialog's
    # button chosen by its text closes it.
    ("M,RECT_S,变暗,,300,420,模式", "模式", "选择变暗"),
    ("M,RECT_E,250,12,200,260,宽度", "宽度", "设置宽度"),
    ("M,RECT_DIA_PIC,,,520,552,渐变编辑器", "渐变编辑器", "打开渐变编辑器"),
    ("M,S,确定,-1,,,,确定", "确定", "点击确定"),
    # Values typed into the dialog in front: the rectangle's width and
    # height (type 3), then the polygon's sides (tool 79).
    ("M,DIALOG_EDIT,3,640,480", "创建矩形", "设置宽度和高度"),
    ("M,DIALOG_EDIT_2,79,8,20", "创建多边形", "设置边数"),
    # Canvas drags (the tool, the start and end points on the document): a
    # selection, a brush stroke along its recorded path (draw_line.ini), a
    # gradient.
    ("M,DRAW_MOVE,10,100|1,50,300,200,框选", "框选", "拖动框选"),
    ("M,DRAW_MOVE,15,100|1,50,300,200,画笔", "画笔", "拖动画笔"),
    ("M,DRAW_MOVE,4,100|1,300,700,300,渐变", "渐变", "拖动渐变"),
    # Drags with a held key (a square marquee with Shift, a brush stroke
    # with Alt along its recorded path), and a click with a canvas tool.
    ("M,DRAW_MOVE_SHIFT,10,100,50,300,200,", "正方形选区", "按住Shift拖动框选"),
    ("M,DRAW_MOVE_ALT,7,100,100,260,140,", "画笔", "按住Alt拖动画笔"),
    ("M,LB,37,100|1,50,300,200,椭圆", "椭圆", "拖动椭圆选框"),
    # Two wheel notches over the canvas's left, which bring up the brush
    # panel; its size and hardness boxes, a page of the brush settings (7:
    # its value 50) and a property of the Character panel (24: its value 3).
    ("M,WHEEL,,-2,Left", "滚轮", "向下滚动滚轮"),
    ("BOX_NAME_VALUE,大小|25,硬度|80", "画笔", "设置大小和硬度"),
    ("HUABI_EDIT_PROPER_1,7,50,60,170,30,50", "画笔设置", "设置画笔"),
    ("TEXT_EDIT_PROPER,24,3,10,120,30,50", "字符", "设置字符属性"),
    # The History panel's source box of the history brush, the learner's
    # click (it has no demonstration), then the same box clicked by the
    # teacher at its offset in the floating panel.
    ("M,M_LISHI,S,8,0,画笔工具", "历史记录画笔", "设置历史记录画笔的源"),
    ("M,LB_OWL,,18,86", "历史记录画笔", "点击历史记录画笔的源"),
    # The filter dialog's slider value, typed into its box.
    ("LB_MOVE_DI,玻璃,12,,-210", "平滑度", "设置平滑度"),
    # A picture dragged from the window under the pointer (the material's)
    # into the document, and the left button held in a dialog's panel.
    ("M,MOVE_PIC,,,,,,3.拖入素材", "拖入素材", "把素材拖入文档"),
    ("M,MOVE_DI_STAY,,40,30,0,0,按住", "按住", "按住鼠标左键"),
    # The filter gallery, whose steps wait for the learner's click in their
    # frames also in a demonstration: a new effect layer, its line, and a
    # filter picked in its category.
    ("M,LB_M,,新建", "新建效果图层", "点击新建效果图层"),
    ("M,LB_S,,海报边缘", "海报边缘", "点击海报边缘"),
    ("M,LB_LJK,,艺术效果,干画笔", "干画笔", "在滤镜库中选择干画笔"),
    # Two layers added to the selection with Ctrl (field 4: their order
    # numbers), then a layer renamed ("old|new", the name shown now).
    ("M,CTRL+LA,图层2,,2", "选取多个图层", "按住Ctrl点选图层2"),
    ("M,CTRL+LA,背景,,0", "选取多个图层", "按住Ctrl点选背景"),
    ("M,LS|LS,图层1|sky,图层1", "修改图层名", "把图层1的名称改为sky"),
    # A colour sampled with a click on the canvas (the point from the
    # canvas's origin), then Layers-panel drags: 图层2 out of its group
    # above 图层3 (fields 4 and 5 their order numbers, 6 the drop 3 px above
    # the target's text), and 图层3 onto the new-layer button.
    ("M,DRAW,,560,420,,,取色", "取色", "吸取颜色"),
    ("M,MOVE_LA,图层2,图层3,2,3,1,调整图层顺序", "调整图层顺序", "拖动图层调整顺序"),
    ("M,MOVE_LA_C,图层3,,3,,,复制图层", "复制图层", "把图层拖到新建图层按钮上"),
    # The file dialogs: File then Open (the dialog step opens the material
    # folder's picture of field 4 through the Open dialog), File then Save
    # As (the dialog step saves into the material folder under the Save
    # step's field 4).
    ("M,S,文件,-1,,,,文件", "文件", "打开文件菜单"),
    ("M,S,打开,-1,,,,打开", "打开", "点击打开"),
    ("M,LB,DI,0,海滩.jpg,0,0,打开素材", "打开素材", "打开素材图片"),
    ("M,S,文件,-1,,,,文件", "文件", "打开文件菜单"),
    ("M,S,存储为,-1,,,,存储为", "存储为", "点击存储为"),
    ("M,LB,DI,0,0,0,0,存储为素材", "存储为素材", "存储到素材文件夹"),
    ("M,S_DI,保存,0,成品,0,0,保存", "保存", "保存文件"),
    # A layer hidden by its eye (field 3: its order number), the material
    # picture placed from Explorer, then a right click in the canvas and an
    # entry of the menu it opens.
    ("M,YAN,图层2,5", "隐藏图层", "点击眼睛隐藏图层2"),
    ("M,S_INSERT,0,0,海滩,0,0,置入海滩", "置入海滩", "把海滩拖入文档"),
    ("M,RB", "右键", "在画布中点击右键"),
    ("M,S,粘贴,-1,,,,粘贴", "粘贴", "点击粘贴"),
    # A filter dialog: its menu item found and clicked after the teacher's
    # screenshot (field 2: the item and the value), a click at its offset,
    # two drags in it, its box set after the teacher's screenshot (which
    # passes over the dialog steps right after it: the layer shown again
    # comes between), a click in its zone; that brings the New dialog,
    # whose width box gets the value after the teacher's screenshot, then
    # its button. File > New brings the floating New dialog, which the
    # confirming step fills: centimetres, 800 by 600, OK.
    ("M,S,滤镜,-1,,,,滤镜", "滤镜", "打开滤镜菜单"),
    ("M,S|TS,高斯模糊|5,LB,,,,", "高斯模糊", "点击高斯模糊"),
    ("M,LB,DI,120,80,,,1.高斯模糊", "高斯模糊", "设置半径"),
    ("M,MOVE_DI,0,50,100,150,60,", "拖动", "在对话框中拖动"),
    ("M,MOVE_DI_LEAD,0,50,100,150,60,", "拖动", "再拖动一次"),  # the same drag, at once
    ("M,MOVE_DI_POSITION,0,50,30", "拖动", "按偏移拖动"),
    ("M,MOVE_DI|TS,宽度|800,120,165,0,0,", "宽度", "参照老师截图设置宽度"),
    ("M,YAN,图层2,5", "显示图层", "点击眼睛显示图层2"),
    ("M,LB,DI_LEAD,100,150,0,0,选项", "选项", "点击选项"),
    ("M,LB|TS,宽度|640,170,135,,,", "宽度", "设置宽度"),
    ("M,S,创建,-1,,,,创建", "创建", "点击创建"),
    ("M,S,文件,-1,,,,文件", "文件", "打开文件菜单"),
    ("M,S,新建,-1,,,,新建", "新建", "点击新建"),
    ("M,S_DI,确定,LB,800,600,厘米,1.新建", "新建", "设置新建文档并确定"),
    # The Displace filter's file dialog shown the material folder, where the
    # learner opens the PSD saved before (the record naming the displace
    # step comes right after: the lesson goes on after it); Lighting
    # Effects set after the teacher's pictures, confirmed by the learner.
    ("M,S,滤镜,-1,,,,滤镜", "滤镜", "打开滤镜菜单"),
    ("M,S,置换,-1,,,,置换", "置换", "点击置换"),
    ("M,S_ZHIHUAN,打开,,成品.psd", "置换图", "选择刚刚保存的PSD文件"),
    ("M,S_ZHIHUAN,置换", "置换图", ""),
    ("M,S,滤镜,-1,,,,滤镜", "滤镜", "打开滤镜菜单"),
    ("M,S,光照效果,-1,,,,光照效果", "光照效果", "点击光照效果"),
    ("M,GZ_BTN", "光照效果", "参照老师截屏调好光源，然后点击确定"),
    # The smart filter's line of 背景 hidden by its icon (the learner's
    # click in either mode), the layer dragged into the second document's
    # tab (after the demonstration the learner declines a go of their own
    # and clicks the canvas), then Image > Canvas Size, which the learner
    # sets after the teacher's screenshot ("引导1": this step is guided),
    # and the work saved.
    ("M,YAN_LI,高斯模糊,,,0", "智能滤镜", "点击眼睛隐藏高斯模糊"),
    ("M,S_DRAG,0,0,0,0,0,拖到海滩", "拖移图层", "把图层拖到海滩文档"),
    ("M,S,图像,-1,,,,图像", "图像", "打开图像菜单"),
    ("M,S,画布大小,-1,,,,画布大小", "画布大小", "点击画布大小"),
    ("M,MOVE_DI|TS,宽度|800,120,135,0,0,1.画布大小", "画布大小", "参照老师截图设置画布大小", "引导1"),
    ("K,K,17,83,,0,,存储,1.存储(Ctrl+S)", "存储", "按下Ctrl+S存储文件"),
]
# The brush stroke's recorded path (document pixels), in the section of its
# step's number.
DEMO_BRUSH_STEP = step_number(DEMO_STEPS, lambda record: record.endswith(",画笔"))
DEMO_BRUSH_PATH = [(150, 140), (200, 60), (250, 160)]
# The Alt brush stroke's path: a point without its x is not visited.
DEMO_ALT_STEP = step_number(DEMO_STEPS, lambda record: record.startswith("M,DRAW_MOVE_ALT,"))
# The steps that show teacher's pictures, by their records.
DEMO_LIGHTING_STEP = step_number(DEMO_STEPS, lambda record: record == "M,GZ_BTN")
DEMO_CANVAS_SIZE_SHOT = "1.画布大小_compare.jpg"
DEMO_ALT_PATH = [(150, 120), (None, 130), (200, 90)]
# The kinds whose own bubbles say what to click: a novice text of the
# during tip would replace them (and a right-click or double-click step
# would then only show it). So do the options-bar button, the shape preset,
# the swatch, the options-bar menu, the drop-down, the dialog button and the
# options-bar field, whose demonstration would only speak the tip's text,
# and the gallery's steps and the rename, whose own bubbles say where the
# learner clicks, and the file dialogs' steps, whose own bubbles say what to
# click.
OWN_BUBBLE_ACTIONS = ("S", "2S|S", "M_TOP", "M_JUXING", "M_yanse", "RECT_MENU", "RECT_S", "RECT_DIA_PIC", "RECT_E",
                      "M_LISHI", "LB_M", "LB_S", "LB_LJK", "LS|LS", "DRAW", "MOVE_LA", "MOVE_LA_C", "S|TS",
                      "S_ZHIHUAN", "YAN_LI", "S_DRAG")
OWN_BUBBLE_RECORDS = ("LB_MOVE_DI,", "HUABI_EDIT_PROPER_1,", "HUABI_EDIT_PROPER_2,", "HUABI_EDIT_PROPER_3,",
                      "HUABI_EDIT_PROPER_6,", "HUABI_EDIT_PROPER_7,", "TEXT_EDIT_PROPER,24,", "TEXT_EDIT_PROPER_DUAN,",
                      "M,LB,DI,", "M,S_DI,")


def demonstrated_lesson(novice, steps):
    """A demonstrated lesson's [vesk] entries: its steps' records and during
    tips ("引导0" unless a step names its mode), the tip's text left out
    where the step's own bubble speaks."""
    lesson = [("veskNUM", str(len(steps))), ("vesk0_0", novice)]
    for number, (record, title, text, *mode) in enumerate(steps, 1):
        lesson.append(("vesk%d" % number, record))
        if record.split(",")[1] in OWN_BUBBLE_ACTIONS or record.startswith(OWN_BUBBLE_RECORDS):
            text = ""
        lesson.append(("_vesk%d中" % number, "%s*位置1*0*0*0*0*%s*%s" % ((mode or ["引导0"])[0], title, text)))
    return lesson


DEMO_LESSON = demonstrated_lesson("小白模式*演示", DEMO_STEPS)
DEMO_COURSE = "demo"  # the last component of the course path that gets this lesson
DEMO_LESSON_NAME = "菜单与图层"  # its name, which the main bar shows as its title


# The first lesson of the sample course (scripts/run-main.sh runs it first):
# a colour poster, every step demonstrated by the teacher ("引导0") over the
# main job's stand-in editor (tests/app/lesson_demo_steps.cpp, the scene of
# DEMO_STEPS with the first lesson's additions): the group opened and the
# layer's blend mode, a new layer, the poster's document, the brush preset,
# the new layer's opacity, the colour and the gradient, the options bar, a
# brush stroke on the canvas, the brush's size, hardness and pressure, the
# brush settings' pages, the title's indent and size, the history brush's
# source, the Glass filter's smoothness, the material dragged in, the filter
# gallery, a layer added to the selection and renamed, a colour sampled, a
# layer duplicated onto the new-layer button, the poster saved as a PSD into
# the material folder and saved again with Ctrl+S.
FIRST_STEPS = [
    # (record, the during tip's title and text). The opacity's value is the
    # next record's field 3 (the swatch's 30).
    ("M,S,组1,4,1,,Z,组1", "组1", "展开组1"),
    ("M,S,图层1,LBD,,,L,图层1", "图层1", "双击图层1"),
    ("M,RECT_TC_S,20,10,100,22", "混合模式", "打开混合模式列表"),
    ("M,S,变暗,-1,,,,变暗", "变暗", "选择变暗"),
    ("M,M,37,LB,,,1,椭圆选框工具", "椭圆选框工具", "选择椭圆选框工具"),
    ("M,M,0,LB,,,1,新建图层", "新建图层", "新建一个图层用来上色"),
    ("M,M,2,1,,,1,切换文档", "切换文档", "切换到海报文档"),
    ("M,M_HUABI,画笔,画笔预设器\\70", "预选画笔", "点击红框提示的笔刷"),
    ("M,RECT_TC_E,140,40,50,22", "不透明度", "把新图层的不透明度设为30%，颜色淡一些"),
    ("M,M_yanse,,30,112", "选取颜色", "吸取白框提示位置的颜色"),
    ("M,JIANBIAN,3", "红绿渐变", "点击红绿渐变"),
    ("M,RECT_S,变暗,,300,420,模式", "模式", "把模式设为变暗"),
    ("M,RECT_E,250,12,200,260,宽度", "宽度", "把宽度设为250"),
    ("M,DRAW_MOVE,15,100|1,50,300,200,画笔", "画笔", "用画笔在海报上涂抹"),
    ("M,WHEEL,,-2,Left", "滚轮", "向下滚动滚轮打开画笔面板"),
    ("BOX_NAME_VALUE,大小|25,硬度|80", "画笔", "把画笔的大小设为25，硬度设为80"),
    ("BOX_NAME_VALUE2,压力大小|40,间距|30", "画笔", "把压力大小设为40，间距设为30"),
    ("HUABI_EDIT_PROPER_1,7,50,60,170,30,50", "画笔设置", "设置画笔"),
    ("HUABI_EDIT_PROPER_2,1,40,60,170,80,100", "形状动态", "把大小抖动设为40，笔触有粗有细"),
    ("HUABI_EDIT_PROPER_3,1,120,60,170,130,150", "散布", "把散布设为120，笔触散开"),
    ("HUABI_EDIT_PROPER_6,2,30,60,170,180,200", "颜色动态", "把色相抖动设为30，颜色有变化"),
    ("HUABI_EDIT_PROPER_7,0,,60,170,230,250", "传递", "点击传递"),
    ("TEXT_EDIT_PROPER_DUAN,10,1,10,120,80,100", "段落", "把标题的左缩进设为10"),
    ("TEXT_EDIT_PROPER,24,3,10,120,30,50", "字符", "把标题的字号设为24"),
    ("M,M_LISHI,S,8,0,画笔工具", "历史记录画笔", "设置历史记录画笔的源"),
    ("M,LB_OWL,,18,86", "历史记录画笔", "点击历史记录画笔的源"),
    ("LB_MOVE_DI,玻璃,12,,-210", "平滑度", "设置玻璃滤镜的平滑度"),
    ("M,MOVE_PIC,,,,,,3.拖入素材", "拖入素材", "把素材拖入海报"),
    ("M,MOVE_DI_STAY,,40,30,0,0,按住", "按住", "按住鼠标左键"),
    ("M,LB_M,,新建", "新建效果图层", "点击新建效果图层"),
    ("M,LB_LJK,,艺术效果,干画笔", "干画笔", "在滤镜库中选择干画笔"),
    ("M,CTRL+LA,图层2,,2", "选取多个图层", "按住Ctrl点选图层2"),
    ("M,LS|LS,图层1|sky,图层1", "修改图层名", "把图层1的名称改为sky"),
    ("M,DRAW,,560,420,,,取色", "取色", "吸取海报上的蓝色"),
    ("M,MOVE_LA_C,图层3,,3,,,复制图层", "复制图层", "把图层3拖到新建图层按钮上"),
    ("M,S,文件,-1,,,,文件", "文件", "打开文件菜单"),
    ("M,S,存储为,-1,,,,存储为", "存储为", "点击存储为"),
    ("M,LB,DI,0,0,0,0,存储为素材", "存储为素材", "存储到素材文件夹"),
    ("M,S_DI,保存,0,成品,0,0,保存", "保存", "保存为PSD文件"),
    ("K,K,17,83,,0,,存储,存储(Ctrl+S)", "存储", "按下Ctrl+S存储海报"),
]
FIRST_LESSON_NAME = "调色海报"  # its name, which the main bar shows as its title
# The novice record names the folder of the lesson's voices, which the main
# job speaks there through msc.dll as the prompt editor does.
FIRST_LESSON = demonstrated_lesson(FIRST_LESSON_NAME, FIRST_STEPS)
FIRST_COURSE = "first"  # the last component of the course path that gets this lesson
FIRST_MATERIAL = "素材/海报.png"


# The guided lesson of the product's road (scripts/run-road.sh, tests/road):
# a beach postcard made in the open picture, every step done by the learner
# ("引导1") with real input over the road's stand-in editor
# (tests/road/road_scene.cpp): a marquee selection copied to a new layer, a
# drop shadow through the layer-style button, levels, a new layer deleted
# through the context menu, a layer hidden and shown, the selection inverted,
# a blur, a copy, Save As and save. Its three dialogs are set after the
# teacher's screenshots (ROAD_TEACHER_SHOTS).
ROAD_STEPS = [
    # (record, the during tip's title and text); the steps that choose an
    # item by its text show their own bubbles (no tip text), as in DEMO_STEPS,
    # and so do the dialogs set after the teacher's screenshot.
    ("M,S,矩形选框工具,-1,,,,矩形选框工具", "矩形选框工具", ""),
    ("K,K,17,65,,0,,全选,全选(Ctrl+A)", "全选", "按下Ctrl+A选择整张图片"),
    ("K,K,17,74,,0,,拷贝图层,通过拷贝的图层(Ctrl+J)", "拷贝图层", "按下Ctrl+J把选区拷贝到新图层"),
    ("M,S,图层1,1,,,L,图层1", "图层1", ""),
    ("M,M,36,LB,,,1,添加图层样式", "添加图层样式", "点击添加图层样式按钮"),
    ("M,S,投影,-1,,,,投影", "投影", ""),
    ("M,LB,DI,120,80,,,1.图层样式", "图层样式", ""),
    ("M,S,图像,-1,,,,图像", "图像", ""),
    ("M,S,色阶,-1,,,,色阶", "色阶", ""),
    ("M,LB,DI,120,80,,,2.色阶", "色阶", ""),
    ("M,M,0,LB,,,1,新建图层", "新建图层", "点击新建图层按钮"),
    ("M,S,图层2,2,,,L,图层2", "图层2", ""),
    ("M,S,图层2,RB,,,Right,图层2", "图层2", ""),
    ("M,S,删除图层,-1,,,,删除图层", "删除图层", ""),
    ("M,YAN,图层1,1", "隐藏图层", "点击眼睛隐藏图层1"),
    ("M,YAN,图层1,1", "显示图层", "点击眼睛显示图层1"),
    ("M,M,37,LB,,,1,椭圆选框工具", "椭圆选框工具", "选择椭圆选框工具"),
    ("M,S,移动工具,-1,,,,移动工具", "移动工具", ""),
    ("M,S,选择,-1,,,,选择", "选择", ""),
    ("M,S,反向,-1,,,,反向", "反向", ""),
    ("M,S,滤镜,-1,,,,滤镜", "滤镜", ""),
    ("M,S,高斯模糊,-1,,,,高斯模糊", "高斯模糊", ""),
    ("M,LB,DI,120,80,,,3.高斯模糊", "高斯模糊", ""),
    ("M,S,编辑,-1,,,,编辑", "编辑", ""),
    ("M,S,拷贝,-1,,,,拷贝", "拷贝", ""),
    ("K,K,40,,,0,,向下,Down", "向下", "按下方向键把选区下移"),
    ("M,S,文件,-1,,,,文件", "文件", ""),
    ("M,S,存储为,-1,,,,存储为", "存储为", ""),
    ("K,K,13,,,0,,保存,保存(Enter)", "保存", "按下回车键保存为PSD文件"),
    ("K,K,17,83,,0,,存储,存储(Ctrl+S)", "存储", "按下Ctrl+S存储文件"),
]
ROAD_LESSON_NAME = "海滩明信片"  # its name, which the main bar shows as its title
# The novice record names the folder of the lesson's voices
# (voice/小白模式/<folder>/_vesk<n>中.wav of the course's data folder), which
# the road speaks there through msc.dll as the prompt editor does.
ROAD_LESSON = [("veskNUM", str(len(ROAD_STEPS))), ("vesk0_0", ROAD_LESSON_NAME)]
for number, (record, title, text) in enumerate(ROAD_STEPS, 1):
    ROAD_LESSON.append(("vesk%d" % number, record))
    ROAD_LESSON.append(("_vesk%d中" % number, "引导1*位置1*0*0*0*0*%s*%s" % (title, text)))
ROAD_COURSE = "road"  # the last component of the course path that gets this lesson
# The picture the lesson works on, in the course's material folder.
ROAD_MATERIAL = "素材/海滩.png"


def lesson_package(name, lesson, extra=()):
    """A course package's entries: the lesson's name and its script in GBK."""
    lines = ["[vesk]"] + ["%s=%s" % pair for pair in lesson]
    script = ("\r\n".join(lines) + "\r\n").encode("gbk")
    return [
        ("lesson.ini", ("[lesson]\r\nname=%s\r\n" % name).encode("gbk")),
        ("findpic/", b""),
        ("findpic/real_designs.ini", script),
    ] + list(extra) + [("截图/vesk/", b"")]


def draw_lines(paths):
    """draw_line.ini: each recorded path (document pixels) in the section of
    its step's number; a point without its x is not visited."""
    lines = []
    for step, path in paths:
        lines += ["[%d]" % step, "NUM=%d" % len(path)]
        lines += ["%d=%s,%d" % (i, "" if x is None else x, y) for i, (x, y) in enumerate(path, 1)]
    return ("\r\n".join(lines) + "\r\n").encode("gbk")


def demo_draw_lines():
    return draw_lines(((DEMO_BRUSH_STEP, DEMO_BRUSH_PATH), (DEMO_ALT_STEP, DEMO_ALT_PATH)))


def make_picture(width, height, background, boxes):
    """A PNG of one colour with boxes over it: (x, y, w, h, colour, border)
    where border 0 fills the box, else draws a frame that many pixels wide."""
    rows = [bytearray(bytes(background) * width) for _ in range(height)]
    for x, y, w, h, colour, border in boxes:
        for row in range(y, min(y + h, height)):
            edge = border == 0 or row < y + border or row >= y + h - border
            for column in range(x, min(x + w, width)):
                if edge or column < x + border or column >= x + w - border:
                    rows[row][column * 3:column * 3 + 3] = bytes(colour)
    return make_png(width, height, rows)


# The teacher's pictures the lesson's dialog steps show beside the dialog
# (PNG data: the client's picture loader goes by the content): the canvas
# size dialog as the teacher set it, its width box framed in red, and the
# Lighting Effects panel and result.
GREY, TITLE, FIELD, RED = (83, 83, 83), (60, 60, 60), (235, 235, 235), (230, 30, 30)


def demo_teacher_pictures():
    canvas_size = make_picture(420, 300, GREY, [(0, 0, 420, 24, TITLE, 0), (120, 125, 80, 22, FIELD, 0),
                                                (120, 157, 80, 22, FIELD, 0), (116, 121, 88, 30, RED, 3),
                                                (310, 36, 90, 26, (90, 130, 200), 0)])
    panel = make_picture(300, 400, GREY, [(0, 0, 300, 24, TITLE, 0), (40, 60, 220, 160, (20, 20, 20), 0),
                                          (120, 110, 60, 60, (250, 240, 200), 0), (30, 250, 240, 22, FIELD, 0),
                                          (26, 246, 248, 30, RED, 3)])
    result = make_picture(300, 200, (40, 30, 20), [(60, 40, 180, 120, (200, 150, 90), 0),
                                                   (110, 70, 80, 60, (250, 220, 160), 0)])
    lighting = "截图/vesk/%d.光照效果_step_compare_" % DEMO_LIGHTING_STEP
    return [("截图/vesk/" + DEMO_CANVAS_SIZE_SHOT, canvas_size), (lighting + "mianban.jpg", panel),
            (lighting + "result.jpg", result)]


def demo_course_entries():
    return lesson_package(DEMO_LESSON_NAME, DEMO_LESSON,
                          [("findpic/draw_line.ini", demo_draw_lines())] + demo_teacher_pictures())


# The sample lesson's before-class slides: flat test pages of one colour each
# (RGB), framed in white and numbered, so that a learner, or the main job
# reading the screen, tells the pages apart. The player adds its own closing
# page after them.
DEMO_SLIDE_COLOURS = [(46, 139, 87), (128, 80, 192), (192, 48, 64)]
SLIDE_WIDTH, SLIDE_HEIGHT = 800, 600

# 3 x 5 glyphs of the page numbers, one string of rows each.
DIGITS = {"1": "010110010010111", "2": "111001111100111", "3": "111001111001111"}


def make_png(width, height, rows):
    """An RGB PNG from its rows of width * 3 bytes each."""
    import struct
    import zlib

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def make_slide(colour, number):
    """A page of the colour with a white frame and its number, large, in the
    top left corner (away from the middle, where the page's colour shows)."""
    white, frame, cell, left, top = (255, 255, 255), 8, 24, 48, 48
    glyph = DIGITS[str(number)]
    rows = []
    for y in range(SLIDE_HEIGHT):
        row = bytearray(bytes(colour) * SLIDE_WIDTH)
        if y < frame or y >= SLIDE_HEIGHT - frame:
            row[:] = bytes(white) * SLIDE_WIDTH
        else:
            row[:frame * 3] = bytes(white) * frame
            row[-frame * 3:] = bytes(white) * frame
            gy = (y - top) // cell
            if 0 <= gy < 5 and y >= top:
                for gx in range(3):
                    if glyph[gy * 3 + gx] == "1":
                        x = left + gx * cell
                        row[x * 3:(x + cell) * 3] = bytes(white) * cell
        rows.append(row)
    return make_png(SLIDE_WIDTH, SLIDE_HEIGHT, rows)


def demo_slides():
    return [("ppt前/幻灯片%d.PNG" % (n + 1), make_slide(colour, n + 1))
            for n, colour in enumerate(DEMO_SLIDE_COLOURS)]


# The road's after-class slides, in colours of their own: the lesson's end
# offers them once their second page is there.
ROAD_AFTER_SLIDE_COLOURS = [(32, 112, 200), (224, 160, 32)]


def road_slides():
    return demo_slides() + [("ppt后/幻灯片%d.PNG" % (n + 1), make_slide(colour, n + 1))
                            for n, colour in enumerate(ROAD_AFTER_SLIDE_COLOURS)]


def road_material():
    """The beach picture of the road's material folder (sky over sea over
    sand), beside which the lesson's Save As puts the postcard."""
    width, height = 160, 120
    bands = [(96, 168, 232)] * 50 + [(24, 96, 176)] * 30 + [(232, 208, 150)] * 40
    return make_png(width, height, [bytes(colour) * width for colour in bands])


def make_bmp(width, height, rows):
    """A 24-bit BMP from its rows (top first) of width * 3 bytes, RGB."""
    import struct
    pad = b"\0" * (-width * 3 % 4)
    body = b"".join(b"".join(bytes((row[x + 2], row[x + 1], row[x])) for x in range(0, width * 3, 3)) + pad
                    for row in reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + body


# The teacher's screenshots of the lesson's dialogs as set (the comparison
# beside the learner's dialog): "<n>.<page>_compare.jpg" of the layer style's
# page, "<label>_compare.jpg" of the others; any picture the loader reads.
ROAD_TEACHER_SHOTS = [("1.投影", (64, 64, 64)), ("2.色阶", (40, 40, 40)), ("3.高斯模糊", (96, 96, 96))]


def teacher_shot(shade):
    """A dialog as the teacher set it: its face, a title band and a slider."""
    width, height = 200, 150
    rows = []
    for y in range(height):
        colour = (83, 83, 83) if y < 20 else (200, 200, 200) if 70 <= y < 76 else shade
        rows.append(bytes(colour) * width)
    return make_bmp(width, height, rows)


def road_package():
    """The road's course package: its lesson, the material picture and the
    teacher's screenshots."""
    extra = [("素材/", b""), (ROAD_MATERIAL, road_material())]
    extra += [("截图/vesk/%s_compare.jpg" % name, teacher_shot(shade)) for name, shade in ROAD_TEACHER_SHOTS]
    return PACKAGE_HEADER + make_zip(lesson_package(ROAD_LESSON_NAME, ROAD_LESSON, extra))


# The first lesson's after-class slides, in colours of their own (its
# before-class ones are the sample course's): its end offers them.
FIRST_AFTER_SLIDE_COLOURS = [(150, 60, 140), (60, 170, 90)]
# Where the first lesson's brush stroke goes (document pixels).
FIRST_BRUSH_STEP = step_number(FIRST_STEPS, lambda record: record.endswith(",画笔"))


def first_slides():
    return demo_slides() + [("ppt后/幻灯片%d.PNG" % (n + 1), make_slide(colour, n + 1))
                            for n, colour in enumerate(FIRST_AFTER_SLIDE_COLOURS)]


def first_material():
    """The poster's material picture: a warm backdrop with a blue panel."""
    return make_picture(200, 150, (240, 200, 150), [(40, 30, 120, 90, (48, 96, 192), 0), (60, 50, 80, 10, (255, 255, 255), 0)])


def first_package():
    """The first lesson's course package: its lesson, the brush stroke's
    path and the material picture."""
    extra = [("findpic/draw_line.ini", draw_lines(((FIRST_BRUSH_STEP, DEMO_BRUSH_PATH),))),
             ("素材/", b""), (FIRST_MATERIAL, first_material())]
    return PACKAGE_HEADER + make_zip(lesson_package(FIRST_LESSON_NAME, FIRST_LESSON, extra))


def make_content(folder):
    def put(relative, content):
        path = os.path.join(folder, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content)

    lesson_ini = "[lesson]\r\nname=测试课程\r\n".encode("gbk")
    package = make_zip([
        ("lesson.ini", lesson_ini),
        ("findpic/", b""),
        ("findpic/90.bmp", b"BM" + bytes(range(256)) * 4),
        ("截图/1.新建_result.jpg", b"\xff\xd8" + b"jpeg" * 100),
        ("voice/小白模式/1.wav", b"RIFF" + bytes(5000)),
    ])
    put("course/VX.vesk", PACKAGE_HEADER + package)
    put("course/ppt.zip", make_zip([
        ("ppt前/幻灯片1.PNG", b"\x89PNG first"),
        ("ppt后/幻灯片1.PNG", b"\x89PNG last"),
    ]))
    put("demo/VX.vesk", PACKAGE_HEADER + make_zip(demo_course_entries()))
    put("demo/ppt.zip", make_zip(demo_slides()))
    put("road/VX.vesk", road_package())
    put("road/ppt.zip", make_zip(road_slides()))
    put("first/VX.vesk", first_package())
    put("first/ppt.zip", make_zip(first_slides()))
    put("font/TestFontA.zip", make_font_archive("TestFontA", "flat"))
    put("update/Lumora.zip", make_zip([("Lumora.exe", b"MZ new client")]))
    put("update/pkg1.zip", make_zip([("voice/new.wav", b"RIFF new")]))
    put("big.bin", bytes((i * 7 + i // 251) & 0xFF for i in range(2 * 1024 * 1024)))
    good = ("good.txt", b"fine")
    put("evil/dotdot.zip", make_zip([good, ("../escaped.txt", b"out")]))
    put("evil/nested_dotdot.zip", make_zip([good, ("a/../../escaped.txt", b"out")]))
    put("evil/absolute.zip", make_zip([good, ("/escaped.txt", b"out")]))
    put("evil/drive.zip", make_zip([good, ("C:/escaped.txt", b"out")]))
    put("evil/unc.zip", make_zip([good, ("//server/share/escaped.txt", b"out")]))
    put("evil/backslash_dotdot.zip", make_zip([good, ("..\\escaped.txt", b"out")]))
    put("evil/device.zip", make_zip([good, ("CON", b"out")]))
    put("evil/nested_device.zip", make_zip([good, ("sub/nul.txt", b"out")]))
    put("evil/damaged.zip", make_zip([good, ("other.txt", b"x" * 5000)])[:-60])
    editor = editor_package()
    put("soft/PhotoshopCS6.zip", editor)
    put("jxl/PhotoshopCS6_Extended_yh_32.zip", editor)


def editor_package():
    """A small stand-in for the Photoshop CS6 package: its silent-install script
    only leaves a mark beside itself. The same bytes every time, so a test
    installer can carry its digest from the build."""
    return make_zip([
        ("PhotoshopCS6_Extended_yh/", b""),
        ("PhotoshopCS6_Extended_yh/命令行示例/", b""),
        ("PhotoshopCS6_Extended_yh/命令行示例/静默安装.cmd",
         b"@echo off\r\necho installed> installed_mark.txt\r\n"),
        ("PhotoshopCS6_Extended_yh/Setup.exe", b"MZ editor setup" + bytes(3000)),
    ])


# ---- fonts ------------------------------------------------------------------

def make_font(family):
    """A small valid TrueType font whose family (face) name is `family`: one
    square glyph, for the blank."""
    import struct

    def u16(*values):
        return struct.pack(">" + "H" * len(values), *[v & 0xFFFF for v in values])

    def checksum(data):
        data += b"\0" * (-len(data) % 4)
        return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF

    square = (u16(1) + u16(100, 0, 400, 600) + u16(3) + u16(0) + bytes([1, 1, 1, 1]) +
              u16(100, 300, 0, -300) + u16(0, 0, 600, 0))
    glyf = square
    loca = u16(0, 0, len(square) // 2)
    head = (struct.pack(">IIII", 0x00010000, 0x00010000, 0, 0x5F0F3CF5) + u16(0x000B, 1000) + bytes(16) +
            u16(100, 0, 400, 600) + u16(0, 8, 2, 0, 0))
    hhea = struct.pack(">I", 0x00010000) + u16(800, -200, 0, 500, 0, 0, 400, 1, 0, 0, 0, 0, 0, 0, 0, 2)
    maxp = struct.pack(">I", 0x00010000) + u16(2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    hmtx = u16(500, 0, 500, 100)
    segments = u16(0x20, 0xFFFF) + u16(0) + u16(0x20, 0xFFFF) + u16(1 - 0x20, 1) + u16(0, 0)
    cmap4 = u16(4, 14 + len(segments), 0, 4, 4, 1, 0) + segments
    cmap = u16(0, 1) + u16(3, 1) + struct.pack(">I", 12) + cmap4
    strings = [(1, family), (2, "Regular"), (3, family + " Regular"), (4, family), (6, family)]
    records, blob = b"", b""
    for platform, encoding, language, codec in ((1, 0, 0, "latin-1"), (3, 1, 0x0409, "utf-16-be")):
        for name_id, text in strings:
            data = text.encode(codec)
            records += u16(platform, encoding, language, name_id, len(data), len(blob))
            blob += data
    count = len(records) // 12
    name = u16(0, count, 6 + len(records)) + records + blob
    os2 = (u16(3, 500, 400, 5, 0, 650, 700, 0, 140, 650, 700, 0, 480, 50, 250, 0) + bytes(10) + bytes(16) +
           b"LUMO" + u16(0x40, 0x20, 0x20, 800, (-200) & 0xFFFF, 0, 800, 200) +
           struct.pack(">II", 0x00040001, 0) + u16(500, 600, 0, 0x20, 1))
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables = sorted({b"OS/2": os2, b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea,
                     b"hmtx": hmtx, b"loca": loca, b"maxp": maxp, b"name": name, b"post": post}.items())
    offset = 12 + 16 * len(tables)
    directory, body = b"", b""
    for tag, data in tables:
        directory += tag + struct.pack(">III", checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    font = struct.pack(">IHHHH", 0x00010000, len(tables), 128, 3, 16 * len(tables) - 128) + directory + body
    adjustment = (0xB1B0AFBA - checksum(font)) & 0xFFFFFFFF
    at = font.index(b"head", 12)
    head_offset = struct.unpack(">I", font[at + 8:at + 12])[0]
    return font[:head_offset + 8] + struct.pack(">I", adjustment) + font[head_offset + 12:]


def make_font_archive(family, layout):
    """The archive of a course font named `family`. layout: "flat" (the font at
    the root), "sub" (in a folder of its own), "noext" (a font file without an
    extension), "text" (only a text file whose name holds the family)."""
    font = make_font(family)
    entries = {
        "flat": [(family + ".ttf", font)],
        "sub": [(family + "/", b""), (family + "/" + family + ".ttf", font)],
        "noext": [(family, font)],
        "text": [(family + " readme.txt", b"not a font")],
    }.get(layout)
    return make_zip(entries) if entries else None


class Signer:
    """The update signing key of this run (the tests' own key pair, or one made
    now): signs archive statements as the release tool does."""

    def __init__(self, key_path=None):
        self.key = None
        if update_signing:
            self.key = update_signing.load_key(key_path) if key_path else update_signing.new_key()

    def public_hex(self):
        return update_signing.public_hex(self.key) if self.key else ""

    def sign(self, role, version, data):
        return update_signing.sign(self.key, role, version, data)


def write_keys(state, content, signer):
    with open(os.path.join(content, "soft", "PhotoshopCS6.zip"), "rb") as f:
        editor_digest = hashlib.sha256(f.read()).hexdigest()
    with open(os.path.join(state, "keys.ini"), "w", newline="\r\n") as f:
        f.write("[update]\npublic_key=%s\n[editor]\nsha256=%s\n" % (signer.public_hex(), editor_digest))


def openssl(*args):
    subprocess.run(["openssl", *args], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def make_certificates(folder):
    """A test authority, two certificates it signs (one for this host, one for
    another name) and a self-signed one that nothing trusts."""
    ca_key, ca_pem = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-keyout", ca_key, "-out", ca_pem,
            "-subj", "/CN=Lumora Test Authority", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign")
    openssl("x509", "-in", ca_pem, "-outform", "DER", "-out", os.path.join(folder, "ca.der"))
    for name, alt in (("good", "DNS:localhost,IP:127.0.0.1"), ("wrong_name", "DNS:wrong.example")):
        key, csr, pem = (os.path.join(folder, name + ext) for ext in (".key", ".csr", ".pem"))
        ext = os.path.join(folder, name + ".ext")
        with open(ext, "w") as f:
            f.write("subjectAltName=%s\nextendedKeyUsage=serverAuth\n" % alt)
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr,
                "-subj", "/CN=" + alt.split(",")[0].split(":")[1])
        openssl("x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
                "-days", "2", "-out", pem, "-extfile", ext)
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
            "-keyout", os.path.join(folder, "untrusted.key"), "-out", os.path.join(folder, "untrusted.pem"),
            "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1")


# ---- signed requests ----------------------------------------------------------

def parse_form(body):
    """The fields of a form body as (name, value) byte pairs, decoded."""
    fields = []
    for piece in body.split(b"&"):
        if not piece:
            continue
        name, _, value = piece.partition(b"=")
        fields.append((urllib.parse.unquote_to_bytes(name.replace(b"+", b" ")),
                       urllib.parse.unquote_to_bytes(value.replace(b"+", b" "))))
    return fields


def expected_token(fields):
    signed = b"".join(k + b":" + v + b";" for k, v in sorted(fields, key=lambda f: f[0]))
    inner = hashlib.md5(signed).hexdigest().encode()
    return hashlib.md5(inner + SALT).hexdigest().encode()


def encode_reply(fields):
    return "&".join("%s=%s" % (k, urllib.parse.quote(str(v), safe="")) for k, v in fields).encode("utf-8")


def md5_of(path):
    with open(path, "rb") as f:
        return hashlib.md5(f.read()).hexdigest()


# ---- the handler --------------------------------------------------------------

class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "LumoraTestService/1"

    def log_message(self, fmt, *args):
        pass

    def parse_request(self):
        if not super().parse_request():
            return False
        # A request through a proxy names the whole address: the path serves.
        if self.path.startswith("http://"):
            parts = urllib.parse.urlsplit(self.path)
            self.path = parts.path + ("?" + parts.query if parts.query else "")
        return True

    def split_fault(self):
        path = self.path
        fault = None
        if path.startswith("/fault/"):
            _, _, rest = path.partition("/fault/")
            fault, _, path = rest.partition("/")
            path = "/" + path
        url = urllib.parse.urlsplit(path)
        return fault, url.path, urllib.parse.parse_qs(url.query)

    def split_scenario(self, path):
        """"/scenario/<name>/rest" gives (name, "/rest"); other paths (None, path)."""
        if not path.startswith("/scenario/"):
            return None, path
        name, _, rest = path[len("/scenario/"):].partition("/")
        return name, "/" + rest

    def reply(self, status, body, fault=None, content_type="text/plain; charset=utf-8", extra=None):
        if fault == "slow":
            time.sleep(SLOW_SECONDS)
        if fault == "500":
            status, body = 500, b"internal error"
        elif fault == "404":
            status, body = 404, b"not found"
        elif fault == "malformed" and status == 200:
            body = b"<html><body>service page</body></html>"
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in (extra or {}).items():
            self.send_header(name, value)
        if fault in ("truncate", "stall"):
            self.send_header("Connection", "close")
        self.end_headers()
        if self.command == "HEAD":
            return
        if fault == "stall":
            # A quarter of the body, then nothing more while the connection stays open.
            self.wfile.write(body[: len(body) // 4])
            self.wfile.flush()
            time.sleep(STALL_SECONDS)
            self.close_connection = True
            return
        if fault == "truncate":
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        self.wfile.write(body)

    # -- POST: the web service paths
    def do_POST(self):
        fault, path, _ = self.split_fault()
        self.scenario, path = self.split_scenario(path)
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length)
        fields = parse_form(body)
        token = [v for k, v in fields if k == b"token"]
        fields = [(k, v) for k, v in fields if k != b"token"]
        good = len(token) == 1 and token[0] == expected_token(fields) and fault != "badtoken"
        self.server.journal(path, good, body)
        if fault == "down_report" and path == "/api/soft/part_process":
            # The service is down just when the progress report comes: the
            # connection closes without a reply (every other path serves).
            self.close_connection = True
            return
        if not good:
            self.reply(403, encode_reply([("code", 403), ("msg", "bad token")]), None)
            return
        values = {k.decode("latin-1"): v for k, v in fields}
        handler = ROUTES.get(path)
        if not handler:
            self.reply(404, b"no such path", fault)
            return
        status, reply = handler(self, values)
        self.reply(status, reply, fault)

    def check_update(self, values):
        version = values.get("version", b"").decode("latin-1")
        return 200, encode_reply([("code", 0), ("update", 1 if version < NEWEST_VERSION else 0),
                                  ("version", NEWEST_VERSION)])

    def check_play(self, values):
        if values.get("uid") == b"refused":
            return 200, encode_reply([("code", 0), ("play", 0), ("msg", "没有观看权限")])
        return 200, encode_reply([("code", 0), ("play", 1), ("msg", "")])

    def base_url(self):
        return "http://127.0.0.1:%d/files" % self.server.ports["http"]

    def get_play_urls(self, values):
        content = self.server.content
        base = self.base_url()
        path = values.get("path", b"").decode("latin-1")
        last = path.rstrip("/").split("/")[-1]
        folder = last if last in (DEMO_COURSE, ROAD_COURSE, FIRST_COURSE) else "course"
        package = os.path.join(content, folder, "VX.vesk")
        slides = os.path.join(content, folder, "ppt.zip")
        return 200, encode_reply([
            ("code", 0),
            ("package_url", base + "/%s/VX.vesk" % folder),
            ("package_size", os.path.getsize(package)),
            ("package_md5", md5_of(package)),
            ("ppt_url", base + "/%s/ppt.zip" % folder),
            ("ppt_size", os.path.getsize(slides)),
            ("ppt_md5", md5_of(slides)),
            ("font1_url", base + "/font/TestFontA.zip" if folder == "course" else ""),
            ("font2_url", ""),
            ("font3_url", ""),
        ])

    def accepted(self, values):
        return 200, encode_reply([("code", 0)])

    def get_up(self, values):
        # The updater's own format: fields joined by '&', each name=value, values as they stand.
        base = self.base_url()
        if self.scenario:
            # A reply that a test wrote for its scenario, "{files}" standing for the files' address.
            reply = os.path.join(self.server.content, "get_up", os.path.basename(self.scenario) + ".txt")
            if not os.path.isfile(reply):
                return 404, b"no such scenario"
            with open(reply, "rb") as f:
                return 200, f.read().replace(b"{files}", base.encode())
        client = "%s/signed/client/%s/update/Lumora.zip" % (base, NEWEST_VERSION)
        packages = ["%s/signed/package/%s/update/pkg1.zip" % (base, v) for v in ("1055", NEWEST_VERSION)]
        fields = ["code=0", "msg=ok", "version=%s#1.0.6" % NEWEST_VERSION, "url=" + client,
                  "versions=1055,%s" % NEWEST_VERSION, "packages=" + ",".join(packages),
                  "notes=修复问题<br />提升速度#value#新增课程"]
        return 200, "&".join(fields).encode("utf-8")

    # -- GET: files and the journal
    def do_GET(self):
        fault, path, query = self.split_fault()
        if path == "/_journal":
            self.reply(200, self.server.journal_text(), None)
            return
        if not path.startswith("/files/"):
            self.reply(404, b"not found", fault)
            return
        relative = urllib.parse.unquote(path[len("/files/"):])
        # "signed/<role>/<version>/<path>": the file at <path>, whose ".sig" is
        # made now for that role and version.
        statement = re.match(r"^signed/(client|package)/([0-9]+)/(.+)$", relative)
        if statement:
            relative = statement.group(3)
        full = os.path.realpath(os.path.join(self.server.content, relative))
        inside = full.startswith(os.path.realpath(self.server.content) + os.sep)
        signed = full[:-len(".sig")] if full.endswith(".sig") and statement else None
        font = re.match(r"^font/([^/]+)\.zip$", relative)
        if inside and not os.path.isfile(full) and font and FONT_NAME.match(font.group(1)):
            # A course font made now, for a family name of the test's choosing.
            data = make_font_archive(font.group(1), query.get("layout", ["flat"])[0])
            if data is None:
                self.reply(404, b"no such layout", fault)
                return
        elif inside and not os.path.isfile(full) and signed and os.path.isfile(signed) and self.server.signer.key:
            # A detached signature that no file stands for: made now for the file it signs.
            with open(signed, "rb") as f:
                data = self.server.signer.sign(statement.group(1), statement.group(2), f.read())
        elif not inside or not os.path.isfile(full):
            self.reply(404, b"not found", fault)
            return
        else:
            if fault == "gate":
                # Held while the test keeps the gate file beside it.
                deadline = time.time() + GATE_SECONDS
                while os.path.exists(full + ".gate") and time.time() < deadline:
                    time.sleep(0.1)
            with open(full, "rb") as f:
                data = f.read()
        self.server.journal(path, True, (self.headers.get("Range") or "").encode())
        status, extra, start = 200, {"Accept-Ranges": "bytes"}, 0
        range_header = self.headers.get("Range")
        if range_header and range_header.startswith("bytes=") and range_header.endswith("-"):
            start = int(range_header[6:-1])
            if start < len(data):
                status = 206
                extra["Content-Range"] = "bytes %d-%d/%d" % (start, len(data) - 1, len(data))
            else:
                start = 0
        body = data[start:]
        rate = int(query.get("rate", ["0"])[0])
        if rate <= 0 or fault:
            self.reply(status, body, fault, "application/octet-stream", extra)
            return
        # Throttled: the body in tenths of the rate, one per 100 ms.
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra.items():
            self.send_header(name, value)
        self.end_headers()
        step = max(1, rate // 10)
        try:
            for offset in range(0, len(body), step):
                self.wfile.write(body[offset:offset + step])
                self.wfile.flush()
                time.sleep(0.1)
        except (BrokenPipeError, ConnectionResetError):
            self.close_connection = True

    do_HEAD = do_GET


ROUTES = {
    "/api/soft/check_update": Handler.check_update,
    "/api/soft/check_play": Handler.check_play,
    "/api/soft/get_play_urls": Handler.get_play_urls,
    "/api/soft/part_process": Handler.accepted,
    "/api/soft/install_data": Handler.accepted,
    "/api/soft/get_up": Handler.get_up,
}


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    _lock = threading.Lock()
    _entries = []

    def journal(self, path, good, body):
        with Server._lock:
            Server._entries.append("%s %s %s" % (path, "good" if good else "bad", body.hex()))
            del Server._entries[:-500]

    def journal_text(self):
        with Server._lock:
            return ("\n".join(Server._entries) + "\n").encode()


def serve(state, http_port=0, update_key=None):
    content = os.path.join(state, "content")
    make_content(content)
    make_certificates(state)
    signer = Signer(update_key)
    write_keys(state, content, signer)
    servers = {}
    ports = {}

    def listen(name, cert=None, port=0):
        server = Server(("127.0.0.1", port), Handler)
        if cert:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(os.path.join(state, cert + ".pem"), os.path.join(state, cert + ".key"))
            server.socket = context.wrap_socket(server.socket, server_side=True)
        server.content = content
        server.ports = ports
        server.signer = signer
        servers[name] = server
        ports[name] = server.server_address[1]

    listen("http", port=http_port)
    listen("https", "good")
    listen("https_wrong_name", "wrong_name")
    listen("https_untrusted", "untrusted")
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()

    temp = os.path.join(state, "ports.ini.tmp")
    with open(temp, "w", newline="\r\n") as f:
        f.write("[ports]\n" + "".join("%s=%d\n" % item for item in ports.items()))
    os.replace(temp, os.path.join(state, "ports.ini"))

    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())
    stop.wait(LIFETIME_SECONDS)
    closers = [threading.Thread(target=server.shutdown) for server in servers.values()]
    for closer in closers:
        closer.start()
    for closer in closers:
        closer.join()


def start(state, http_port=0, update_key=None):
    os.makedirs(state, exist_ok=True)
    stop(state)
    key_arguments = ["--update-key", update_key] if update_key else []
    with open(os.path.join(state, "server.log"), "w") as log:
        process = subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", "--state", state,
                                    "--port", str(http_port)] + key_arguments,
                                   stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
    with open(os.path.join(state, "server.pid"), "w") as f:
        f.write(str(process.pid))
    ports = os.path.join(state, "ports.ini")
    for _ in range(300):
        if os.path.exists(ports):
            return 0
        if process.poll() is not None:
            break
        time.sleep(0.1)
    sys.stderr.write("the test web service did not start; see %s\n" % os.path.join(state, "server.log"))
    return 1


def stop(state):
    pid_file = os.path.join(state, "server.pid")
    for name in ("ports.ini",):
        try:
            os.remove(os.path.join(state, name))
        except FileNotFoundError:
            pass
    try:
        with open(pid_file) as f:
            pid = int(f.read().strip())
    except (FileNotFoundError, ValueError):
        return 0
    os.remove(pid_file)
    try:
        os.kill(pid, signal.SIGTERM)
        for _ in range(50):
            os.kill(pid, 0)
            time.sleep(0.1)
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=["start", "stop", "serve", "editor-digest"])
    parser.add_argument("--state")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--update-key", help="the private key (PEM) that signs the update archives; "
                                             "without it one is made for the run")
    args = parser.parse_args()
    if args.command == "editor-digest":
        print(hashlib.sha256(editor_package()).hexdigest())
        return 0
    if not args.state:
        parser.error("--state is needed")
    state = os.path.abspath(args.state)
    key = os.path.abspath(args.update_key) if args.update_key else None
    if args.command == "serve":
        serve(state, args.port, key)
        return 0
    return start(state, args.port, key) if args.command == "start" else stop(state)


if __name__ == "__main__":
    sys.exit(main())
