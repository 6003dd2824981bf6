"""The opponents' looks and voices: built-in characters 1-4 and the add-on pack's characters 5 and 6.

Names and profiles live in assets/text/chara.txt; the add-on pack's names in ADDONS below (the content
server's list repeats them). Each character has its own colours, hair, and voice (espeak-ng variant,
pitch and speed), so that both the portrait and the voice tell them apart.
"""
import math

import numpy as np

from PIL import Image, ImageDraw, ImageFilter

from . import style as st

CHARAS = {
    1: dict(name="龍造寺 鉄斎", hair=(236, 236, 240), hair_style="bald", skin=(240, 204, 170),
            clothes=(60, 40, 100), bg=((130, 90, 200), (40, 20, 80)), eyes=(40, 30, 30), mark="龍",
            beard=True, voice=dict(variant="ja+m3", pitch=22, speed=135, shift=-250)),
    2: dict(name="白石 ユキ", hair=(40, 50, 90), hair_style="long", skin=(252, 224, 206),
            clothes=(230, 240, 255), bg=((150, 200, 250), (40, 80, 160)), eyes=(50, 80, 160), mark="雪",
            voice=dict(variant="ja+f2", pitch=62, speed=150, shift=250)),
    3: dict(name="七瀬 ミオ", hair=(250, 150, 70), hair_style="twin", skin=(255, 226, 204),
            clothes=(250, 110, 150), bg=((255, 190, 120), (220, 70, 90)), eyes=(120, 60, 30), mark="七",
            voice=dict(variant="ja+f4", pitch=88, speed=190, shift=450)),
    4: dict(name="翠川 リョク", hair=(30, 110, 70), hair_style="spiky", skin=(245, 210, 180),
            clothes=(30, 50, 60), bg=((120, 220, 150), (20, 90, 60)), eyes=(20, 90, 50), mark="翠",
            voice=dict(variant="ja+m1", pitch=48, speed=165, shift=0)),
    5: dict(name="紅葉 カエデ", hair=(160, 30, 40), hair_style="bob", skin=(250, 220, 200),
            clothes=(250, 200, 80), bg=((250, 150, 90), (140, 30, 30)), eyes=(120, 20, 20), mark="紅",
            voice=dict(variant="ja+f3", pitch=70, speed=160, shift=150)),
    6: dict(name="黒鉄 ジン", hair=(30, 30, 36), hair_style="spiky", skin=(230, 190, 160),
            clothes=(120, 20, 30), bg=((110, 110, 130), (20, 20, 30)), eyes=(160, 20, 20), mark="鉄",
            voice=dict(variant="ja+m2", pitch=30, speed=145, shift=-150)),
}

# The add-on pack: character number -> what the content server's list will say about it.
ADDONS = {
    5: dict(id="kaede", info="秋の山から来た\n勝負好きの女流雀士。\n得意は混一色。", price=3000, price2=3000,
            uchisuji="3*4*5*40*20*", illustrated=1),
    6: dict(id="jin", info="裏の雀荘を渡り歩く\n寡黙な勝負師。\n国士無双を狙う。", price=5000, price2=5000,
            uchisuji="5*6*6*60*60*", illustrated=2),
}

