"""Sheets and the table's pictures: item icons, character buttons and portraits, collection pages,
name plates, the table plates and banners, the result-screen pieces and the digit sheet."""
import os

from PIL import Image, ImageDraw, ImageEnhance

from . import characters as ch
from . import style as st
from . import tiles

CELL = 216

# Item icons: label (two short lines), colours, tiles shown beneath.
ITEMS = {
    1: ("七対子", st.BTN_PINK, [3, 3, 12, 12]),
    2: ("順子", st.BTN_GREEN, [2, 3, 4]),
    3: ("刻子", st.BTN_BLUE, [15, 15, 15]),
    4: ("么九", st.BTN_TEAL, [1, 9, 19]),
    5: ("字牌", st.BTN_PURPLE, [28, 32, 34]),
    6: ("ドラ", st.BTN_RED, [35, 36, 37]),
    7: ("清一色", st.BTN_BLUE, [19, 21, 24]),
    8: ("役満\nランダム", st.BTN_ORANGE, [41, 41, 41]),
    9: ("国士\n無双", st.BTN_RED, [1, 28, 34]),
    10: ("九蓮\n宝燈", st.BTN_RED, [1, 5, 9]),
    11: ("四暗刻", st.BTN_RED, [7, 7, 7]),
    12: ("大三元", st.BTN_RED, [32, 33, 34]),
    13: ("字一色", st.BTN_RED, [28, 30, 33]),
    14: ("大四喜", st.BTN_RED, [28, 29, 30, 31]),
    15: ("緑一色", st.BTN_RED, [20, 24, 33]),
    16: ("清老頭", st.BTN_RED, [1, 9, 27]),
    17: ("牌交換", st.BTN_TEAL, [40, 14]),
    18: ("一発", st.BTN_ORANGE, [16]),
    19: ("海底", st.BTN_BLUE, [24]),
    20: ("河底", st.BTN_BLUE, [8]),
    21: ("嶺上", st.BTN_GREEN, [33]),
}


