"""Authored game texts: the master data and the terms, copied byte for byte from assets/text into the
tree under "text/"."""
import os
import shutil

NAMES = ["chara.txt", "item.txt", "yaku.txt", "seat.txt", "login.txt", "term.txt"]


def bake_text(out, src):
    os.makedirs(f"{out}/text", exist_ok=True)
    name = os.path.basename(src)
    shutil.copyfile(src, f"{out}/text/{name}")
    return [f"text/{name}"]


def jobs(ctx):
    top = os.path.join(ctx["root"], "assets", "text")
    return [(f"text-{n}", bake_text, (os.path.join(top, n),), [os.path.join(top, n)]) for n in NAMES]
