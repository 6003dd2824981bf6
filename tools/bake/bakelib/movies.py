"""Effect movies under "ensyutsu/" (the engine's text movie format, engine/docs/movie_format.md) and
their pictures.

Every movie has a 1920 x 1080 canvas, the size of the design screen, so that fitting it to the screen
height shows it at design scale; its content is centred on the canvas centre (960, 540), so the game
places a movie by putting the movie's centre where the effect belongs (the win button, a discard, a
yaku line). Labels: "_root" for the whole movie; the yaku movies also carry "yaku0".."yaku45".
"""
import math
import os

from PIL import Image, ImageDraw, ImageFilter

from . import style as st

W, H = 1920, 1080
CX, CY = 960, 540
DEPENDS = []


class Movie:
    def __init__(self):
        self.lines = ["lwf 1",
                      "# Canvas of the design screen; the effect is centred on (960, 540): give the movie node",
                      "# the anchor (0.5, 0.5) and place it where the effect belongs.",
                      f"size {W} {H}", "fps 60"]

    def label(self, name, frames, loop=False):
        self.lines.append(f"label {name} {frames}" + (" loop" if loop else ""))

    def image(self, path, keys):
        self.lines.append(f"layer image {path}")
        self._keys(keys)

    def text(self, size, rgb, s, keys):
        self.lines.append(f"layer text {size} {rgb[0]} {rgb[1]} {rgb[2]} {s}")
        self._keys(keys)

    def _keys(self, keys):
        for k in keys:
            f, x, y, sc, rot, op = k
            self.lines.append(f"key {int(f)} {x:g} {y:g} {sc:g} {rot:g} {int(op)}")

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines) + "\n")


def K(f, x=CX, y=CY, s=1.0, r=0.0, o=255):
    return (f, x, y, s, r, o)


# ---- pictures -------------------------------------------------------------------------------------

