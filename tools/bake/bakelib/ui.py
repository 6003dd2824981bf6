"""Panels, buttons, plates, banners, arrows and the scroll bar: the game's interface pictures.

Window sizes are chosen to hold what their dialogs place in them (the largest is the roster's
1348-wide scroll view with the knob at x 1254 and y 535). Buttons carry their Japanese captions.
"""
from PIL import Image, ImageDraw

from . import style as st

# Dialog windows: name -> (width, height, title ribbon).
WINDOWS = {
    "00_window_m": (1420, 740),   # opponent choice, roster, collection, options, terms, notices, item offers
    "00_window_l1": (1500, 960),  # item choice, shop, table choice, yaku collection
    "00_window_l2": (1300, 820),  # purchases, login-bonus result
    "00_window_s1": (1400, 640),  # result, quit and download dialogs, present, share bonus
    "00_window_s2": (1300, 600),  # reward and purchase-done dialogs, re-login
}

# Buttons: name -> (width, height, caption, colours).
BUTTONS = {
    "00_btn_yes": (300, 120, "はい", st.BTN_GREEN),
    "00_btn_no": (300, 120, "いいえ", st.BTN_GREY),
    "00_btn_next": (300, 120, "次へ", st.BTN_ORANGE),
    "00_btn_cancel": (300, 120, "キャンセル", st.BTN_GREY),
    "00_btn_done": (300, 120, "購入する", st.BTN_GREEN),
    "00_btn_review": (380, 120, "レビューする", st.BTN_PINK),
    "00_btn_01": (320, 120, "次へ ▶", st.BTN_ORANGE),
    "02_btn_start": (340, 130, "対局開始", st.BTN_RED),
    "02_btn_help": (300, 110, "ヘルプ", st.BTN_BLUE),
    "02_btn_rule": (300, 110, "ルール", st.BTN_BLUE),
    "02_btn_inquiry": (300, 110, "お問い合わせ", st.BTN_BLUE),
    "02_btn_agreement": (300, 110, "利用規約", st.BTN_BLUE),
    "02_btn_voice": (300, 100, "ボイス再生", st.BTN_PURPLE),
    "02_btn_off": (240, 90, "非表示", st.BTN_GREY),
    "02_btn_07": (260, 100, "無料チップ", st.BTN_PINK),
    "btn_sns_01": (320, 110, "ポストする", st.BTN_BLUE),
    "btn_sns_03": (320, 110, "シェアする", st.BTN_TEAL),
    # The table's buttons.
    "06_btn_01": (170, 90, "終了", st.BTN_GREY),
    "06_btn_02": (260, 130, "リーチ", st.BTN_RED),
    "06_btn_03": (260, 130, "チー", st.BTN_GREEN),
    "06_btn_04": (260, 130, "ポン", st.BTN_BLUE),
    "06_btn_05": (260, 130, "カン", st.BTN_PURPLE),
    "06_btn_06": (260, 130, "キャンセル", st.BTN_GREY),
    "06_btn_07": (300, 130, "九種九牌", st.BTN_TEAL),
    "06_btn_08": (300, 150, "和了", st.BTN_ORANGE),
}

# Home-menu buttons 2..6 along the bottom, and the match-start button.
HOME = {
    2: ("役\nコレクション", st.BTN_PURPLE),
    3: ("キャラ\nコレクション", st.BTN_PINK),
    4: ("キャラ追加", st.BTN_TEAL),
    5: ("ショップ", st.BTN_ORANGE),
    6: ("設定", st.BTN_GREY),
}


def window(w, h):
    """A dialog window: the panel with a darker title band along the top, where the dialog's title sits
    (10 units below the top edge)."""
    img = st.panel(w, h)
    band, d = st.overlay(img)
    d.rectangle((18, 18, w - 18, 84), fill=(8, 10, 30, 110))
    d.line((40, 84, w - 40, 84), fill=st.GOLD + (200,), width=3)
    img.alpha_composite(band)
    return img


