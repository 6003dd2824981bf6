#!/usr/bin/env python3
"""Writes fixed files of varied hands for riichi-duel-hand --batch and the rules benchmarks.

  bench/make_hands.py complete N SEED   complete 14-tile hands, judged as wins (one case a line)
  bench/make_hands.py ready N SEED      13-tile hands, most of them ready: their waits are listed
  bench/make_hands.py near N SEED       14-tile hands one tile off, ready after a discard or not

The same N and SEED always give the same lines (Python's own Mersenne Twister), so the files in
bench/data can be written again byte for byte:
  bench/make_hands.py complete 10000 1 > bench/data/complete_hands.txt
  bench/make_hands.py ready 10000 2 > bench/data/ready_hands.txt
  bench/make_hands.py near 10000 3 > bench/data/near_hands.txt
"""
import random
import sys

SUITS = "mps"


def tile_text(k, red=False):
    """Kind index 0..33 in the hand notation (red: the five as 0)."""
    if k >= 27:
        return str(k - 26), "z"
    return ("0" if red else str(k % 9 + 1)), SUITS[k // 9]


def hand_text(kinds, reds):
    """Kinds in the order given, runs of one suit letter merged (the last tile stays last)."""
    out, digits, letter = [], "", None
    for k, red in zip(kinds, reds):
        d, s = tile_text(k, red)
        if s != letter and letter is not None:
            out.append(digits + letter)
            digits = ""
        digits += d
        letter = s
    out.append(digits + letter)
    return "".join(out)


class Pool:
    """The 136 tiles by kind; red fives are drawn as one of the copies of each five."""

    def __init__(self, rng):
        self.rng = rng
        self.left = [4] * 34
        self.red_left = {4: 1, 13: 2, 22: 1}

    def take(self, k, n=1):
        if self.left[k] < n:
            return None
        self.left[k] -= n
        reds = []
        for _ in range(n):
            red = False
            if k in self.red_left and self.red_left[k] > 0 and self.rng.random() < 0.3:
                self.red_left[k] -= 1
                red = True
            reds.append(red)
        return reds


def pick_group(rng, weights):
    """A set kind to try: 'seq', 'tri' (weights for sequences against triplets)."""
    return "seq" if rng.random() < weights else "tri"


def random_set(rng, pool, style):
    """One set (kinds, reds) taken from the pool, or None when the tiles ran out."""
    for _ in range(50):
        if pick_group(rng, style["seq"]) == "seq":
            suit = style["suit"] if style["suit"] is not None and rng.random() < style["one_suit"] else rng.randrange(3)
            lo = suit * 9 + rng.randrange(7)
            if all(pool.left[lo + j] > 0 for j in range(3)):
                reds = []
                for j in range(3):
                    reds += pool.take(lo + j)
                return [lo, lo + 1, lo + 2], reds, "seq"
        else:
            if rng.random() < style["honour"]:
                k = 27 + rng.randrange(7)
            else:
                suit = style["suit"] if style["suit"] is not None and rng.random() < style["one_suit"] else rng.randrange(3)
                k = suit * 9 + rng.randrange(9)
            if pool.left[k] >= 3:
                return [k] * 3, pool.take(k, 3), "tri"
    return None


def random_style(rng):
    return {
        "seq": rng.choice([0.9, 0.75, 0.6, 0.4, 0.15]),
        "honour": rng.choice([0.1, 0.3, 0.6]),
        "suit": rng.randrange(3) if rng.random() < 0.25 else None,
        "one_suit": rng.choice([0.7, 0.95, 1.0]),
    }


def meld_word(kinds, reds, kind):
    if kind == "seq":
        name = "chi"
    elif kind == "tri":
        name = "pon"
    else:
        name = kind
    return "--meld " + name + ":" + hand_text(kinds, reds)


def complete_hand(rng):
    """A complete hand: (concealed kinds, reds, meld words); the last concealed tile is the winning one."""
    pool = Pool(rng)
    style = random_style(rng)
    if rng.random() < 0.04:  # seven pairs
        kinds = rng.sample(range(34), 7) if style["suit"] is None else rng.sample(
            list(range(style["suit"] * 9, style["suit"] * 9 + 9)) + list(range(27, 34)), 7)
        tiles, reds = [], []
        for k in kinds:
            reds += pool.take(k, 2)
            tiles += [k, k]
        return tiles, reds, [], pool
    if rng.random() < 0.005:  # thirteen orphans
        orphans = [0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33]
        tiles = orphans + [rng.choice(orphans)]
        for k in tiles:
            pool.left[k] -= 1
        return tiles, [False] * 14, [], pool
    melds = []
    n_open = rng.choice([0, 0, 0, 0, 1, 1, 2, 3, 4]) if rng.random() < 0.5 else 0
    groups = []
    for i in range(4):
        g = random_set(rng, pool, style)
        if g is None:
            return None
        groups.append(g)
    # The pair.
    for _ in range(50):
        k = 27 + rng.randrange(7) if rng.random() < style["honour"] * 0.6 else (
            style["suit"] * 9 + rng.randrange(9) if style["suit"] is not None else rng.randrange(27))
        if pool.left[k] >= 2:
            pair = ([k, k], pool.take(k, 2))
            break
    else:
        return None
    concealed = []
    for i, (kinds, reds, kind) in enumerate(groups):
        if i < n_open:
            if kind == "tri" and rng.random() < 0.2 and pool.left[kinds[0]] >= 1:
                reds = reds + pool.take(kinds[0])
                kind = "ankan" if rng.random() < 0.4 else "minkan"
                kinds = kinds + [kinds[0]]
            melds.append(meld_word(kinds, reds, kind))
        else:
            concealed.append((kinds, reds))
    concealed.append(pair)
    tiles, reds = [], []
    for k, r in concealed:
        tiles += k
        reds += r
    # The winning tile: any of the concealed tiles, the rest in sorted order.
    w = rng.randrange(len(tiles))
    order = sorted(range(len(tiles)), key=lambda i: (tiles[i], reds[i]))
    order.remove(w)
    order.append(w)
    return [tiles[i] for i in order], [reds[i] for i in order], melds, pool


def change_tile(rng, tiles, reds, pool, i):
    """Replaces tile i by another kind still in the pool; False when none was found."""
    for _ in range(20):
        k = rng.randrange(34)
        if k != tiles[i] and pool.left[k] > 0:
            pool.left[k] -= 1
            pool.left[tiles[i]] += 1
            tiles[i], reds[i] = k, False
            return True
    return False


def indicators(rng, pool, n):
    """n indicator tiles drawn from what the pool still holds."""
    out = []
    while len(out) < n:
        k = rng.randrange(34)
        if pool.left[k] > 0:
            pool.left[k] -= 1
            out.append(k)
    return hand_text(out, [False] * n)


def situation(rng, melds, closed, pool):
    words = []
    if rng.random() < 0.5:
        words.append("--ron")
    if rng.random() < 0.45:
        words += ["--seat", "1"]
    if closed and rng.random() < 0.35:
        words += ["--riichi", str(rng.choice([1, 2, 3, 5, 8]))]
        if rng.random() < 0.2:
            words.append("--ippatsu")
    if rng.random() < 0.04:
        words.append("--last")
    if rng.random() < 0.03 and any("kan:" in m for m in melds):
        words.append("--rinshan")
    if rng.random() < 0.02:
        words += ["--jyun", "0"]
    kongs = sum(1 for m in melds if "kan:" in m)
    if rng.random() < 0.6:
        n = 1 + (rng.randrange(kongs + 1) if kongs else 0)
        words += ["--dora", indicators(rng, pool, n)]
        if "--riichi" in words and rng.random() < 0.6:
            words += ["--ura", indicators(rng, pool, n)]
    return words


def complete_line(rng):
    while True:
        h = complete_hand(rng)
        if h is not None:
            tiles, reds, melds, pool = h
            closed = all(m.startswith("--meld ankan") for m in melds)
            return " ".join([hand_text(tiles, reds)] + melds + situation(rng, melds, closed, pool))


def ready_line(rng):
    """13 tiles: a complete hand with one concealed tile taken away (now and then a random one)."""
    while True:
        h = complete_hand(rng)
        if h is None:
            continue
        tiles, reds, melds, pool = h
        if rng.random() < 0.15:  # one more tile changed: mostly not ready
            change_tile(rng, tiles, reds, pool, rng.randrange(len(tiles)))
        i = rng.randrange(len(tiles))
        del tiles[i], reds[i]
        order = sorted(range(len(tiles)), key=lambda j: (tiles[j], reds[j]))
        tiles = [tiles[j] for j in order]
        reds = [reds[j] for j in order]
        words = [hand_text(tiles, reds)] + melds
        if rng.random() < 0.4:
            words += ["--seat", "1"]
        return " ".join(words)


def near_line(rng):
    """14 tiles that are not complete: a complete hand with one tile changed."""
    while True:
        h = complete_hand(rng)
        if h is None:
            continue
        tiles, reds, melds, pool = h
        for _ in range(1 + (rng.random() < 0.3)):
            change_tile(rng, tiles, reds, pool, rng.randrange(len(tiles)))
        last = tiles[-1], reds[-1]
        rest = sorted(zip(tiles[:-1], reds[:-1]))
        tiles = [t for t, _ in rest] + [last[0]]
        reds = [r for _, r in rest] + [last[1]]
        closed = all(m.startswith("--meld ankan") for m in melds)
        return " ".join([hand_text(tiles, reds)] + melds + situation(rng, melds, closed, pool))


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("complete", "ready", "near"):
        sys.exit(__doc__)
    kind, n, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    make = {"complete": complete_line, "ready": ready_line, "near": near_line}[kind]
    out = sys.stdout
    for _ in range(n):
        out.write(make(rng) + "\n")


if __name__ == "__main__":
    main()
