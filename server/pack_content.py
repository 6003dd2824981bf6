#!/usr/bin/env python3
"""Assembles the game server's content folder: the authored pages and texts of server/content, plus the
add-on character archive "kestor/dl/add_chara.zip" packed from the baked pack (the tree's addon/add_chara/)
and its list "kestor/dl/add_chara.txt" from the pack's characters.json. The archive is the same bytes for
the same pack: fixed dates, entries in name order, the folder entries "add_chara/" and "add_chara/voice/"."""
import argparse
import json
import os
import shutil
import zipfile


def pack(addon_dir, out_zip):
    names = []
    for folder, dirs, files in os.walk(os.path.join(addon_dir, "add_chara")):
        dirs.sort()
        rel = os.path.relpath(folder, addon_dir).replace(os.sep, "/")
        names.append(rel + "/")
        names += [rel + "/" + f for f in sorted(files)]
    tmp = out_zip + ".tmp"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as z:
        for name in names:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            if name.endswith("/"):
                info.external_attr = (0o40755 << 16) | 0x10
                z.writestr(info, b"")
            else:
                info.external_attr = 0o100644 << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(os.path.join(addon_dir, name), "rb") as f:
                    z.writestr(info, f.read())
    os.replace(tmp, out_zip)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--content", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    if os.path.isdir(args.out):
        shutil.rmtree(args.out)
    shutil.copytree(args.content, args.out)
    addon = os.path.join(args.assets, "addon")
    dl = os.path.join(args.out, "kestor", "dl")
    os.makedirs(dl, exist_ok=True)
    with open(os.path.join(addon, "characters.json"), encoding="utf-8") as f:
        listing = json.load(f)
    with open(os.path.join(dl, "add_chara.txt"), "w", encoding="utf-8") as f:
        json.dump(listing, f, ensure_ascii=False, indent=1)
        f.write("\n")
    pack(addon, os.path.join(dl, "add_chara.zip"))


if __name__ == "__main__":
    main()
