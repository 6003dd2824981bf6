"""Tile pictures: the face sheets and the tile bodies.

Face of code c: cell ((c-1) mod 8) * 141, ((c-1) div 8) * 173 of a 141 x 173 grid; codes 1-9 characters,
10-18 circles, 19-27 bamboo, 28-31 winds, 32-34 dragons, 35-37 red fives, 40 a blank face.
A face is the ivory front with its symbol; the body under it gives the tile its edge, thickness and back.
Body geometry: a standing tile is 135 (hand bodies 141) wide and 218 tall, its front the lower 173 rows,
so a face drawn with the body's lower-left corner sits exactly on the front.
"""
import math

from PIL import Image, ImageDraw

from . import style as st

FACE_W, FACE_H = 141, 173
K = 4  # drawing scale of one face

MAN_NUM = "一二三四五六七八九"
HONOURS = {28: "東", 29: "南", 30: "西", 31: "北", 33: "發", 34: "中"}

C_RED = (196, 24, 36, 255)
C_GREEN = (14, 122, 58, 255)
C_BLUE = (22, 64, 160, 255)
C_INK = (22, 22, 38, 255)


def _front(size_w, size_h, k):
    """The ivory face panel, drawn at scale k."""
    img = Image.new("RGBA", (size_w * k, size_h * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((3 * k, 1 * k, (size_w - 3) * k - 1, (size_h - 1) * k - 1), radius=12 * k,
                        fill=(214, 206, 186, 255))
    d.rounded_rectangle((4 * k, 2 * k, (size_w - 4) * k - 1, (size_h - 3) * k - 1), radius=11 * k,
                        fill=st.IVORY + (255,))
    return img, d


def _coin(d, cx, cy, r, color, k):
    """One circle of the circles suit: coloured ring, white ring, coloured core with a dot."""
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=color)
    d.ellipse((cx - r * 0.72, cy - r * 0.72, cx + r * 0.72, cy + r * 0.72), fill=(255, 255, 255, 255))
    d.ellipse((cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55), fill=color)
    d.ellipse((cx - r * 0.2, cy - r * 0.2, cx + r * 0.2, cy + r * 0.2), fill=(255, 255, 255, 255))


def _big_coin(d, cx, cy, r, red):
    """The one of circles: a large ornate coin."""
    outer = C_RED if red else C_GREEN
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=outer)
    d.ellipse((cx - r * 0.86, cy - r * 0.86, cx + r * 0.86, cy + r * 0.86), fill=(255, 255, 255, 255))
    for i in range(16):
        a = i * math.pi / 8
        px, py = cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72
        rr = r * 0.11
        d.ellipse((px - rr, py - rr, px + rr, py + rr), fill=C_BLUE)
    d.ellipse((cx - r * 0.55, cy - r * 0.55, cx + r * 0.55, cy + r * 0.55), fill=C_RED)
    d.ellipse((cx - r * 0.38, cy - r * 0.38, cx + r * 0.38, cy + r * 0.38), fill=(255, 255, 255, 255))
    d.ellipse((cx - r * 0.26, cy - r * 0.26, cx + r * 0.26, cy + r * 0.26), fill=C_RED)
    d.ellipse((cx - r * 0.1, cy - r * 0.1, cx + r * 0.1, cy + r * 0.1), fill=(255, 255, 255, 255))


# Circle layouts on a 141 x 173 face: (x, y, colour) with colours b blue, g green, r red.
PIN = {
    2: [(70.5, 50, "g"), (70.5, 122, "b")],
    3: [(35, 38, "b"), (70.5, 86.5, "r"), (106, 135, "g")],
    4: [(42, 52, "b"), (99, 52, "g"), (42, 121, "g"), (99, 121, "b")],
    5: [(38, 42, "b"), (103, 42, "g"), (70.5, 86.5, "r"), (38, 131, "g"), (103, 131, "b")],
    6: [(44, 34, "g"), (97, 34, "g"), (44, 92, "r"), (97, 92, "r"), (44, 140, "r"), (97, 140, "r")],
    7: [(32, 28, "g"), (70.5, 44, "g"), (109, 60, "g"), (46, 102, "r"), (95, 102, "r"), (46, 144, "r"),
        (95, 144, "r")],
    8: [(46, 26, "b"), (95, 26, "b"), (46, 67, "b"), (95, 67, "b"), (46, 107, "b"), (95, 107, "b"),
        (46, 148, "b"), (95, 148, "b")],
    9: [(32, 34, "b"), (70.5, 34, "b"), (109, 34, "b"), (32, 87, "r"), (70.5, 87, "r"), (109, 87, "r"),
        (32, 140, "g"), (70.5, 140, "g"), (109, 140, "g")],
}
PIN_R = {2: 31, 3: 25, 4: 25, 5: 22, 6: 20, 7: 17, 8: 18, 9: 17}
COLORS = {"b": C_BLUE, "g": C_GREEN, "r": C_RED}


