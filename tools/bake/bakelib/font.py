"""The bitmap font "image/00_font.fnt" (BMFont text format) and its page pictures.

The glyph set is collected at every bake from the game's string literals (src/**/*.h, *.cpp), the
master-data and other text files (assets/text, server/content), the add-on pack's names and texts, plus ASCII, digits, full-width digits
and letters, kana and common punctuation, so a new text never shows a missing glyph. Glyphs are white
with a dark rim: labels tint them, and the rim keeps them readable on any background.
"""
import os
import re

from PIL import Image, ImageDraw

from . import style as st

SIZE = 48          # pixel size of the face
STROKE = 3         # dark rim around every glyph
PAGE = 2048        # page pictures are PAGE x PAGE
PAD = 2            # empty pixels around every glyph on the page

BASE_SET = (
    "".join(chr(c) for c in range(0x20, 0x7F))
    + "".join(chr(c) for c in range(0xFF01, 0xFF5F))      # full-width ASCII: digits, letters, punctuation
    + "".join(chr(c) for c in range(0x3041, 0x3097))      # hiragana
    + "".join(chr(c) for c in range(0x30A1, 0x30FB))      # katakana
    + "ー・、。「」『』【】〈〉《》〜～…‥々〆〇　"
    + "○●◎□■◇◆△▲▽▼☆★♪♥※→←↑↓×÷±￥％＆＠＃"
    + "①②③④⑤⑥⑦⑧⑨⑩"
)

# C and C++ string literals (optionally prefixed), and raw strings.
LITERAL = re.compile(r'(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"', re.S)


def literals(text):
    for m in LITERAL.finditer(text):
        yield m.group(2) if m.group(2) is not None else m.group(3)


def source_files(root):
    for top, exts in ((os.path.join(root, "src"), (".h", ".cpp")),
                      (os.path.join(root, "assets", "text"), (".txt",)),
                      (os.path.join(root, "server", "content"), (".txt", ".json"))):
        for d, _dirs, files in os.walk(top):
            for name in sorted(files):
                if name.endswith(exts):
                    yield os.path.join(d, name)


def collect_glyphs(root):
    chars = set(BASE_SET)
    for path in source_files(root):
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        pieces = literals(text) if path.endswith((".h", ".cpp")) else [text]
        for piece in pieces:
            chars.update(c for c in piece if c >= " " and c != "\ufffd")
    return "".join(sorted(chars))


def bake_font(out, glyphs):
    f = st.font(SIZE)
    ascent, descent = f.getmetrics()
    line_h = ascent + descent + 2 * STROKE
    base = ascent + STROKE
    pages = [Image.new("RGBA", (PAGE, PAGE), (0, 0, 0, 0))]
    x, y, row_h = PAD, PAD, 0
    chars = []
    for ch in glyphs:
        adv = int(round(f.getlength(ch)))
        if ch.isspace():
            chars.append((ord(ch), 0, 0, 0, 0, 0, 0, adv, 0))
            continue
        x0, y0, x1, y1 = f.getbbox(ch, anchor="la", stroke_width=STROKE)
        w, h = x1 - x0, y1 - y0
        if w <= 0 or h <= 0:
            chars.append((ord(ch), 0, 0, 0, 0, 0, 0, adv, 0))
            continue
        if x + w + PAD > PAGE:
            x, y, row_h = PAD, y + row_h + PAD, 0
        if y + h + PAD > PAGE:
            pages.append(Image.new("RGBA", (PAGE, PAGE), (0, 0, 0, 0)))
            x, y, row_h = PAD, PAD, 0
        glyph = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        ImageDraw.Draw(glyph).text((-x0, -y0), ch, font=f, anchor="la", fill=(255, 255, 255, 255),
                                   stroke_width=STROKE, stroke_fill=(16, 16, 32, 255))
        pages[-1].alpha_composite(glyph, (x, y))
        chars.append((ord(ch), x, y, w, h, x0, y0 + STROKE, adv, len(pages) - 1))
        x += w + PAD
        row_h = max(row_h, h)
    files = []
    os.makedirs(f"{out}/image", exist_ok=True)
    for i, page in enumerate(pages):
        name = f"00_font_{i}.png"
        page.save(f"{out}/image/{name}")
        files.append(name)
    lines = [
        f'info face="IPAGothic" size={SIZE} bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        f'padding=0,0,0,0 spacing={PAD},{PAD} outline={STROKE}',
        f"common lineHeight={line_h} base={base} scaleW={PAGE} scaleH={PAGE} pages={len(pages)} packed=0",
    ]
    lines += [f'page id={i} file="{name}"' for i, name in enumerate(files)]
    lines.append(f"chars count={len(chars)}")
    for cid, cx, cy, w, h, xo, yo, adv, page in chars:
        lines.append(f"char id={cid} x={cx} y={cy} width={w} height={h} xoffset={xo} yoffset={yo} "
                     f"xadvance={adv} page={page} chnl=15")
    with open(f"{out}/image/00_font.fnt", "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")
    return ["image/00_font.fnt"] + [f"image/{n}" for n in files]


def jobs(ctx):
    from . import characters
    extra = "".join(c["name"] for c in characters.CHARAS.values())
    extra += "".join(a["info"] for a in characters.ADDONS.values())
    glyphs = "".join(sorted(set(collect_glyphs(ctx["root"])) | {c for c in extra if c >= " "}))
    return [("font", bake_font, (glyphs,), None)]