# Voice lines 1..12 of every character (kana, so that the Japanese voice reads them):
# 1 pon, 2 chi, 3 kan, 4 riichi, 5 ron, 6 tsumo, 7 and 8 chatter, 9 greeting at the deal,
# 10 gloating after beating the player, 11 conceding to the player, 12 the collection sample.
LINES = {
    1: ["ぽん", "ちー", "かん", "りーちじゃ", "ろん。まだまだじゃのう", "つもじゃ。ほっほっほ",
        "ふむ、わるくない", "やくまんのかおりがするのう", "よろしくたのむぞ、わかいの", "しゅぎょうがたりんのう",
        "みごとじゃ。まいった", "わしはりゅうぞうじてっさい。やくまんこそまーじゃんのはなじゃ"],
    2: ["ぽん", "ちー", "かん", "りーち、です", "ろん。ごめんなさいね", "つも、です",
        "しずかにいきましょう", "たんやお、すきなんです", "よろしくおねがいします", "わたしのかちですね",
        "つよいですね。まけました", "しらいしゆきです。ゆっくりたのしみましょう"],
    3: ["ぽんっ", "ちーっ", "かんっ", "りーち、いっくよー", "ろん！やったー", "つもっ！えへへ",
        "ななつ、ななつ、ちーといつ", "うーん、まよっちゃう", "ななせみお、さんじょう！", "いぇーい、みおのかち",
        "えー、まけちゃった", "ななせみおだよ！ちーといつならまかせてね"],
    4: ["ぽん", "ちー", "かん", "りーち", "ろん", "つも",
        "みどりのかぜがふいている", "そめてやる", "いくぞ", "みどりはうそをつかない",
        "やるな。つぎはまけない", "みどりかわりょく。りゅーいーそーがおれのゆめだ"],
    5: ["ぽん！", "ちー！", "かん！", "りーちよ！", "ろん！もらったわ", "つも！きまりね",
        "もみじのように、あかくそめるわ", "しょうぶはこれからよ", "もみじかえで、まいります", "わたしのかちね",
        "やるじゃない", "もみじかえでよ。ほんいつでしょうぶ"],
    6: ["ぽん", "ちー", "かん", "りーち", "ろん", "つも",
        "……", "いいながれだ", "くろがねじん。はじめよう", "あまいな",
        "……まけをみとめよう", "くろがねじん。こくしむそうをねらうおとこだ"],
}

# The player's declarations (speaker 99), and the splash and title voices.
SPEAKER = dict(variant="ja+m4", pitch=55, speed=150, shift=0)
SPEAKER_LINES = ["りーち", "つも", "ろん", "ちー", "ぽん", "かん"]
SPLASH_LINE = ("りーちでゅえる", dict(variant="ja+f2", pitch=60, speed=140, shift=200))
TITLE_LINE = ("じぜんよやくとくてん、ぷれぜんとだよ", dict(variant="ja+f4", pitch=80, speed=170, shift=350))


def _ellipse(d, cx, cy, rx, ry, fill):
    d.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=fill)


