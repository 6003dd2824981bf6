"""A still of one frame of an effect movie, drawn the way the engine's player reads the format, for
reviewing the baked movies without the game: bake.py --preview TREE/ensyutsu/x/x.lwf LABEL FRAME OUT."""
import os

from PIL import Image

from . import style as st


def parse(path):
    labels, cur, layer = {}, None, None
    size = (1920, 1080)
    for line in open(path, encoding="utf-8").read().split("\n"):
        w = line.split()
        if not w or w[0].startswith("#"):
            continue
        if w[0] == "size":
            size = (float(w[1]), float(w[2]))
        elif w[0] == "label":
            cur = labels.setdefault(w[1], {"frames": int(w[2]), "layers": []})
        elif w[0] == "layer":
            layer = {"kind": w[1], "arg": w[2:], "keys": []}
            cur["layers"].append(layer)
        elif w[0] == "key":
            layer["keys"].append([float(v) for v in w[1:7]])
    return size, labels


def values(keys, frame):
    if frame < keys[0][0]:
        return None
    for a, b in zip(keys, keys[1:]):
        if a[0] <= frame <= b[0]:
            t = 0 if b[0] == a[0] else (frame - a[0]) / (b[0] - a[0])
            return [a[i] + (b[i] - a[i]) * t for i in range(6)]
    return keys[-1]


def frame_picture(path, label, frame, background=(30, 60, 40)):
    size, labels = parse(path)
    W, H = int(size[0]), int(size[1])
    canvas = Image.new("RGBA", (W, H), background + (255,))
    folder = os.path.dirname(path)
    tree = os.path.normpath(os.path.join(folder, "..", ".."))
    for layer in labels[label]["layers"]:
        v = values(layer["keys"], frame)
        if v is None:
            continue
        _, x, y, scale, rot, op = v
        if layer["kind"] == "image":
            name = layer["arg"][0]
            p = os.path.join(folder, name) if "/" not in name else os.path.join(tree, name)
            pic = Image.open(p).convert("RGBA")
        else:
            size_, r, g, b = (float(layer["arg"][0]), *map(int, layer["arg"][1:4]))
            s = " ".join(layer["arg"][4:])
            tw, th = st.text_size(s, size_)
            pic = st.new(tw + 10, th + 10)
            st.text(pic, (pic.width // 2, pic.height // 2), s, size_, fill=(r, g, b))
        if scale <= 0.01:
            continue
        pic = pic.resize((max(1, int(pic.width * scale)), max(1, int(pic.height * scale))), Image.LANCZOS)
        if rot:
            pic = pic.rotate(-rot, resample=Image.BICUBIC, expand=True)
        a = pic.split()[3].point(lambda px: int(px * op / 255))
        pic.putalpha(a)
        canvas.alpha_composite(pic, (int(x - pic.width / 2), int(H - y - pic.height / 2)))
    return canvas


def write(path, label, frame, out):
    frame_picture(path, label, int(frame)).convert("RGB").save(out)
