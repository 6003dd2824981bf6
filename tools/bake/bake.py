#!/usr/bin/python3
"""The asset baker: writes the whole asset tree the game loads.

    bake.py --out DIR [--root REPO] [--jobs N] [--contact-sheet FILE] [--force]
    bake.py --preview TREE/ensyutsu/NAME/NAME.lwf LABEL FRAME OUT.png

Every output group is one job. A job is skipped when its stamp (a hash of the baker code that draws it,
its parameters and its input files) matches the one stored beside the tree in DIR.stamps/ and its
files still exist, so a rebuild after a source change redoes only what changed (usually the font).
Jobs run in parallel. The tree's root gets "manifest.txt": every file written, one relative path a line.
"""
import argparse
import hashlib
import json
import multiprocessing
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from bakelib import audio, font, movies, scenes, sheets, texts, tiles, ui  # noqa: E402

# Modules every picture job depends on besides its own.
COMMON = ["style.py", "tiles.py", "characters.py"]
MODULES = [tiles, ui, scenes, sheets, movies, font, texts, audio]


def source_hash(module):
    h = hashlib.sha256()
    names = [os.path.basename(module.__file__)] + COMMON + getattr(module, "DEPENDS", [])
    for name in sorted(set(names)):
        with open(os.path.join(HERE, "bakelib", name), "rb") as f:
            h.update(name.encode() + b"\0" + f.read())
    return h.hexdigest()


def collect_jobs(root):
    """All jobs: (module, name, function, args, input files)."""
    ctx = dict(root=root)
    out = []
    for m in MODULES:
        for job in m.jobs(ctx):
            name, fn, args, inputs = job
            out.append((m, name, fn, args, inputs or []))
    return out


def job_stamp(module_hash, name, args, inputs):
    h = hashlib.sha256()
    h.update(module_hash.encode())
    h.update(name.encode())
    h.update(json.dumps(args, ensure_ascii=False, sort_keys=True, default=str).encode())
    for path in inputs:
        h.update(path.encode())
        try:
            with open(path, "rb") as f:
                h.update(f.read())
        except OSError:
            h.update(b"<missing>")
    return h.hexdigest()


def run_job(task):
    name, fn, args, out = task
    t0 = time.time()
    written = fn(out, *args)
    return name, written, time.time() - t0


def stamp_path(stamps, name):
    return os.path.join(stamps, name + ".json")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=False, help="the asset tree to write")
    ap.add_argument("--root", default=os.path.normpath(os.path.join(HERE, "..", "..")), help="repository root")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--force", action="store_true", help="bake everything again")
    ap.add_argument("--contact-sheet", metavar="FILE", help="also write a review sheet of tiles and buttons")
    ap.add_argument("--preview", nargs=4, metavar=("MOVIE", "LABEL", "FRAME", "OUT"),
                    help="write a still of one frame of a baked movie")
    ap.add_argument("--quiet", action="store_true")
    a = ap.parse_args()
    if a.preview:
        from bakelib import preview
        preview.write(*a.preview)
        return 0
    if not a.out and not a.contact_sheet:
        ap.error("nothing to do: give --out and/or --contact-sheet")

    t_start = time.time()
    if a.out:
        out = os.path.abspath(a.out)
        stamps = out.rstrip("/") + ".stamps"
        os.makedirs(out, exist_ok=True)
        os.makedirs(stamps, exist_ok=True)
        jobs = collect_jobs(os.path.abspath(a.root))
        hashes = {}
        manifest = []
        todo = []
        for m, name, fn, args, inputs in jobs:
            if m not in hashes:
                hashes[m] = source_hash(m)
            stamp = job_stamp(hashes[m], name, args, inputs)
            old = None
            try:
                with open(stamp_path(stamps, name)) as f:
                    old = json.load(f)
            except (OSError, ValueError):
                pass
            if (not a.force and old and old.get("stamp") == stamp
                    and all(os.path.exists(os.path.join(out, p)) for p in old.get("files", []))):
                manifest += old["files"]
            else:
                todo.append(((name, fn, args, out), stamp))
        # Longest jobs first keeps the pool busy to the end.
        todo.sort(key=lambda t: 0 if t[0][0].startswith(("bgm", "font", "sheet-coll", "sheet-addon")) else 1)
        stamp_of = {t[0][0]: t[1] for t in todo}
        failed = []
        if todo:
            with multiprocessing.Pool(max(1, a.jobs)) as pool:
                for name, written, dt in pool.imap_unordered(run_job, [t[0] for t in todo]):
                    manifest += written
                    with open(stamp_path(stamps, name), "w") as f:
                        json.dump({"stamp": stamp_of[name], "files": written}, f)
                    if not a.quiet:
                        print(f"  baked {name} ({len(written)} files, {dt:.1f}s)")
        missing = [p for p in manifest if not os.path.exists(os.path.join(out, p))]
        if missing:
            failed += missing
        manifest = sorted(set(manifest))
        with open(os.path.join(out, "manifest.txt"), "w", encoding="utf-8") as f:
            f.write("".join(p + "\n" for p in manifest))
        print(f"bake: {len(todo)} of {len(jobs)} jobs baked, {len(manifest)} files in {out} "
              f"({time.time() - t_start:.1f}s)")
        if failed:
            print("bake: files not written: " + ", ".join(failed), file=sys.stderr)
            return 1
    if a.contact_sheet:
        from bakelib import contact
        contact.write(a.contact_sheet)
        print(f"bake: contact sheet written to {a.contact_sheet}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