def portrait(c, size, grey=False, background=True):
    """A bust of character c on its coloured disc, size x size."""
    look = CHARAS[c]
    k = 3
    S = size * k
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    if background:
        bg = st.vgradient(S, S, look["bg"][0], look["bg"][1])
        mask = Image.new("L", (S, S), 0)
        ImageDraw.Draw(mask).ellipse((0, 0, S - 1, S - 1), fill=255)
        img.paste(bg, (0, 0), mask)
        st.text(img, (S * 0.8, S * 0.22), look["mark"], S * 0.2, fill=(255, 255, 255, 90))
    u = S / 100.0
    hair, skin, clothes = look["hair"] + (255,), look["skin"] + (255,), look["clothes"] + (255,)
    style = look["hair_style"]
    # Hair behind the head.
    if style == "long":
        d.rounded_rectangle((28 * u, 30 * u, 72 * u, 92 * u), radius=18 * u, fill=hair)
    if style == "twin":
        _ellipse(d, 22 * u, 52 * u, 11 * u, 20 * u, hair)
        _ellipse(d, 78 * u, 52 * u, 11 * u, 20 * u, hair)
    if style == "bob":
        d.rounded_rectangle((28 * u, 28 * u, 72 * u, 70 * u), radius=16 * u, fill=hair)
    # Shoulders and neck.
    d.rounded_rectangle((18 * u, 76 * u, 82 * u, 120 * u), radius=22 * u, fill=clothes)
    d.polygon([(42 * u, 76 * u), (50 * u, 90 * u), (58 * u, 76 * u)], fill=skin)
    d.rectangle((44 * u, 62 * u, 56 * u, 78 * u), fill=skin)
    # Head.
    _ellipse(d, 50 * u, 48 * u, 19 * u, 22 * u, skin)
    # Hair on top.
    if style == "bald":
        _ellipse(d, 31 * u, 48 * u, 4 * u, 8 * u, hair)
        _ellipse(d, 69 * u, 48 * u, 4 * u, 8 * u, hair)
    elif style == "spiky":
        pts = [(30 * u, 46 * u)]
        for i in range(7):
            pts += [(30 * u + i * 6.7 * u, 26 * u - (i % 2) * 3 * u), (33 * u + i * 6.7 * u, 18 * u + (i % 3) * 2 * u)]
        pts += [(70 * u, 26 * u), (70 * u, 46 * u), (64 * u, 34 * u), (36 * u, 34 * u)]
        d.polygon(pts, fill=hair)
    else:
        d.chord((30 * u, 24 * u, 70 * u, 62 * u), 180, 360, fill=hair)
        d.polygon([(31 * u, 43 * u), (44 * u, 30 * u), (40 * u, 45 * u)], fill=hair)
        d.polygon([(69 * u, 43 * u), (56 * u, 30 * u), (60 * u, 45 * u)], fill=hair)
        if style == "twin":
            _ellipse(d, 32 * u, 30 * u, 4 * u, 4 * u, (250, 80, 120, 255))
    # Eyes, brows, mouth.
    eye = look["eyes"] + (255,)
    for ex in (42, 58):
        _ellipse(d, ex * u, 50 * u, 3.6 * u, 4.4 * u, (255, 255, 255, 255))
        _ellipse(d, ex * u, 50.6 * u, 2.6 * u, 3.4 * u, eye)
        _ellipse(d, (ex + 0.9) * u, 49.4 * u, 0.9 * u, 0.9 * u, (255, 255, 255, 255))
        d.line(((ex - 4) * u, 43.5 * u, (ex + 4) * u, 43 * u), fill=(60, 40, 30, 255), width=int(1.4 * u))
    d.arc((45 * u, 54 * u, 55 * u, 62 * u), 20, 160, fill=(170, 60, 60, 255), width=int(1.4 * u))
    if look.get("beard"):
        d.polygon([(38 * u, 58 * u), (50 * u, 82 * u), (62 * u, 58 * u), (50 * u, 64 * u)], fill=hair)
    if background:
        # Keep the shoulders inside the disc.
        img.putalpha(Image.fromarray(np.minimum(np.array(img.split()[3]), np.array(mask))))
    img = img.resize((size, size), Image.LANCZOS)
    if grey:
        g = img.convert("LA").convert("RGBA")
        r, gg, b, a = g.split()
        img = Image.merge("RGBA", (r.point(lambda v: v // 2 + 40), gg.point(lambda v: v // 2 + 40),
                                   b.point(lambda v: v // 2 + 48), a))
    return img


def generic_portrait(i, size):
    """The stand-in opponent of a match without a chosen character: a hooded silhouette."""
    colors = [((120, 140, 200), (30, 40, 90)), ((200, 140, 120), (90, 40, 30)), ((140, 200, 140), (30, 90, 40)),
              ((200, 190, 120), (90, 80, 20)), ((180, 130, 200), (60, 30, 90))][(i - 1) % 5]
    k = 3
    S = size * k
    img = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    bg = st.vgradient(S, S, colors[0], colors[1])
    mask = Image.new("L", (S, S), 0)
    ImageDraw.Draw(mask).ellipse((0, 0, S - 1, S - 1), fill=255)
    img.paste(bg, (0, 0), mask)
    d = ImageDraw.Draw(img)
    u = S / 100.0
    d.rounded_rectangle((18 * u, 74 * u, 82 * u, 120 * u), radius=22 * u, fill=(20, 20, 30, 255))
    _ellipse(d, 50 * u, 46 * u, 20 * u, 24 * u, (20, 20, 30, 255))
    st.text(img, (S // 2, int(48 * u)), "？", int(26 * u), fill=(255, 255, 255, 220))
    st.text(img, (S // 2, int(90 * u)), "ＣＯＭ", int(11 * u), fill=(255, 255, 255, 200))
    return img.resize((size, size), Image.LANCZOS)
