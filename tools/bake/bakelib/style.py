"""The one look of the game: palette, corner radius, the Japanese face and drawing helpers.

Every picture module draws through these helpers so that panels, buttons and plates share colours,
corners and lettering. Shapes are drawn supersampled and scaled down, which gives smooth edges.
"""
import functools
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_PATH = os.environ.get("RD_BAKE_FONT", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf")

# Palette (RGB). Indigo panels with gold trim, ivory tiles, felt green table.
INK = (24, 24, 40)
WHITE = (255, 255, 255)
IVORY = (250, 247, 236)
IVORY_EDGE = (206, 198, 178)
GOLD = (222, 182, 72)
GOLD_DARK = (150, 110, 30)
PANEL_TOP = (44, 56, 104)
PANEL_BOTTOM = (20, 26, 58)
FELT = (22, 110, 74)
FELT_DARK = (10, 64, 44)
TILE_BACK = (232, 132, 36)
TILE_BACK_DARK = (176, 88, 18)
RED = (200, 30, 40)
GREEN = (18, 132, 64)
BLUE = (24, 78, 170)
GREY = (120, 124, 136)

# Button colours: (top, bottom) of the gradient.
BTN_RED = ((236, 84, 72), (168, 28, 32))
BTN_GREEN = ((96, 200, 96), (24, 122, 48))
BTN_BLUE = ((88, 148, 236), (28, 70, 168))
BTN_ORANGE = ((252, 178, 64), (204, 104, 16))
BTN_GREY = ((170, 174, 186), (92, 96, 110))
BTN_PURPLE = ((178, 112, 226), (96, 40, 150))
BTN_PINK = ((250, 130, 170), (190, 50, 100))
BTN_TEAL = ((72, 200, 190), (16, 120, 118))

RADIUS = 24  # corner radius of panels; buttons use RADIUS * 0.8
SS = 3       # supersampling factor


@functools.lru_cache(maxsize=64)
def font(size):
    return ImageFont.truetype(FONT_PATH, max(4, int(round(size))))


def new(w, h, color=(0, 0, 0, 0)):
    return Image.new("RGBA", (int(w), int(h)), color)


def vgradient(w, h, top, bottom, alpha=255):
    """A vertical gradient picture from colour top to colour bottom."""
    w, h = int(w), int(h)
    col = Image.new("RGBA", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        px[0, y] = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (alpha,)
    return col.resize((w, h))


def rounded_mask(w, h, radius, ss=SS):
    """An antialiased mask of a rounded rectangle filling w x h."""
    big = Image.new("L", (int(w) * ss, int(h) * ss), 0)
    ImageDraw.Draw(big).rounded_rectangle((0, 0, int(w) * ss - 1, int(h) * ss - 1),
                                          radius=int(radius * ss), fill=255)
    return big.resize((int(w), int(h)), Image.LANCZOS)


def paste_masked(dst, src, mask, xy=(0, 0)):
    layer = new(*dst.size)
    layer.paste(src, xy, mask)
    dst.alpha_composite(layer)


def rounded_box(img, box, radius, fill=None, outline=None, width=0, gradient=None, alpha=255):
    """Draws a rounded rectangle (optionally with a vertical gradient fill) with smooth edges."""
    x0, y0, x1, y1 = [int(v) for v in box]
    w, h = x1 - x0, y1 - y0
    if w <= 0 or h <= 0:
        return
    if outline is not None and width > 0:
        paste_masked(img, Image.new("RGBA", (w, h), outline + (alpha,)), rounded_mask(w, h, radius), (x0, y0))
        x0, y0, x1, y1 = x0 + width, y0 + width, x1 - width, y1 - width
        w, h = x1 - x0, y1 - y0
        radius = max(2, radius - width)
        if w <= 0 or h <= 0:
            return
    if gradient is not None:
        src = vgradient(w, h, gradient[0], gradient[1], alpha)
    else:
        src = Image.new("RGBA", (w, h), (fill or WHITE) + (alpha,))
    paste_masked(img, src, rounded_mask(w, h, radius), (x0, y0))


def shadow(img, box, radius, offset=(0, 6), blur=8, alpha=110):
    """A soft drop shadow under a rounded box."""
    x0, y0, x1, y1 = [int(v) for v in box]
    layer = new(*img.size)
    ImageDraw.Draw(layer).rounded_rectangle((x0 + offset[0], y0 + offset[1], x1 + offset[0], y1 + offset[1]),
                                            radius=radius, fill=(0, 0, 0, alpha))
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(blur)))


def text_size(text, size):
    f = font(size)
    lines = text.split("\n")
    widths = [f.getbbox(line)[2] - f.getbbox(line)[0] if line else 0 for line in lines]
    return max(widths or [0]), int(size * 1.2) * len(lines)


def fit_size(text, size, max_w, max_h=None):
    """The largest font size at most size at which text fits max_w (and max_h)."""
    while size > 8:
        w, h = text_size(text, size)
        if w <= max_w and (max_h is None or h <= max_h):
            return size
        size -= 1
    return size


