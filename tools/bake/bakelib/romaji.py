"""Kana to romaji, for speaking the voice lines with a non-Japanese espeak-ng voice when the Japanese
one is not installed (the phonetic fallback)."""

_BASE = {
    "あ": "a", "い": "i", "う": "u", "え": "e", "お": "o",
    "か": "ka", "き": "ki", "く": "ku", "け": "ke", "こ": "ko", "が": "ga", "ぎ": "gi", "ぐ": "gu", "げ": "ge", "ご": "go",
    "さ": "sa", "し": "shi", "す": "su", "せ": "se", "そ": "so", "ざ": "za", "じ": "ji", "ず": "zu", "ぜ": "ze", "ぞ": "zo",
    "た": "ta", "ち": "chi", "つ": "tsu", "て": "te", "と": "to", "だ": "da", "ぢ": "ji", "づ": "zu", "で": "de", "ど": "do",
    "な": "na", "に": "ni", "ぬ": "nu", "ね": "ne", "の": "no",
    "は": "ha", "ひ": "hi", "ふ": "fu", "へ": "he", "ほ": "ho", "ば": "ba", "び": "bi", "ぶ": "bu", "べ": "be", "ぼ": "bo",
    "ぱ": "pa", "ぴ": "pi", "ぷ": "pu", "ぺ": "pe", "ぽ": "po",
    "ま": "ma", "み": "mi", "む": "mu", "め": "me", "も": "mo", "や": "ya", "ゆ": "yu", "よ": "yo",
    "ら": "ra", "り": "ri", "る": "ru", "れ": "re", "ろ": "ro", "わ": "wa", "を": "o", "ん": "n",
    "ぁ": "a", "ぃ": "i", "ぅ": "u", "ぇ": "e", "ぉ": "o",
}
_SMALL_Y = {"ゃ": "ya", "ゅ": "yu", "ょ": "yo"}
_PUNCT = {"、": ", ", "。": ". ", "！": "! ", "？": "? ", "…": "... ", "・": " "}


def _hira(c):
    o = ord(c)
    return chr(o - 0x60) if 0x30A1 <= o <= 0x30F6 else c  # katakana -> hiragana


def to_romaji(text):
    out = []
    chars = [_hira(c) for c in text]
    i = 0
    while i < len(chars):
        c = chars[i]
        nxt = chars[i + 1] if i + 1 < len(chars) else ""
        if c == "っ" and nxt in _BASE:
            out.append(_BASE[nxt][0])
        elif c == "ー" and out:
            out.append(out[-1][-1])
        elif c in _BASE and nxt in _SMALL_Y:
            r, y = _BASE[c], _SMALL_Y[nxt]
            out.append(r[:-1] + y[1:] if r in ("shi", "chi", "ji") else r[:-1] + y)  # sha, kya
            i += 1
        elif c in _BASE and nxt in ("ぇ", "ぃ"):
            out.append(_BASE[c][:-1] + _BASE[nxt])
            i += 1
        elif c in _BASE:
            out.append(_BASE[c])
        elif c in _PUNCT:
            out.append(_PUNCT[c])
        elif c.isascii():
            out.append(c)
        i += 1
    return "".join(out)