def mini_tile(code, w):
    h = int(w * 173 / 141)
    t = st.new(w + 4, h + 6)
    st.rounded_box(t, (0, 0, w + 4, h + 6), max(4, w // 7), fill=st.TILE_BACK_DARK)
    if code == 41:
        st.rounded_box(t, (2, 2, w + 2, h + 2), max(3, w // 8), fill=st.IVORY)
        st.text(t, ((w + 4) // 2, h // 2 + 2), "？", int(w * 0.8), fill=st.RED)
    else:
        t.alpha_composite(tiles.face(code).resize((w, h), Image.LANCZOS), (2, 2))
    return t


def item_icon(i, held=True):
    label, colors, codes = ITEMS[i]
    img = st.new(CELL, CELL)
    st.shadow(img, (10, 10, CELL - 10, CELL - 10), 34, offset=(0, 5), blur=5)
    st.rounded_box(img, (8, 6, CELL - 8, CELL - 12), 34, outline=st.WHITE, width=5, gradient=colors)
    gloss = st.new(CELL, CELL)
    st.rounded_box(gloss, (16, 12, CELL - 16, 80), 26, fill=st.WHITE, alpha=55)
    img.alpha_composite(gloss)
    two = "\n" in label
    size = st.fit_size(label, 64 if not two else 46, CELL - 40, 120)
    st.text(img, (CELL // 2, 66 if two else 62), label, size, fill=st.WHITE, stroke=4,
            stroke_fill=tuple(int(c * 0.45) for c in colors[1]))
    n = len(codes)
    tw = 40 if n >= 4 else 46
    x = CELL // 2 - (n * (tw + 4)) // 2
    for code in codes:
        img.alpha_composite(mini_tile(code, tw), (x, 128))
        x += tw + 4
    if i <= 16:
        st.text(img, (CELL - 34, 30), "積", 30, fill=st.GOLD, stroke=2, stroke_fill=st.INK)
    else:
        st.text(img, (CELL - 34, 30), "補", 30, fill=(150, 230, 255), stroke=2, stroke_fill=st.INK)
    if not held:
        img = dim(img)
    return img


def dim(img):
    rgb = ImageEnhance.Color(img).enhance(0.15)
    return ImageEnhance.Brightness(rgb).enhance(0.55)


def item_sheet(first, last):
    """Cells of 216: item i (index j from 0 within the sheet) at x = (j div 5) * 432 (+216 held look),
    y = (j mod 5) * 216."""
    count = last - first + 1
    cols = (count + 4) // 5
    img = st.new(cols * 432, 5 * CELL)
    for i in range(first, last + 1):
        j = i - first
        x, y = (j // 5) * 432, (j % 5) * CELL
        img.alpha_composite(item_icon(i, held=False), (x, y))
        img.alpha_composite(item_icon(i, held=True), (x + CELL, y))
    return img


def plain_mode_button():
    img = st.new(CELL, CELL)
    st.shadow(img, (10, 10, CELL - 10, CELL - 10), 34, offset=(0, 5), blur=5)
    st.rounded_box(img, (8, 6, CELL - 8, CELL - 12), 34, outline=st.WHITE, width=5, gradient=st.BTN_GREY)
    st.text(img, (CELL // 2, 84), "平打ち", 54, fill=st.WHITE, stroke=4, stroke_fill=st.INK)
    st.text(img, (CELL // 2, 148), "モード", 44, fill=st.WHITE, stroke=3, stroke_fill=st.INK)
    return img


CB = 287  # character button cell


def chara_button(c, owned):
    img = st.new(CB, CB)
    st.shadow(img, (12, 12, CB - 12, CB - 12), 30, offset=(0, 5), blur=5)
    st.rounded_box(img, (8, 6, CB - 8, CB - 14), 30, outline=st.GOLD if owned else (150, 150, 160), width=5,
                   gradient=((70, 80, 130), (30, 36, 70)) if owned else ((90, 90, 100), (50, 50, 60)))
    p = ch.portrait(c, 210, grey=not owned)
    img.alpha_composite(p, ((CB - 210) // 2, 14))
    name = ch.CHARAS[c]["name"]
    st.rounded_box(img, (16, CB - 76, CB - 16, CB - 22), 18, fill=(0, 0, 0), alpha=170)
    s = st.fit_size(name, 34, CB - 50)
    st.text(img, (CB // 2, CB - 49), name, s, fill=st.WHITE if owned else (170, 170, 170))
    if not owned:
        lock = st.new(CB, CB)
        d = ImageDraw.Draw(lock)
        d.rounded_rectangle((CB // 2 - 34, 100, CB // 2 + 34, 160), radius=10, fill=(40, 40, 48, 230))
        d.arc((CB // 2 - 24, 62, CB // 2 + 24, 120), 180, 360, fill=(40, 40, 48, 230), width=10)
        img.alpha_composite(lock)
    return img


def chara_sheet(charas, first_row):
    rows = first_row + len(charas)
    img = st.new(2 * CB, rows * CB)
    if first_row:
        # Row 0 of the built-in sheet is not a character: a neutral "no opponent" card.
        card = st.new(CB, CB)
        st.rounded_box(card, (8, 6, CB - 8, CB - 14), 30, outline=st.GOLD, width=5, gradient=st.BTN_GREY)
        st.text(card, (CB // 2, CB // 2), "なし", 80, fill=st.WHITE, stroke=4, stroke_fill=st.INK)
        img.alpha_composite(card, (0, 0))
        img.alpha_composite(card, (CB, 0))
    for r, c in enumerate(charas):
        y = (first_row + r) * CB
        img.alpha_composite(chara_button(c, False), (0, y))
        img.alpha_composite(chara_button(c, True), (CB, y))
    return img


def table_portrait(c):
    """image/06_img_05_cara_%02d.png: the opponent's picture inside the portrait frame (280 x 280)."""
    return ch.portrait(c, 280)


def portrait_frame():
    img = st.new(320, 320)
    big = st.new(960, 960)
    d = ImageDraw.Draw(big)
    d.ellipse((0, 0, 959, 959), fill=st.GOLD_DARK + (255,))
    d.ellipse((18, 18, 941, 941), fill=st.GOLD + (255,))
    d.ellipse((42, 42, 917, 917), fill=(20, 24, 50, 255))
    img.alpha_composite(big.resize((320, 320), Image.LANCZOS))
    return img


def collection_picture(c, released):
    """The full page of a character: 1600 x 1000, the portrait large on the left; the page's name plate,
    credit and profile panel are laid over it by the game."""
    look = ch.CHARAS[c]
    w, h = 1600, 1000
    img = st.vgradient(w, h, look["bg"][0], look["bg"][1])
    layer, d = st.overlay(img)
    for i in range(12):
        d.line((i * 160 - 200, 0, i * 160 + 300, h), fill=(255, 255, 255, 18), width=40)
    img.alpha_composite(layer)
    st.text(img, (1250, 300), look["mark"], 460, fill=(255, 255, 255, 36))
    p = ch.portrait(c, 880, background=False)
    if not released:
        # Before the release the page shows the character as a silhouette.
        a = p.split()[3]
        p = Image.new("RGBA", p.size, (20, 20, 40, 255))
        p.putalpha(a)
    img.alpha_composite(p, (60, 120))
    return img


def name_plate(c):
    name = ch.CHARAS[c]["name"]
    img = st.new(620, 130)
    st.rounded_box(img, (0, 0, 620, 130), 30, outline=st.GOLD, width=4, gradient=((60, 70, 130), (20, 24, 60)),
                   alpha=235)
    s = st.fit_size(name, 76, 560)
    st.text(img, (310, 64), name, s, fill=st.WHITE, stroke=3, stroke_fill=st.INK)
    return img


def credit(text):
    img = st.new(560, 64)
    st.rounded_box(img, (0, 0, 560, 64), 20, fill=(0, 0, 0), alpha=150)
    st.text(img, (280, 32), text, st.fit_size(text, 34, 520), fill=st.WHITE)
    return img


def banner(caption, colors, w=680, h=320, size=170):
    """A call banner: a starburst with the call's word."""
    import math
    img = st.new(w, h)
    big = st.new(w * 2, h * 2)
    d = ImageDraw.Draw(big)
    cx, cy = w, h
    pts = []
    for i in range(32):
        a = i * math.pi / 16
        r = (h * 0.95) if i % 2 == 0 else h * 0.7
        pts.append((cx + math.cos(a) * r * 1.9, cy + math.sin(a) * r))
    d.polygon(pts, fill=colors[1] + (230,))
    d.polygon([(cx + (x - cx) * 0.85, cy + (y - cy) * 0.85) for x, y in pts], fill=colors[0] + (240,))
    img.alpha_composite(big.resize((w, h), Image.LANCZOS))
    st.text(img, (w // 2, h // 2), caption, size, fill=st.WHITE, stroke=10, stroke_fill=tuple(int(c * 0.4)
                                                                                              for c in colors[1]))
    return img


def plate(w, h, accent, caption=None):
    img = st.new(w, h)
    st.rounded_box(img, (0, 0, w, h), min(24, h // 3), outline=accent, width=4,
                   gradient=((30, 36, 60), (10, 12, 26)), alpha=200)
    if caption:
        st.text(img, (w // 2, 22), caption, 24, fill=accent)
    return img


def riichi_stick():
    img = st.new(320, 30)
    st.rounded_box(img, (0, 0, 320, 30), 14, outline=(180, 180, 180), width=2, fill=(252, 252, 248))
    d = ImageDraw.Draw(img)
    d.ellipse((148, 4, 172, 26), fill=st.RED + (255,))
    return img


def digit_sheet():
    """The digits 0-9 of the table's number display, 27 x 36 cells."""
    img = st.new(270, 36)
    for dgt in range(10):
        cell = st.new(27, 36)
        st.text(cell, (13, 18), str(dgt), 34, fill=(255, 236, 150), stroke=2, stroke_fill=(70, 40, 0))
        img.alpha_composite(cell, (dgt * 27, 0))
    return img


def result_kinds():
    """image/06_result_kind.png: 318 x 156 cells: 0 self-draw, 1 win on a discard, 2 drawn hand, 3 lost."""
    img = st.new(4 * 318, 156)
    for i, (cap, col) in enumerate((("ツモ", st.BTN_ORANGE), ("ロン", st.BTN_RED), ("流局", st.BTN_BLUE),
                                   ("敗北", st.BTN_GREY))):
        cell = st.new(318, 156)
        st.glow_text(cell, (159, 78), cap, 120, fill=st.WHITE, glow=col[0], radius=8, stroke=6,
                     stroke_fill=tuple(int(c * 0.4) for c in col[1]))
        img.alpha_composite(cell, (i * 318, 0))
    return img


def word(caption, size=80, color=(255, 236, 150)):
    w, h = int(size * 1.25 * max(1, len(caption))), int(size * 1.25)
    img = st.new(w, h)
    st.text(img, (w // 2, h // 2), caption, size, fill=color, stroke=4, stroke_fill=(70, 40, 0))
    return img


def bake_items(out):
    st.save_png(item_sheet(1, 16), f"{out}/image/00_btn_item1.png")
    st.save_png(item_sheet(17, 21), f"{out}/image/00_btn_item2.png")
    st.save_png(plain_mode_button(), f"{out}/image/00_btn_item3.png")
    return ["image/00_btn_item1.png", "image/00_btn_item2.png", "image/00_btn_item3.png"]


def bake_charas(out):
    names = []
    st.save_png(chara_sheet([1, 2, 3, 4], 1), f"{out}/image/00_btn_chara.png")
    names.append("image/00_btn_chara.png")
    for c in (1, 2, 3, 4):
        st.save_png(table_portrait(c), f"{out}/image/06_img_05_cara_{c:02d}.png")
        st.save_png(name_plate(c), f"{out}/image/chara/name_{c:02d}.png")
        names += [f"image/06_img_05_cara_{c:02d}.png", f"image/chara/name_{c:02d}.png"]
    for i in range(1, 6):
        st.save_png(ch.generic_portrait(i, 280), f"{out}/image/06_img_05_{i:02d}.png")
        names.append(f"image/06_img_05_{i:02d}.png")
    st.save_png(credit("イラスト：リーチデュエル制作チーム"), f"{out}/image/chara/illustrated.png")
    names.append("image/chara/illustrated.png")
    return names


def bake_collection(out, c):
    st.save_png(collection_picture(c, False), f"{out}/image/chara/collection_{c:02d}_00.png")
    st.save_jpg(collection_picture(c, True), f"{out}/image/chara/collection_{c:02d}_01.jpg")
    return [f"image/chara/collection_{c:02d}_00.png", f"image/chara/collection_{c:02d}_01.jpg"]


def bake_table(out):
    pics = {
        "06_img_01": banner("チー", st.BTN_GREEN),
        "06_img_02": banner("ポン", st.BTN_BLUE),
        "06_img_03": banner("カン", st.BTN_PURPLE),
        "06_img_01_off": plate(400, 130, (110, 170, 255)),
        "06_img_02_off": plate(400, 130, (255, 120, 110)),
        "06_img_04": plate(520, 240, st.GOLD),
        "06_img_08": plate(240, 90, st.GOLD),
        "06_img_05": portrait_frame(),
        "06_img_06": riichi_stick(),
        "06_img_99": banner("対局開始", st.BTN_RED, w=1000, h=300, size=150),
        "06_num": digit_sheet(),
        "06_result_kind": result_kinds(),
        "06_result_panel": plate(1760, 560, st.GOLD),
        "06_result_panel2": plate(1760, 300, (120, 130, 190)),
        "06_result_hu": word("符"),
        "06_result_han": word("飜"),
        "06_result_ten": word("点"),
    }
    for n in range(1, 6):
        pics[f"06_img_99_{n:02d}"] = banner(f"{n}連戦目", st.BTN_ORANGE, w=620, h=170, size=90)
    for name, img in pics.items():
        st.save_png(img, f"{out}/image/{name}.png")
    return [f"image/{n}.png" for n in pics]


def addon_list():
    """What the content server's character list says about the pack (its "add_chara.txt" format)."""
    data = []
    for c in sorted(ch.ADDONS):
        a = ch.ADDONS[c]
        data.append({"id": a["id"], "name": ch.CHARAS[c]["name"], "info": a["info"], "price": a["price"],
                     "price2": a["price2"], "uchisuji": a["uchisuji"], "illustrated": a["illustrated"]})
    return {"version": 1, "add_chara_data": data}


def bake_addon(out):
    """The add-on character pack, laid out as the archive's entries under addon/add_chara/, with
    addon/characters.json: the list the content server hands out with it (characters 5 and 6, in
    roster order). The pack's voices are baked by the voice jobs into addon/add_chara/voice/."""
    import json
    base = f"{out}/addon/add_chara"
    rel = "addon/add_chara"
    names = ["addon/characters.json"]
    os.makedirs(base, exist_ok=True)
    with open(f"{out}/addon/characters.json", "w", encoding="utf-8") as f:
        json.dump(addon_list(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    addons = sorted(ch.ADDONS)
    st.save_png(chara_sheet(addons, 0), f"{base}/add_chara.png")
    names.append(f"{rel}/add_chara.png")
    for c in addons:
        st.save_png(table_portrait(c), f"{base}/06_img_05_cara_{c:02d}.png")
        st.save_png(collection_picture(c, False), f"{base}/collection_{c:02d}_00.png")
        st.save_jpg(collection_picture(c, True), f"{base}/collection_{c:02d}_01.jpg")
        st.save_png(name_plate(c), f"{base}/name_{c:02d}.png")
        ill = ch.ADDONS[c]["illustrated"]
        st.save_png(credit(f"イラスト：ゲスト絵師{ill}"), f"{base}/illustrated{ill}.png")
        names += [f"{rel}/06_img_05_cara_{c:02d}.png", f"{rel}/collection_{c:02d}_00.png",
                  f"{rel}/collection_{c:02d}_01.jpg", f"{rel}/name_{c:02d}.png", f"{rel}/illustrated{ill}.png"]
    return names


def jobs(ctx=None):
    out = [
        ("sheet-items", bake_items, (), None),
        ("sheet-charas", bake_charas, (), None),
        ("sheet-table", bake_table, (), None),
        ("sheet-addon", bake_addon, (), None),
    ]
    for c in (1, 2, 3, 4):
        out.append((f"sheet-collection-{c}", bake_collection, (c,), None))
    return out