def home_button(caption, colors):
    w, h = 340, 150
    img = st.button(w, h, "", colors)
    s = st.fit_size(caption, 56, w - 40, h - 30)
    st.text(img, (w // 2, 70), caption, s, fill=st.WHITE, stroke=3,
            stroke_fill=tuple(int(c * 0.5) for c in colors[1]), spacing=2)
    return img


def start_button():
    """image/02_btn_01.png: the big match button of the home menu."""
    w, h = 640, 420
    img = st.new(w, h)
    st.shadow(img, (10, 10, w - 10, h - 10), 40, offset=(0, 10), blur=10)
    st.rounded_box(img, (6, 0, w - 6, h - 14), 40, outline=st.WHITE, width=6, gradient=st.BTN_RED)
    gloss = st.new(w, h)
    st.rounded_box(gloss, (20, 12, w - 20, h // 2 - 20), 30, fill=st.WHITE, alpha=60)
    img.alpha_composite(gloss)
    from . import tiles
    for i, code in enumerate((28, 34, 20)):
        f = tiles.face(code).resize((84, 103), Image.LANCZOS)
        x = w // 2 - 150 + i * 100
        st.rounded_box(img, (x - 2, 40, x + 88, 152), 10, fill=st.TILE_BACK_DARK)
        img.alpha_composite(f, (x + 1, 44))
    st.text(img, (w // 2, 250), "対局開始", 110, fill=st.WHITE, stroke=6, stroke_fill=(110, 10, 16))
    st.text(img, (w // 2, 350), "MATCH START", 44, fill=(255, 228, 200), stroke=2, stroke_fill=(110, 10, 16))
    return img


def switch_sheet():
    """image/02_btn_sound.png: 126 x 126 switch, off at (0, 0), on at (0, 126)."""
    img = st.new(126, 252)
    for y, on in ((0, False), (126, True)):
        colors = st.BTN_GREEN if on else st.BTN_GREY
        cell = st.round_button(126, "", colors)
        st.text(cell, (63, 60), "ON" if on else "OFF", 38, fill=st.WHITE, stroke=3,
                stroke_fill=tuple(int(c * 0.5) for c in colors[1]))
        img.alpha_composite(cell, (0, y))
    return img


def chip_window(w, h, label=None):
    """The chip box: a dark rounded box with the chip coin on the left; the count is drawn by the game."""
    img = st.new(w, h)
    st.rounded_box(img, (0, 0, w, h), h // 2, outline=st.GOLD, width=4, gradient=((40, 40, 60), (14, 14, 26)),
                   alpha=230)
    img.alpha_composite(st.chip_icon(h - 24), (14, 12))
    if label:
        st.text(img, (h + 8, h // 2), label, int(h * 0.28), fill=st.GOLD, anchor="lm")
    return img


def history_window():
    """image/00_window_history.png: the statistics window with its captions; the figures are drawn at
    x = width - 85 (right-aligned), tops at height - 106 - 77 k (y up), so rows sit 106 + 77 k from the top."""
    w, h = 820, 520
    img = st.panel(w, h, alpha=225)
    st.text(img, (w // 2, 52), "戦績", 46, fill=st.GOLD, stroke=2)
    rows = [("最高得点", "点"), ("対局数", "局"), ("勝率", "％"), ("最大連勝数", "連勝"), ("役コレクション率", "％")]
    for k, (cap, unit) in enumerate(rows):
        top = 106 + 77 * k
        cy = top + 26
        d = ImageDraw.Draw(img)
        d.line((40, top + 60, w - 40, top + 60), fill=(120, 130, 190, 200), width=2)
        st.text(img, (46, cy), cap, 38, fill=st.WHITE, anchor="lm")
        st.text(img, (w - 80, cy), unit, 30 if len(unit) > 1 else 34, fill=st.GOLD, anchor="lm")
    return img


def shop_frame(w, h, colors):
    img = st.new(w, h)
    st.rounded_box(img, (0, 0, w, h), h // 2, outline=st.GOLD, width=3, gradient=colors)
    return img


def taku_frame(i):
    """image/02_taku_frame%d.png: the table buttons; the game writes the table's name and values inside."""
    colors = [((150, 100, 60), (96, 56, 26)), ((150, 160, 180), (80, 86, 110)), ((230, 190, 80), (150, 104, 20))]
    w, h = 1240, 160
    img = st.new(w, h)
    st.shadow(img, (6, 6, w - 6, h - 6), 30, offset=(0, 5), blur=5)
    st.rounded_box(img, (4, 0, w - 4, h - 10), 30, outline=st.WHITE, width=4, gradient=colors[i - 1])
    st.rounded_box_outline(img, (16, 12, w - 16, h - 22), 20, (255, 255, 255), 2, alpha=120)
    return img


def taku_icons():
    """image/02_taku_icon.png: 120 x 120 table icons, one per table."""
    img = st.new(360, 120)
    marks = [("初", st.BTN_GREEN), ("中", st.BTN_BLUE), ("上", st.BTN_RED)]
    for i, (m, col) in enumerate(marks):
        cell = st.new(120, 120)
        st.rounded_box(cell, (6, 6, 114, 114), 26, outline=st.WHITE, width=4, gradient=col)
        st.text(cell, (60, 58), m, 64, fill=st.WHITE, stroke=3, stroke_fill=st.INK)
        img.alpha_composite(cell, (i * 120, 0))
    return img


def yaku_frame():
    w, h = 1440, 136
    img = st.new(w, h)
    st.rounded_box(img, (0, 0, w, h), 24, outline=(120, 130, 190), width=3,
                   gradient=((52, 62, 116), (30, 36, 76)), alpha=235)
    return img


MEDALS = [  # (rim, face, mark): index 0 is the blank medal of a yaku not yet won
    ((90, 90, 100), (60, 62, 72), ""),
    ((150, 90, 40), (205, 127, 50), "銅"),
    ((150, 150, 160), (205, 210, 220), "銀"),
    ((160, 120, 20), (240, 200, 70), "金"),
    ((80, 130, 160), (180, 230, 240), "極"),
    ((170, 20, 40), (240, 80, 90), "満"),
]


def medal_sheet():
    """image/02_yaku_medal.png: 132 x 120 medals; 0 blank, 1 bronze (1 han), 2 silver (2 han), 3 gold
    (3 han), 4 platinum (flush), 5 crimson (yakuman)."""
    img = st.new(132 * len(MEDALS), 120)
    for i, (rim, face, mark) in enumerate(MEDALS):
        cell = st.new(132, 120)
        big = st.new(132 * 3, 120 * 3)
        d = ImageDraw.Draw(big)
        d.polygon([(150, 0), (246, 0), (216, 120), (180, 120)], fill=(180, 30, 40, 255) if i else (70, 70, 80, 255))
        d.ellipse((36, 12, 360, 336), fill=rim + (255,))
        d.ellipse((60, 36, 336, 312), fill=face + (255,))
        d.ellipse((84, 60, 312, 288), outline=rim + (255,), width=6)
        cell.alpha_composite(big.resize((132, 120), Image.LANCZOS))
        if mark:
            st.text(cell, (66, 58), mark, 46, fill=st.WHITE, stroke=3, stroke_fill=rim)
        else:
            st.text(cell, (66, 58), "？", 44, fill=(120, 122, 132))
        img.alpha_composite(cell, (i * 132, 0))
    return img


def arrow(w, h, direction, colors=st.BTN_ORANGE):
    """A plump arrow; direction 'right' or 'down'."""
    big = st.new(w * 3, h * 3)
    d = ImageDraw.Draw(big)
    W, H = w * 3, h * 3
    if direction == "right":
        pts = [(0.08 * W, 0.32 * H), (0.5 * W, 0.32 * H), (0.5 * W, 0.06 * H), (0.95 * W, 0.5 * H),
               (0.5 * W, 0.94 * H), (0.5 * W, 0.68 * H), (0.08 * W, 0.68 * H)]
    else:
        pts = [(0.32 * W, 0.05 * H), (0.68 * W, 0.05 * H), (0.68 * W, 0.5 * H), (0.95 * W, 0.5 * H),
               (0.5 * W, 0.95 * H), (0.05 * W, 0.5 * H), (0.32 * W, 0.5 * H)]
    d.polygon(pts, fill=(255, 255, 255, 255))
    inner = st.new(W, H)
    g = ImageDraw.Draw(inner)
    cx, cy = W / 2, H / 2
    g.polygon([(cx + (x - cx) * 0.8, cy + (y - cy) * 0.8) for x, y in pts], fill=colors[1] + (255,))
    big.alpha_composite(inner)
    return big.resize((w, h), Image.LANCZOS)


def scroll_bar():
    img = st.new(36, 420)
    st.rounded_box(img, (6, 0, 30, 420), 12, outline=(120, 130, 190), width=2, fill=(16, 20, 44), alpha=220)
    return img


def scroll_knob():
    img = st.new(56, 80)
    st.rounded_box(img, (2, 2, 54, 78), 20, outline=st.WHITE, width=3, gradient=st.BTN_ORANGE)
    d = ImageDraw.Draw(img)
    for y in (30, 40, 50):
        d.line((18, y, 38, y), fill=(255, 255, 255, 200), width=3)
    return img


def option_panel():
    """image/waku3.png: the call-option panel; the candidate tiles are laid over it, a tap confirms."""
    w, h = 760, 330
    img = st.panel(w, h, alpha=230)
    st.text(img, (w // 2, h - 34), "タップで決定", 34, fill=st.GOLD)
    return img


def bake_windows(out):
    names = []
    for name, (w, h) in WINDOWS.items():
        st.save_png(window(w, h), f"{out}/image/{name}.png")
        names.append(f"image/{name}.png")
    st.save_png(chip_window(560, 104), f"{out}/image/00_window_chip.png")
    st.save_png(chip_window(600, 110, None), f"{out}/image/00_window_chip_s.png")
    st.save_png(history_window(), f"{out}/image/00_window_history.png")
    st.save_png(option_panel(), f"{out}/image/waku3.png")
    return names + ["image/00_window_chip.png", "image/00_window_chip_s.png", "image/00_window_history.png",
                    "image/waku3.png"]


def bake_buttons(out):
    names = []
    for name, (w, h, cap, col) in BUTTONS.items():
        st.save_png(st.button(w, h, cap, col), f"{out}/image/{name}.png")
        names.append(f"image/{name}.png")
    st.save_png(st.round_button(104, "×", st.BTN_RED), f"{out}/image/00_btn_close.png")
    st.save_png(st.round_button(104, "◀", st.BTN_BLUE), f"{out}/image/00_btn_back.png")
    st.save_png(st.button(120, 120, "－", st.BTN_BLUE, size=70), f"{out}/image/02_btn_minus.png")
    st.save_png(st.button(120, 120, "＋", st.BTN_BLUE, size=70), f"{out}/image/02_btn_plus.png")
    st.save_png(switch_sheet(), f"{out}/image/02_btn_sound.png")
    for i, (cap, col) in HOME.items():
        st.save_png(home_button(cap, col), f"{out}/image/02_btn_{i:02d}.png")
    st.save_png(start_button(), f"{out}/image/02_btn_01.png")
    names += ["image/00_btn_close.png", "image/00_btn_back.png", "image/02_btn_minus.png",
              "image/02_btn_plus.png", "image/02_btn_sound.png", "image/02_btn_01.png"]
    names += [f"image/02_btn_{i:02d}.png" for i in HOME]
    return names


def bake_pieces(out):
    st.save_png(shop_frame(660, 76, ((200, 120, 40), (140, 70, 10))), f"{out}/image/02_shop_frame1.png")
    st.save_png(shop_frame(660, 76, ((60, 140, 200), (20, 70, 140))), f"{out}/image/02_shop_frame2.png")
    for i in (1, 2, 3):
        st.save_png(taku_frame(i), f"{out}/image/02_taku_frame{i}.png")
    st.save_png(taku_icons(), f"{out}/image/02_taku_icon.png")
    st.save_png(yaku_frame(), f"{out}/image/02_yaku_frame.png")
    st.save_png(medal_sheet(), f"{out}/image/02_yaku_medal.png")
    st.save_png(arrow(110, 130, "right"), f"{out}/image/yajirushi.png")
    st.save_png(arrow(80, 96, "down", st.BTN_RED), f"{out}/image/yajirushi_2.png")
    st.save_png(scroll_bar(), f"{out}/image/scroll_bar.png")
    st.save_png(scroll_knob(), f"{out}/image/scroll_btn.png")
    return (["image/02_shop_frame1.png", "image/02_shop_frame2.png"]
            + [f"image/02_taku_frame{i}.png" for i in (1, 2, 3)]
            + ["image/02_taku_icon.png", "image/02_yaku_frame.png", "image/02_yaku_medal.png",
               "image/yajirushi.png", "image/yajirushi_2.png", "image/scroll_bar.png", "image/scroll_btn.png"])


def jobs(ctx=None):
    return [
        ("ui-windows", bake_windows, (), None),
        ("ui-buttons", bake_buttons, (), None),
        ("ui-pieces", bake_pieces, (), None),
    ]
