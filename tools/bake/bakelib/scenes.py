"""Scene pictures: backgrounds, the splash and title, the loading sign, the login-bonus pieces, clouds
and the base of the share picture."""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import style as st
from . import tiles


def radial(w, h, inner, outer, cx=0.5, cy=0.45, power=1.4):
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt(((xx / w - cx) * 1.3) ** 2 + (yy / h - cy) ** 2)
    t = np.clip(d / 0.85, 0, 1) ** power
    arr = np.zeros((h, w, 4), np.uint8)
    for i in range(3):
        arr[..., i] = (inner[i] + (outer[i] - inner[i]) * t).astype(np.uint8)
    arr[..., 3] = 255
    return Image.fromarray(arr, "RGBA")


def seigaiha(img, color, alpha, r=60):
    """The wave pattern of overlapping circles, faint, over a background."""
    layer = st.new(*img.size)
    d = ImageDraw.Draw(layer)
    w, h = img.size
    for row in range(-1, h // (r // 2) + 2):
        off = (r if row % 2 else 0)
        y = row * r // 2
        for x in range(-r, w + r, 2 * r):
            for k in (1.0, 0.75, 0.5):
                rr = r * k
                d.ellipse((x + off - rr, y - rr, x + off + rr, y + rr), outline=color + (alpha,), width=2)
    img.alpha_composite(layer)


def menu_background():
    img = radial(1920, 1080, (58, 74, 140), (14, 18, 44))
    seigaiha(img, (140, 160, 230), 26)
    return img


def table_background():
    img = radial(1920, 1080, (30, 128, 86), (6, 48, 32), cy=0.5, power=1.8)
    rnd = np.random.default_rng(7)
    noise = (rnd.normal(0, 6, (1080, 1920))).astype(np.int16)
    arr = np.array(img).astype(np.int16)
    for i in range(3):
        arr[..., i] = np.clip(arr[..., i] + noise, 0, 255)
    img = Image.fromarray(arr.astype(np.uint8), "RGBA")
    # A faint line around the play area and the compass mark of the East seat.
    layer, d = st.overlay(img)
    d.rounded_rectangle((40, 30, 1880, 1050), radius=40, outline=(255, 255, 255, 40), width=4)
    img.alpha_composite(layer)
    st.text(img, (1215, 540), "東", 150, fill=(255, 255, 255, 22))
    return img


def drifting_band():
    """image/00_bgimg_1.png: a band of tile silhouettes that drifts across the title and home screens."""
    w, h = 1600, 320
    img = st.new(w, h)
    rnd = random.Random(3)
    x = 20
    while x < w - 120:
        code = rnd.choice([1, 5, 9, 10, 14, 18, 19, 23, 27, 28, 32, 33, 34])
        f = tiles.face(code).resize((100, 123), Image.LANCZOS)
        tile = st.new(110, 140)
        st.rounded_box(tile, (0, 0, 110, 140), 14, fill=st.WHITE)
        tile.alpha_composite(f, (5, 8))
        tile = tile.rotate(rnd.uniform(-18, 18), resample=Image.BICUBIC, expand=True)
        img.alpha_composite(tile, (x, rnd.randint(10, h - tile.height - 10)))
        x += rnd.randint(130, 190)
    return img


def title_logo():
    w, h = 1320, 480
    img = st.new(w, h)
    for i, code in enumerate((28, 29, 30, 31, 32, 33, 34)):
        f = tiles.face(code).resize((112, 137), Image.LANCZOS)
        x = w // 2 - 7 * 62 + i * 124
        tile = st.new(120, 150)
        st.rounded_box(tile, (0, 0, 120, 150), 14, fill=st.TILE_BACK_DARK)
        tile.alpha_composite(f, (4, 4))
        tile = tile.rotate((i - 3) * -4, resample=Image.BICUBIC, expand=True)
        img.alpha_composite(tile, (x, 10 + abs(i - 3) * 8))
    st.glow_text(img, (w // 2, 270), "リーチデュエル", 150, fill=st.WHITE, glow=(255, 140, 40), radius=14,
                 stroke=8, stroke_fill=(120, 20, 10))
    st.text(img, (w // 2, 410), "RIICHI  DUEL", 64, fill=st.GOLD, stroke=4, stroke_fill=(60, 30, 0))
    return img


def tap_to_start():
    img = st.new(800, 140)
    st.glow_text(img, (400, 70), "タップしてスタート", 76, fill=st.WHITE, glow=(40, 120, 255), radius=10,
                 stroke=4, stroke_fill=(10, 30, 90))
    return img


def now_loading():
    img = st.new(700, 160)
    f = tiles.face(34).resize((90, 110), Image.LANCZOS)
    st.rounded_box(img, (20, 20, 114, 136), 12, fill=st.TILE_BACK_DARK)
    img.alpha_composite(f, (22, 23))
    st.text(img, (400, 80), "Now Loading…", 74, fill=st.WHITE, stroke=4, stroke_fill=st.INK)
    return img


def login_logo():
    img = st.new(1140, 260)
    st.glow_text(img, (570, 130), "ログインボーナス", 130, fill=(255, 240, 160), glow=(255, 120, 0), radius=14,
                 stroke=7, stroke_fill=(120, 40, 0))
    return img


def tile_flip_strip():
    """image/01_hai_anime.png: five 260 x 420 frames of a tile turning over: back, two narrowing steps,
    the edge, and the blank front on which the item icon is laid."""
    W, H = 260, 420
    img = st.new(5 * W, H)

    def tile(width_frac, front):
        t = st.new(W, H)
        tw = max(8, int((W - 20) * width_frac))
        x0 = (W - tw) // 2
        st.shadow(t, (x0, 14, x0 + tw, H - 10), 24, offset=(0, 8), blur=6)
        st.rounded_box(t, (x0, 6, x0 + tw, H - 16), min(26, tw // 2), fill=st.TILE_BACK_DARK)
        if front:
            st.rounded_box(t, (x0 + 4, 10, x0 + tw - 4, H - 22), min(22, tw // 2), fill=st.IVORY_EDGE)
            st.rounded_box(t, (x0 + 8, 14, x0 + tw - 8, H - 28), min(20, tw // 2), fill=st.IVORY)
        else:
            st.rounded_box(t, (x0 + 4, 10, x0 + tw - 4, H - 22), min(22, tw // 2), gradient=((248, 164, 70),
                                                                                          st.TILE_BACK))
            if tw > 80:
                st.text(t, (W // 2, H // 2), "？", int(120 * width_frac), fill=(255, 230, 190), stroke=4,
                        stroke_fill=st.TILE_BACK_DARK)
        return t

    frames = [tile(1.0, False), tile(0.6, False), tile(0.12, True), tile(0.6, True), tile(1.0, True)]
    for i, f in enumerate(frames):
        img.alpha_composite(f, (i * W, 0))
    return img


def cloud(w, h, seed):
    big = st.new(w * 2, h * 2)
    d = ImageDraw.Draw(big)
    rnd = random.Random(seed)
    for _ in range(9):
        r = rnd.randint(int(h * 0.35), int(h * 0.6))
        cx = rnd.randint(r, w * 2 - r)
        cy = rnd.randint(int(h * 0.9), int(h * 1.3))
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(255, 255, 255, 235))
    d.rectangle((h * 0.5, h * 1.2, w * 2 - h * 0.5, h * 1.6), fill=(255, 255, 255, 235))
    big = big.filter(ImageFilter.GaussianBlur(3))
    return big.resize((w, h), Image.LANCZOS)


def splash():
    img = st.new(900, 520, (255, 255, 255, 0))
    for i, code in enumerate((1, 10, 19)):
        f = tiles.face(code).resize((120, 147), Image.LANCZOS)
        x = 450 - 190 + i * 130
        st.rounded_box(img, (x - 3, 40, x + 123, 195), 14, fill=st.TILE_BACK_DARK)
        img.alpha_composite(f, (x, 44))
    st.text(img, (450, 300), "Riichi Duel", 110, fill=(30, 40, 90))
    st.text(img, (450, 420), "二人麻雀 リーチデュエル", 54, fill=(200, 40, 40))
    return img


def share_base():
    """image/post_sns.jpg: the base of the share picture (600 x 400). The hand row spans the bottom, the
    yaku names flow from x 260 at the top right, the limit title is centred at (400, 120)."""
    w, h = 600, 400
    img = radial(w, h, (40, 140, 96), (8, 56, 36), cx=0.5, cy=0.4)
    layer, d = st.overlay(img)
    d.rounded_rectangle((8, 8, 250, 150), radius=18, fill=(0, 0, 0, 90))
    d.rounded_rectangle((252, 8, 592, 210), radius=18, fill=(0, 0, 0, 70))
    img.alpha_composite(layer)
    st.text(img, (129, 55), "リーチ", 52, fill=st.WHITE, stroke=3, stroke_fill=(120, 20, 10))
    st.text(img, (129, 112), "デュエル", 48, fill=st.GOLD, stroke=3, stroke_fill=(60, 30, 0))
    return img


def bake_backgrounds(out):
    st.save_png(menu_background(), f"{out}/image/00_bg_01.png")
    st.save_png(table_background(), f"{out}/image/bg_02.png")
    st.save_png(drifting_band(), f"{out}/image/00_bgimg_1.png")
    st.save_jpg(share_base(), f"{out}/image/post_sns.jpg")
    return ["image/00_bg_01.png", "image/bg_02.png", "image/00_bgimg_1.png", "image/post_sns.jpg"]


def bake_titles(out):
    st.save_png(title_logo(), f"{out}/image/01_title.png")
    st.save_png(tap_to_start(), f"{out}/image/01_btn_01.png")
    st.save_png(now_loading(), f"{out}/image/01_nowloading.png")
    st.save_png(login_logo(), f"{out}/image/01_loginbonus.png")
    st.save_png(tile_flip_strip(), f"{out}/image/01_hai_anime.png")
    st.save_png(cloud(420, 200, 1), f"{out}/image/02_cloud1.png")
    st.save_png(cloud(320, 150, 2), f"{out}/image/02_cloud2.png")
    st.save_png(splash(), f"{out}/splash.png")
    return ["image/01_title.png", "image/01_btn_01.png", "image/01_nowloading.png", "image/01_loginbonus.png",
            "image/01_hai_anime.png", "image/02_cloud1.png", "image/02_cloud2.png", "splash.png"]


def jobs(ctx=None):
    return [
        ("scene-backgrounds", bake_backgrounds, (), None),
        ("scene-titles", bake_titles, (), None),
    ]
