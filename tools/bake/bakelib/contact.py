"""The contact sheet: one picture with every tile face (at full size and at the table's 0.55 scale),
the tile bodies, every button and the item icons, for review at a glance."""
from PIL import Image

from . import sheets
from . import style as st
from . import tiles
from . import ui


def write(path):
    w = 2400
    parts = []  # (title, picture)
    faces = st.new(10 * 150, 4 * 185)
    for code in list(range(1, 38)) + [40]:
        i = code - 1 if code <= 37 else 37
        faces.alpha_composite(tiles.face(code), ((i % 10) * 150, (i // 10) * 185))
    parts.append(("牌 (1-37, 40) 原寸", faces))
    small = st.new(19 * 86, 2 * 106)
    for code in list(range(1, 38)) + [40]:
        i = code - 1 if code <= 37 else 37
        body = tiles.hand_body()
        tile = st.new(141, 218)
        tile.alpha_composite(body)
        tile.alpha_composite(tiles.face(code), (0, 45))
        small.alpha_composite(tile.resize((78, 120), Image.LANCZOS).crop((0, 14, 78, 120)),
                              ((i % 19) * 86, (i // 19) * 106))
    parts.append(("手牌 0.55倍", small))
    bodies = st.new(872 + 160, 218)
    bodies.alpha_composite(tiles.body_sheet())
    bodies.alpha_composite(tiles.hand_body(), (890, 0))
    parts.append(("牌の体 (hai2_2: 立, 横, 伏, 裏 / hai1)", bodies))
    buttons = [st.button(bw, bh, cap, col) for bw, bh, cap, col in ui.BUTTONS.values()]
    buttons += [st.round_button(104, "×", st.BTN_RED), st.round_button(104, "◀", st.BTN_BLUE),
                st.button(120, 120, "－", st.BTN_BLUE, size=70), st.button(120, 120, "＋", st.BTN_BLUE, size=70),
                ui.switch_sheet()]
    buttons += [ui.home_button(*v) for v in ui.HOME.values()]
    parts.append(("ボタン", flow(buttons, w - 40)))
    icons = [sheets.item_icon(i) for i in range(1, 22)] + [sheets.plain_mode_button()]
    parts.append(("アイテム", flow(icons, w - 40)))
    height = sum(p.height + 90 for _, p in parts) + 40
    sheet = Image.new("RGBA", (w, height), st.FELT + (255,))
    y = 20
    for title, pic in parts:
        st.text(sheet, (20, y + 30), title, 40, fill=st.WHITE, anchor="lm")
        sheet.alpha_composite(pic, (20, y + 70))
        y += pic.height + 90
    sheet.convert("RGB").save(path)


def flow(pics, width, gap=16):
    rows, row, x = [], [], 0
    for p in pics:
        if row and x + p.width > width:
            rows.append(row)
            row, x = [], 0
        row.append(p)
        x += p.width + gap
    if row:
        rows.append(row)
    h = sum(max(p.height for p in r) + gap for r in rows)
    img = st.new(width, h)
    y = 0
    for r in rows:
        x = 0
        for p in r:
            img.alpha_composite(p, (x, y))
            x += p.width + gap
        y += max(p.height for p in r) + gap
    return img