def _stick(d, cx, cy, w, h, color, k, angle=0.0):
    """One bamboo stick: a rounded rod with joints at the ends and in the middle."""
    dark = tuple(int(c * 0.55) for c in color[:3]) + (255,)
    light = tuple(min(255, int(c * 1.0 + 90)) for c in color[:3]) + (255,)
    tile = Image.new("RGBA", (int(w * k + 8 * k), int(h * k + 8 * k)), (0, 0, 0, 0))
    g = ImageDraw.Draw(tile)
    ox, oy = 4 * k, 4 * k
    W, H = w * k, h * k
    g.rounded_rectangle((ox, oy, ox + W, oy + H), radius=W * 0.45, fill=color)
    g.rounded_rectangle((ox + W * 0.38, oy + H * 0.08, ox + W * 0.62, oy + H * 0.92), radius=W * 0.12, fill=light)
    for fy in (0.0, 0.5, 1.0):
        y = oy + H * fy
        hh = H * 0.07
        g.rounded_rectangle((ox - W * 0.08, y - hh, ox + W * 1.08, y + hh), radius=hh, fill=dark)
    if angle:
        tile = tile.rotate(angle, resample=Image.BICUBIC, expand=True)
    return tile, (int(cx * k - tile.width / 2), int(cy * k - tile.height / 2))


# Bamboo layouts: (x, y, colour, angle). Sticks are 16 wide, 44 tall unless noted.
SOU = {
    2: [(70.5, 50, "g", 0), (70.5, 123, "g", 0)],
    3: [(70.5, 50, "g", 0), (42, 123, "g", 0), (99, 123, "g", 0)],
    4: [(42, 50, "g", 0), (99, 50, "g", 0), (42, 123, "g", 0), (99, 123, "g", 0)],
    5: [(36, 50, "g", 0), (105, 50, "g", 0), (70.5, 86.5, "r", 0), (36, 123, "g", 0), (105, 123, "g", 0)],
    6: [(34, 50, "g", 0), (70.5, 50, "g", 0), (107, 50, "g", 0), (34, 123, "g", 0), (70.5, 123, "g", 0),
        (107, 123, "g", 0)],
    7: [(70.5, 36, "r", 0), (34, 89, "g", 0), (70.5, 89, "g", 0), (107, 89, "g", 0), (34, 140, "g", 0),
        (70.5, 140, "g", 0), (107, 140, "g", 0)],
    8: [(24, 50, "g", 0), (54, 50, "g", -28), (87, 50, "g", 28), (117, 50, "g", 0), (24, 123, "g", 0),
        (54, 123, "g", 28), (87, 123, "g", -28), (117, 123, "g", 0)],
    9: [(34, 36, "g", 0), (70.5, 36, "r", 0), (107, 36, "g", 0), (34, 89, "g", 0), (70.5, 89, "r", 0),
        (107, 89, "g", 0), (34, 140, "g", 0), (70.5, 140, "r", 0), (107, 140, "g", 0)],
}
SOU_SIZE = {2: (18, 60), 3: (18, 60), 4: (18, 60), 5: (17, 56), 6: (17, 60), 7: (17, 44), 8: (15, 56),
            9: (16, 44)}


def _bird(img, d, k):
    """The one of bamboo: a peacock with a fanned tail, unmistakable beside the one of circles."""
    cx, cy = 70.5 * k, 92 * k
    # Tail fan.
    for i in range(9):
        a = math.radians(-160 + i * 17.5)
        x1, y1 = cx + math.cos(a) * 62 * k, cy - 10 * k + math.sin(a) * 62 * k
        d.line((cx, cy + 10 * k, x1, y1), fill=C_GREEN, width=int(7 * k))
        r = 9 * k
        d.ellipse((x1 - r, y1 - r, x1 + r, y1 + r), fill=C_BLUE if i % 2 else C_GREEN)
        d.ellipse((x1 - r * 0.45, y1 - r * 0.45, x1 + r * 0.45, y1 + r * 0.45), fill=C_RED)
    # Body and neck.
    d.ellipse((cx - 22 * k, cy - 4 * k, cx + 22 * k, cy + 46 * k), fill=C_GREEN)
    d.ellipse((cx - 12 * k, cy + 4 * k, cx + 12 * k, cy + 38 * k), fill=(60, 170, 90, 255))
    d.rounded_rectangle((cx - 7 * k, cy - 34 * k, cx + 7 * k, cy + 8 * k), radius=7 * k, fill=C_BLUE)
    # Head with crest, eye and beak.
    d.ellipse((cx - 13 * k, cy - 54 * k, cx + 13 * k, cy - 28 * k), fill=C_BLUE)
    for dx in (-8, 0, 8):
        d.line((cx + dx * k * 0.6, cy - 52 * k, cx + dx * k, cy - 66 * k), fill=C_RED, width=int(3 * k))
        d.ellipse((cx + dx * k - 3 * k, cy - 70 * k, cx + dx * k + 3 * k, cy - 64 * k), fill=C_RED)
    d.ellipse((cx - 2 * k, cy - 46 * k, cx + 6 * k, cy - 38 * k), fill=(255, 255, 255, 255))
    d.ellipse((cx + 1 * k, cy - 44 * k, cx + 5 * k, cy - 40 * k), fill=C_INK)
    d.polygon([(cx + 11 * k, cy - 43 * k), (cx + 24 * k, cy - 38 * k), (cx + 11 * k, cy - 35 * k)], fill=C_RED)
    # Legs.
    for dx in (-8, 8):
        d.line((cx + dx * k, cy + 44 * k, cx + dx * k, cy + 60 * k), fill=C_RED, width=int(4 * k))