def word_picture(s, size, fill, glow, stroke_fill, pad=40):
    tw, th = st.text_size(s, size)
    img = st.new(tw + 2 * pad + size // 2, th + 2 * pad)
    st.glow_text(img, (img.width // 2, img.height // 2), s, size, fill=fill, glow=glow, radius=12,
                 stroke=max(4, size // 14), stroke_fill=stroke_fill)
    return img


def ring(d, color, width):
    img = st.new(d, d)
    big = st.new(d * 2, d * 2)
    g = ImageDraw.Draw(big)
    g.ellipse((width, width, 2 * d - width, 2 * d - width), outline=color + (255,), width=width * 2)
    img.alpha_composite(big.resize((d, d), Image.LANCZOS).filter(ImageFilter.GaussianBlur(2)))
    return img


def glow_disc(d, color):
    img = st.new(d, d)
    g = ImageDraw.Draw(img)
    for i in range(24, 0, -1):
        r = d / 2 * i / 24
        a = int(255 * (1 - i / 24) ** 1.5)
        g.ellipse((d / 2 - r, d / 2 - r, d / 2 + r, d / 2 + r), fill=color + (a,))
    return img.filter(ImageFilter.GaussianBlur(d // 30))


def rays(d, color, n=18, alpha=150):
    img = st.new(d, d)
    g = ImageDraw.Draw(img)
    c = d / 2
    for i in range(n):
        a0 = i * 2 * math.pi / n
        a1 = a0 + math.pi / n * 0.6
        g.polygon([(c, c), (c + math.cos(a0) * c, c + math.sin(a0) * c), (c + math.cos(a1) * c, c + math.sin(a1) * c)],
                  fill=color + (alpha,))
    mask = glow_disc(d, (255, 255, 255)).split()[3]
    out = st.new(d, d)
    out.paste(img, (0, 0), mask)
    return out


def band(color, h=240, alpha=190):
    img = st.new(W, h)
    g = ImageDraw.Draw(img)
    for y in range(h):
        a = int(alpha * (1 - abs(y - h / 2) / (h / 2)) ** 0.5)
        g.line((0, y, W, y), fill=color + (a,))
    g.line((0, 6, W, 6), fill=(255, 220, 120, 220), width=4)
    g.line((0, h - 6, W, h - 6), fill=(255, 220, 120, 220), width=4)
    return img


def star(d, color):
    img = st.new(d, d)
    g = ImageDraw.Draw(img)
    c = d / 2
    pts = []
    for i in range(8):
        r = c if i % 2 == 0 else c * 0.25
        a = i * math.pi / 4 - math.pi / 2
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    g.polygon(pts, fill=color + (255,))
    return img.filter(ImageFilter.GaussianBlur(1))


def marker():
    """The discard marker: a red ring with an arrow pointing down at the tile."""
    img = st.new(220, 300)
    r = ring(200, (255, 60, 60), 10)
    img.alpha_composite(r, (10, 90))
    g = ImageDraw.Draw(img)
    g.polygon([(70, 0), (150, 0), (150, 40), (185, 40), (110, 100), (35, 40), (70, 40)], fill=(255, 60, 60, 255),
              outline=(255, 255, 255, 255))
    return img


def save(img, out, rel):
    st.save_png(img, f"{out}/{rel}")
    return rel


# ---- movies ---------------------------------------------------------------------------------------

def bake_agari_btn(out):
    base = "ensyutsu/agari_btn"
    files = [save(glow_disc(520, (255, 210, 80)), out, f"{base}/glow.png"),
             save(star(60, (255, 250, 200)), out, f"{base}/star.png")]
    m = Movie()
    m.label("_root", 60, loop=True)
    m.image("glow.png", [K(0, s=0.8, o=220), K(30, s=1.0, o=90), K(60, s=0.8, o=220)])
    for i, (dx, dy) in enumerate(((-130, 50), (140, -40), (90, 60), (-100, -50))):
        f0 = i * 12
        m.image("star.png", [K(f0, CX + dx, CY + dy, 0.2, 0, 0), K(f0 + 10, CX + dx, CY + dy, 1.0, 90, 255),
                             K(f0 + 22, CX + dx, CY + dy, 0.2, 180, 0)])
    m.write(f"{out}/{base}/agari_btn.lwf")
    return files + [f"{base}/agari_btn.lwf"]


def bake_ron_before(out):
    base = "ensyutsu/ron_before"
    files = [save(marker(), out, f"{base}/marker.png")]
    m = Movie()
    m.label("_root", 48, loop=True)
    m.image("marker.png", [K(0, y=CY + 90), K(24, y=CY + 120), K(48, y=CY + 90)])
    m.write(f"{out}/{base}/ron_before.lwf")
    return files + [f"{base}/ron_before.lwf"]


def win_call(out, name, word, colors, enemy=False, frames=100):
    """A self-drawn win (ツモ): flash, turning rays and the word slamming in."""
    base = f"ensyutsu/{name}"
    glow = (255, 200, 60) if not enemy else (200, 30, 40)
    files = [save(word_picture(word, 260, st.WHITE, glow, colors), out, f"{base}/word.png"),
             save(rays(1400, glow), out, f"{base}/rays.png"),
             save(glow_disc(1200, (255, 255, 255) if not enemy else (255, 120, 120)), out, f"{base}/flash.png")]
    if enemy:
        files.append(save(word_picture("ＣＯＭ", 70, st.WHITE, (120, 0, 0), st.INK, pad=16), out, f"{base}/who.png"))
    m = Movie()
    m.label("_root", frames)
    m.image("flash.png", [K(0, s=0.2, o=255), K(12, s=1.6, o=200), K(30, s=2.0, o=0)])
    m.image("rays.png", [K(4, s=0.5, r=0, o=0), K(16, s=1.0, r=30, o=200), K(frames - 10, s=1.1, r=120, o=160),
                         K(frames, s=1.1, r=130, o=0)])
    m.image("word.png", [K(4, s=3.0, o=0), K(14, s=0.9, o=255), K(18, s=1.05), K(22, s=1.0),
                         K(frames - 12, s=1.0, o=255), K(frames, s=1.1, o=0)])
    if enemy:
        m.image("who.png", [K(16, CX, CY - 190, 1.0, 0, 0), K(24, CX, CY - 170, 1.0, 0, 255),
                            K(frames - 12, CX, CY - 170, 1.0, 0, 255), K(frames, CX, CY - 170, 1.0, 0, 0)])
    m.write(f"{out}/{base}/{name}.lwf")
    return files + [f"{base}/{name}.lwf"]


def bake_tumo(out):
    return win_call(out, "tumo_1", "ツモ", (120, 40, 0))


def bake_tumo_teki(out):
    return win_call(out, "tumo_teki", "ツモ", (60, 0, 0), enemy=True)


def bake_ron_latter(out, n):
    """The strike on the discard that wins; strength n = 1..4 adds rays, lightning and a second ring
    ("teki" is the opponent's, in dark red)."""
    enemy = n == "teki"
    name = f"ron_latterpart_{n}"
    base = f"ensyutsu/{name}"
    strength = 2 if enemy else int(n)
    col = (255, 80, 60) if enemy else [(120, 200, 255), (255, 220, 90), (255, 150, 60), (255, 230, 120)][strength - 1]
    files = [save(ring(600, col, 16), out, f"{base}/ring.png"),
             save(glow_disc(700, col), out, f"{base}/flash.png"),
             save(star(90, (255, 255, 230)), out, f"{base}/spark.png")]
    frames = 50 + 12 * strength
    m = Movie()
    m.label("_root", frames)
    m.image("flash.png", [K(0, s=0.1, o=255), K(8, s=1.2, o=230), K(26, s=1.6, o=0)])
    m.image("ring.png", [K(0, s=0.1, o=255), K(20, s=1.4, o=0)])
    if strength >= 2:
        files.append(save(rays(1000, col), out, f"{base}/rays.png"))
        m.image("rays.png", [K(4, s=0.3, o=0), K(14, s=1.0, r=20, o=220), K(frames, s=1.2, r=90, o=0)])
    if strength >= 3:
        m.image("ring.png", [K(10, s=0.1, o=255), K(34, s=2.0, o=0)])
        for i in range(8):
            a = i * math.pi / 4
            m.image("spark.png", [K(6, CX, CY, 0.3, 0, 255),
                                  K(30, CX + math.cos(a) * 380, CY + math.sin(a) * 380, 0.8, 180, 0)])
    if strength >= 4:
        files.append(save(word_picture("!!", 200, (255, 240, 150), (255, 100, 0), (120, 40, 0)), out,
                          f"{base}/bang.png"))
        m.image("bang.png", [K(12, CX + 230, CY + 160, 2.0, -10, 0), K(20, CX + 230, CY + 160, 1.0, -10, 255),
                             K(frames, CX + 230, CY + 160, 1.0, -10, 0)])
    m.write(f"{out}/{base}/{name}.lwf")
    return files + [f"{base}/{name}.lwf"]


def bake_ron_text(out):
    base = "ensyutsu/ron_text"
    files = [save(word_picture("ロン", 300, st.WHITE, (255, 60, 40), (110, 0, 0)), out, f"{base}/word.png"),
             save(band((90, 0, 10), 380), out, f"{base}/band.png")]
    m = Movie()
    m.label("_root", 80)
    m.image("band.png", [K(0, s=1.0, o=0), K(8, o=255), K(70, o=255), K(80, o=0)])
    m.image("word.png", [K(0, s=4.0, o=0), K(10, s=0.92, o=255), K(14, s=1.04), K(18, s=1.0), K(80, s=1.0)])
    m.write(f"{out}/{base}/ron_text.lwf")
    return files + [f"{base}/ron_text.lwf"]


def riichi_movie(out, folder, file_name, word, band_color, glow, badge=None):
    base = f"ensyutsu/{folder}"
    files = [save(band(band_color), out, f"{base}/band.png"),
             save(word_picture(word, 190, st.WHITE, glow, st.INK), out, f"{base}/word.png")]
    m = Movie()
    m.label("_root", 96)
    m.image("band.png", [K(0, s=1.0, o=0), K(8, o=255), K(84, o=255), K(96, o=0)])
    m.image("word.png", [K(0, CX + 1200, CY), K(12, CX - 30, CY), K(20, CX, CY), K(80, CX + 20, CY),
                         K(96, CX - 1200, CY, 1.0, 0, 0)])
    if badge:
        files.append(save(word_picture(badge, 70, (255, 240, 160), (255, 120, 0), (90, 40, 0), pad=16), out,
                          f"{base}/badge.png"))
        m.image("badge.png", [K(14, CX, CY - 165, 2.0, 0, 0), K(22, CX, CY - 165, 1.0, 0, 255),
                              K(84, CX, CY - 165, 1.0, 0, 255), K(96, CX, CY - 165, 1.0, 0, 0)])
    m.write(f"{out}/{base}/{file_name}")
    return files + [f"{base}/{file_name}"]


def bake_reach(out, kind):
    if kind == "tuuzyou":
        return riichi_movie(out, "reach_tuuzyou", "reach_tuuzyou.lwf", "リーチ", (20, 40, 120), (60, 140, 255))
    if kind == "ippatu":
        return riichi_movie(out, "reach_ippatu", "reach_ippatu.lwf", "リーチ", (110, 70, 0), (255, 190, 40),
                            badge="一発ツモ発動！")
    return riichi_movie(out, "reach_teki", "reach_teki+.lwf", "リーチ", (110, 0, 16), (255, 50, 50), badge="ＣＯＭ")


# The five yaku movies: the style of their name plates.
YAKU_STYLES = {
    1: ((60, 70, 130), (24, 28, 66), st.WHITE),
    2: ((40, 120, 190), (12, 50, 110), st.WHITE),
    3: ((40, 150, 90), (10, 70, 40), st.WHITE),
    4: ((230, 180, 60), (150, 100, 10), st.WHITE),
    5: ((220, 40, 60), (110, 0, 20), (255, 236, 150)),
}
MERGED_WIND_LINE = "連風牌"  # the one line shown for a triplet that is both round and seat wind
# Yaku 43 is the heavenly, earthly or human win; its one line picture names all three, so that it is
# never wrong whichever of them the hand was.
FIRST_TURN_WINS = "天和・地和・人和"


def yaku_names(root):
    """Names of yaku 1..45 from the master data (column 2 of text/yaku.txt)."""
    names = {}
    path = os.path.join(root, "assets", "text", "yaku.txt")
    with open(path, encoding="utf-8") as f:
        for j, line in enumerate(f.read().split("\n")[:45], start=1):
            cols = line.split(",")
            names[j] = cols[1] if len(cols) > 1 else f"役{j}"
    return names


def name_plate(s, style):
    top, bottom, fill = style
    w, h = 600, 90
    img = st.new(w, h)
    st.rounded_box(img, (0, 0, w, h), 24, outline=(255, 255, 255), width=3, gradient=(top, bottom), alpha=235)
    size = st.fit_size(s, 58, w - 40, h - 10)
    st.text(img, (w // 2, h // 2), s, size, fill=fill, stroke=3, stroke_fill=st.INK)
    return img


def bake_yaku(out, n, names):
    base = f"ensyutsu/yaku{n}"
    files = []
    m = Movie()
    m.label("_root", 1)
    labels = {j - 1: names[j] for j in range(1, 46)}
    labels[45] = MERGED_WIND_LINE
    labels[42] = FIRST_TURN_WINS
    for lab in range(46):
        rel = f"{base}/yaku{lab:02d}.png"
        files.append(save(name_plate(labels[lab], YAKU_STYLES[n]), out, rel))
        m.label(f"yaku{lab}", 24)
        m.image(f"yaku{lab:02d}.png", [K(0, CX - 120, CY, 1.0, 0, 0), K(12, CX + 8, CY), K(16, CX, CY), K(24, CX, CY)])
    m.write(f"{out}/{base}/yaku_{n}.lwf")
    return files + [f"{base}/yaku_{n}.lwf"]


# Limit titles: row b lists its glyph picture numbers c, left to right, and the word they spell.
LIMITS = {
    1: ([1, 2], "満貫"),
    2: ([3, 4], "跳満"),
    3: ([5, 6], "倍満"),
    4: ([7, 8, 9], "三倍満"),
    5: ([10, 11], "役満"),
    6: ([12, 13, 14, 15, 16], "ダブル役満"),
    7: ([22, 21, 20, 19, 18, 17], "トリプル役満"),
    8: ([30, 29, 28, 27], "四倍役満"),
    9: ([23, 24, 25, 26], "五倍役満"),
    10: ([31, 32, 33, 34], "六倍役満"),
}


def glyph_picture(ch, yakuman):
    """One limit-title glyph, 300 x 300, gold with a red rim (crimson-gold for yakuman)."""
    img = st.new(300, 300)
    glow = (255, 60, 40) if yakuman else (255, 160, 30)
    st.glow_text(img, (150, 150), ch, 250, fill=(255, 236, 140), glow=glow, radius=14, stroke=12,
                 stroke_fill=(120, 10, 10) if yakuman else (110, 50, 0))
    return img


def bake_limit(out, b):
    cs, word = LIMITS[b]
    base = f"ensyutsu/mangan_{b:02d}"
    yakuman = b >= 5
    files = []
    for c, ch in zip(cs, word):
        files.append(save(glyph_picture(ch, yakuman), out, f"{base}/yakuman_{c:02d}.png"))
    col = (255, 80, 60) if yakuman else (255, 200, 60)
    files.append(save(rays(1500, col, n=24), out, f"{base}/rays.png"))
    files.append(save(band((60, 0, 0) if yakuman else (40, 30, 0), 420), out, f"{base}/band.png"))
    n = len(cs)
    step = 250 if n <= 4 else (230 if n == 5 else 200)
    frames = 150 + 6 * n
    m = Movie()
    m.label("_root", frames)
    m.image("band.png", [K(0, o=0), K(10, o=255), K(frames - 12, o=255), K(frames, o=0)])
    m.image("rays.png", [K(0, s=0.4, o=0), K(16, s=1.0, r=30, o=200), K(frames, s=1.1, r=160, o=0)])
    for i, c in enumerate(cs):
        x = CX + (i - (n - 1) / 2) * step
        f0 = 10 + i * 6
        m.image(f"yakuman_{c:02d}.png", [K(f0, x, CY, 3.0, 0, 0), K(f0 + 8, x, CY, 0.9, 0, 255),
                                         K(f0 + 12, x, CY, 1.0, 0, 255), K(frames - 12, x, CY, 1.0, 0, 255),
                                         K(frames, x, CY, 1.2, 0, 0)])
    m.write(f"{out}/{base}/mangan_{b:02d}.lwf")
    return files + [f"{base}/mangan_{b:02d}.lwf"]


def jobs(ctx):
    root = ctx["root"]
    names = yaku_names(root)
    yaku_input = [os.path.join(root, "assets", "text", "yaku.txt")]
    out = [
        ("movie-agari-btn", bake_agari_btn, (), None),
        ("movie-ron-before", bake_ron_before, (), None),
        ("movie-tumo", bake_tumo, (), None),
        ("movie-tumo-teki", bake_tumo_teki, (), None),
        ("movie-ron-text", bake_ron_text, (), None),
    ]
    for n in (1, 2, 3, 4, "teki"):
        out.append((f"movie-ron-latter-{n}", bake_ron_latter, (n,), None))
    for kind in ("tuuzyou", "ippatu", "teki"):
        out.append((f"movie-reach-{kind}", bake_reach, (kind,), None))
    for n in range(1, 6):
        out.append((f"movie-yaku-{n}", bake_yaku, (n, names), yaku_input))
    for b in range(1, 11):
        out.append((f"movie-limit-{b}", bake_limit, (b,), None))
    return out