def text(img, center, s, size, fill=WHITE, stroke=0, stroke_fill=INK, anchor="mm", spacing=None):
    """Draws text centred on center (or by the given PIL anchor), with an optional outline.
    Translucent ink is drawn on its own layer and blended, so it never punches a hole in the picture."""
    if len(fill) == 4 and fill[3] < 255:
        layer = new(*img.size)
        text(layer, center, s, size, fill=fill[:3] + (255,), stroke=stroke, stroke_fill=stroke_fill, anchor=anchor,
             spacing=spacing)
        layer.putalpha(layer.split()[3].point(lambda v: v * fill[3] // 255))
        img.alpha_composite(layer)
        return
    d = ImageDraw.Draw(img)
    f = font(size)
    if "\n" in s:
        d.multiline_text(center, s, font=f, fill=fill, anchor=anchor, align="center",
                         spacing=spacing if spacing is not None else int(size * 0.2),
                         stroke_width=int(stroke), stroke_fill=stroke_fill)
    else:
        d.text(center, s, font=f, fill=fill, anchor=anchor, stroke_width=int(stroke), stroke_fill=stroke_fill)


def glow_text(img, center, s, size, fill, glow, radius=10, stroke=0, stroke_fill=INK):
    """Text over a blurred halo of the glow colour (titles, banners)."""
    halo = new(*img.size)
    text(halo, center, s, size, fill=glow + (255,), stroke=max(stroke, size // 10), stroke_fill=glow + (255,))
    halo = halo.filter(ImageFilter.GaussianBlur(radius))
    img.alpha_composite(halo)
    img.alpha_composite(halo)
    text(img, center, s, size, fill=fill, stroke=stroke, stroke_fill=stroke_fill)


def panel(w, h, radius=RADIUS, alpha=238, border=GOLD, inner=True):
    """The dialog panel: an indigo gradient with a gold rim and a thin inner line."""
    img = new(w, h)
    rounded_box(img, (0, 0, w, h), radius, outline=GOLD_DARK, width=3, gradient=(PANEL_TOP, PANEL_BOTTOM),
                alpha=alpha)
    rounded_box_outline(img, (3, 3, w - 3, h - 3), radius - 3, border, 4)
    if inner:
        rounded_box_outline(img, (14, 14, w - 14, h - 14), max(4, radius - 12), (120, 130, 190), 2)
    return img


def rounded_box_outline(img, box, radius, color, width, alpha=255):
    """Only the outline of a rounded rectangle, smooth-edged."""
    x0, y0, x1, y1 = [int(v) for v in box]
    w, h = x1 - x0, y1 - y0
    outer = rounded_mask(w, h, radius)
    inner_img = Image.new("L", (w, h), 0)
    inner = rounded_mask(w - 2 * width, h - 2 * width, max(1, radius - width))
    inner_img.paste(inner, (width, width))
    from PIL import ImageChops
    ring = ImageChops.subtract(outer, inner_img)
    paste_masked(img, Image.new("RGBA", (w, h), color + (alpha,)), ring, (x0, y0))


def button(w, h, caption, colors, size=None, radius=None, icon=None):
    """A glossy rounded button with its caption in white outlined type."""
    img = new(w, h)
    r = radius if radius is not None else int(min(h * 0.3, RADIUS * 0.8 * 1.5))
    shadow(img, (4, 4, w - 4, h - 4), r, offset=(0, 4), blur=4, alpha=90)
    rounded_box(img, (2, 0, w - 2, h - 6), r, outline=(255, 255, 255), width=3, gradient=colors)
    # Gloss on the upper half.
    gloss = new(w, h)
    rounded_box(gloss, (8, 5, w - 8, (h - 6) // 2), max(2, r - 6), fill=(255, 255, 255), alpha=70)
    img.alpha_composite(gloss)
    if caption:
        max_w = w - 28 - (h if icon else 0)
        s = fit_size(caption, size or int(h * 0.46), max_w, h * 0.8)
        cx = w // 2 + (h // 4 if icon else 0)
        text(img, (cx, (h - 6) // 2), caption, s, fill=WHITE, stroke=max(2, s // 12),
             stroke_fill=tuple(int(c * 0.55) for c in colors[1]))
    return img


def round_button(d, glyph, colors):
    """A round icon button (close, back)."""
    img = new(d, d)
    shadow(img, (4, 4, d - 4, d - 4), d // 2, offset=(0, 3), blur=3)
    rounded_box(img, (2, 2, d - 2, d - 4), (d - 4) // 2, outline=WHITE, width=4, gradient=colors)
    text(img, (d // 2, d // 2 - 2), glyph, int(d * 0.55), fill=WHITE, stroke=2,
         stroke_fill=tuple(int(c * 0.5) for c in colors[1]))
    return img


def chip_icon(d):
    """The chip coin that marks every chip amount."""
    img = new(d, d)
    big = new(d * SS, d * SS)
    g = ImageDraw.Draw(big)
    D = d * SS
    g.ellipse((0, 0, D - 1, D - 1), fill=GOLD_DARK + (255,))
    g.ellipse((D * 0.06, D * 0.06, D * 0.94, D * 0.94), fill=GOLD + (255,))
    for k in range(8):
        import math
        a = k * math.pi / 4
        cx, cy = D / 2 + math.cos(a) * D * 0.38, D / 2 + math.sin(a) * D * 0.38
        g.ellipse((cx - D * 0.06, cy - D * 0.06, cx + D * 0.06, cy + D * 0.06), fill=(255, 244, 200, 255))
    g.ellipse((D * 0.24, D * 0.24, D * 0.76, D * 0.76), fill=(250, 214, 110, 255), outline=GOLD_DARK + (255,),
              width=max(1, SS * 2))
    img.alpha_composite(big.resize((d, d), Image.LANCZOS))
    text(img, (d // 2, d // 2), "C", int(d * 0.36), fill=GOLD_DARK)
    return img


def overlay(img):
    """A transparent layer the size of img and its draw; blend it with img.alpha_composite(layer)."""
    layer = new(*img.size)
    return layer, ImageDraw.Draw(layer)


def save_png(img, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=False, compress_level=6)


def save_jpg(img, path, quality=88):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bg = Image.new("RGB", img.size, (0, 0, 0))
    bg.paste(img, (0, 0), img if img.mode == "RGBA" else None)
    bg.save(path, quality=quality)