def _glyph(img, cx, cy, ch, size, color, k, bold=True):
    st.text(img, (cx * k, cy * k), ch, size * k, fill=color, stroke=int(k * 1.2) if bold else 0, stroke_fill=color)


def _red_accent(d, k):
    """The red five's mark: a small red diamond in the upper right corner."""
    cx, cy, r = 121 * k, 16 * k, 8 * k
    d.polygon([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=C_RED)


def face(code):
    """The face picture of one tile code, 141 x 173 (code 40 and unknown codes give a blank face)."""
    k = K
    img, d = _front(FACE_W, FACE_H, k)
    red_five = code in (35, 36, 37)
    if 1 <= code <= 9 or code == 35:
        n = 5 if code == 35 else code
        num_color = C_RED if red_five else C_INK
        _glyph(img, 70.5, 52, MAN_NUM[n - 1], 70, num_color, k)
        _glyph(img, 70.5, 124, "萬", 68, C_RED, k)
    elif 10 <= code <= 18 or code == 36:
        n = 5 if code == 36 else code - 9
        if n == 1:
            _big_coin(d, 70.5 * k, 86.5 * k, 56 * k, False)
        else:
            for x, y, c in PIN[n]:
                color = C_RED if red_five else COLORS[c]
                _coin(d, x * k, y * k, PIN_R[n] * k, color, k)
    elif 19 <= code <= 27 or code == 37:
        n = 5 if code == 37 else code - 18
        if n == 1:
            _bird(img, d, k)
        else:
            w, h = SOU_SIZE[n]
            for x, y, c, a in SOU[n]:
                color = C_RED if red_five else COLORS[c]
                tile, pos = _stick(d, x, y, w, h, color, k, a)
                img.alpha_composite(tile, pos)
    elif 28 <= code <= 31:
        _glyph(img, 70.5, 88, HONOURS[code], 104, C_INK, k)
    elif code == 32:
        # White dragon: an empty blue double frame.
        d.rounded_rectangle((24 * k, 28 * k, 117 * k, 145 * k), radius=6 * k, outline=C_BLUE, width=int(8 * k))
        d.rounded_rectangle((38 * k, 42 * k, 103 * k, 131 * k), radius=3 * k, outline=C_BLUE, width=int(3 * k))
    elif code == 33:
        _glyph(img, 70.5, 88, "發", 104, C_GREEN, k)
    elif code == 34:
        _glyph(img, 70.5, 88, "中", 110, C_RED, k)
    if red_five:
        _red_accent(d, k)
    return img.resize((FACE_W, FACE_H), Image.LANCZOS)


def face_sheet():
    """All faces on one sheet: 8 columns, codes 1..40 (38 and 39 left empty)."""
    sheet = st.new(8 * FACE_W, 5 * FACE_H)
    for code in list(range(1, 38)) + [40]:
        x, y = ((code - 1) % 8) * FACE_W, ((code - 1) // 8) * FACE_H
        sheet.alpha_composite(face(code), (x, y))
    return sheet


def _standing(w, h, back=False, k=3):
    """A standing tile body w x h: top 45 rows the tile's top (back colour, then ivory), front below.
    With back set the front shows the tile's back."""
    img = Image.new("RGBA", (w * k, h * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    top = h - FACE_H
    # Whole silhouette in the back colour with a dark rim.
    d.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius=14 * k, fill=st.TILE_BACK_DARK + (255,))
    d.rounded_rectangle((2 * k, 2 * k, (w - 2) * k - 1, (h - 3) * k - 1), radius=12 * k, fill=st.TILE_BACK + (255,))
    if not back:
        # The ivory layer between the back and the front, seen from above.
        d.rounded_rectangle((2 * k, int(top * 0.45) * k, (w - 2) * k - 1, (h - 3) * k - 1), radius=12 * k,
                            fill=st.IVORY_EDGE + (255,))
        d.rounded_rectangle((3 * k, int(top * 0.55) * k, (w - 3) * k - 1, (top + 6) * k), radius=10 * k,
                            fill=(236, 230, 214, 255))
        d.rounded_rectangle((2 * k, top * k, (w - 2) * k - 1, (h - 3) * k - 1), radius=12 * k,
                            fill=(228, 222, 204, 255))
        d.rounded_rectangle((4 * k, (top + 2) * k, (w - 4) * k - 1, (h - 5) * k - 1), radius=11 * k,
                            fill=st.IVORY + (255,))
    else:
        # A back: the coloured face with a soft highlight and an ivory strip along the top.
        d.rounded_rectangle((2 * k, 2 * k, (w - 2) * k - 1, int(top * 0.6) * k), radius=12 * k,
                            fill=st.IVORY_EDGE + (255,))
        d.rounded_rectangle((5 * k, (top + 6) * k, (w - 5) * k - 1, (h - 8) * k - 1), radius=10 * k,
                            fill=(242, 158, 64, 255))
        d.rounded_rectangle((14 * k, (top + 20) * k, (w - 14) * k - 1, (h - 22) * k - 1), radius=8 * k,
                            outline=(255, 200, 120, 255), width=2 * k)
    return img.resize((w, h), Image.LANCZOS)


def _sideways(k=3):
    """A tile lying sideways (a riichi discard) inside a 218 x 218 cell: rows 41-83 its top,
    the front (173 x 135, rotated) below, columns 41-218."""
    img = Image.new("RGBA", (218 * k, 218 * k), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    x0, y0, x1, y1 = 41, 41, 218, 218
    d.rounded_rectangle((x0 * k, y0 * k, x1 * k - 1, y1 * k - 1), radius=14 * k, fill=st.TILE_BACK_DARK + (255,))
    d.rounded_rectangle(((x0 + 2) * k, (y0 + 2) * k, (x1 - 2) * k - 1, (y1 - 3) * k - 1), radius=12 * k,
                        fill=st.TILE_BACK + (255,))
    d.rounded_rectangle(((x0 + 2) * k, (y0 + 20) * k, (x1 - 2) * k - 1, (y1 - 3) * k - 1), radius=12 * k,
                        fill=st.IVORY_EDGE + (255,))
    d.rounded_rectangle(((x0 + 2) * k, 83 * k, (x1 - 2) * k - 1, (y1 - 3) * k - 1), radius=12 * k,
                        fill=(228, 222, 204, 255))
    d.rounded_rectangle(((x0 + 4) * k, 85 * k, (x1 - 4) * k - 1, (y1 - 5) * k - 1), radius=11 * k,
                        fill=st.IVORY + (255,))
    return img.resize((218, 218), Image.LANCZOS)


def hand_body():
    """image/hai1.png: the player's hand tile body, 141 x 218."""
    return _standing(141, 218)


def body_sheet():
    """image/hai2_2.png: 218 x 218 cells: standing, sideways, face-down (wall), back."""
    sheet = st.new(4 * 218, 218)
    sheet.alpha_composite(_standing(135, 218), (0, 0))
    sheet.alpha_composite(_sideways(), (218, 0))
    sheet.alpha_composite(_standing(135, 218, back=True), (436, 0))
    back = _standing(135, 218, back=True)
    # The back seen from behind: ivory strip at the bottom instead of the top.
    sheet.alpha_composite(back.transpose(Image.FLIP_TOP_BOTTOM), (654, 0))
    return sheet


def single_body():
    """image/hai2.png: one standing table tile body, 135 x 218."""
    return _standing(135, 218)


def bake_faces(out):
    sheet = face_sheet()
    st.save_png(sheet, f"{out}/image/game_pai_b2.png")
    st.save_png(sheet, f"{out}/image/game_pai_b.png")
    return ["image/game_pai_b2.png", "image/game_pai_b.png"]


def bake_bodies(out):
    st.save_png(hand_body(), f"{out}/image/hai1.png")
    st.save_png(single_body(), f"{out}/image/hai2.png")
    st.save_png(body_sheet(), f"{out}/image/hai2_2.png")
    return ["image/hai1.png", "image/hai2.png", "image/hai2_2.png"]


def jobs(ctx=None):
    return [
        ("tiles-faces", bake_faces, (), None),
        ("tiles-bodies", bake_bodies, (), None),
    ]
