#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<name>/: a few valid inputs and a few
broken ones each. Files named regression-* are inputs that once broke a parser; they are committed as
found and left alone here. Run it again after changing a seed; the outputs are committed."""
import io
import os
import sqlite3
import struct
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def notation():
    write("notation", "hand", "123m406p789s11z555z")
    write("notation", "kokushi", "19m19p19s1234567z")
    write("notation", "red_fives", "0m0p0s")
    write("notation", "honours", "1234567z")
    write("notation", "bad_honour", "8z")
    write("notation", "suit_alone", "m")
    write("notation", "no_suit", "123")
    write("notation", "bad_char", "12x3m")
    write("notation", "binary", b"\xff\x01\x7f9p")
    write("notation", "too_many", "1" * 20 + "m")
    write("notation", "empty", "")


def hand():
    write("hand", "wins", "345m345p345s66p777z --ron --riichi 3 --dora 6z\n"
          "789p11z22z2z --meld pon:333z --meld chi:456p --seat 1 --ron\n"
          "234m567p11s78s9s --meld minkan:5555m --rinshan --dora 1s4m --ura=9p\n"
          "234m567p11s78s9s --meld ankan:2222z --last --ippatsu --jyun=0\n")
    write("hand", "waits", "2345m111p999s777z\n19m19p19s1234567z\r\n1357m2468p1357s9s")
    write("hand", "errors", "xx\n\n123m456p789s11z55z --tsumo\n123m456p789s1z --meld chi:135m\n"
          "11111m234p567s99s\n123m456p789s11z555z --dora 1m2m\n123m456p789s11z55z --seat\n"
          "123m456p789s11z55z --seat 2\n--ron\n123m 456p\n")
    # A NUL byte once made the reader drop the next line; a line of exactly 4095 bytes was refused.
    write("hand", "nul_byte", b"123m\x00x\n19m19p19s1234567z\n")
    write("hand", "line_4095", "19m19p19s1234567z".rjust(4095) + "\n1m\n")
    write("hand", "long_line", "1m " * 1400 + "\n19m19p19s1234567z\n")
    write("hand", "many_words", " ".join(["--ron"] * 70) + "\n")


MOVIE = """lwf 1
# a comment
size 1920 1080
fps 30
label _root 48 loop
layer image marker.png
key 0 960 630 1 0 255
key 48 960 630 1 0 255
key 24 960 660 1 0 255
label yaku1 20
layer image ensyutsu/yaku/sheet.png 0 0 128 64
key 0 100 100 0.5 -45 0
layer text 48 255 200 0 立直  一発
key 5 960 540 1 0 128
future_statement 1 2 3
"""


def movie():
    write("movie", "valid", MOVIE)
    write("movie", "crlf", MOVIE.replace("\n", "\r\n"))
    write("movie", "minimal", "lwf 1\n")
    write("movie", "no_magic", "size 10 10\n")
    write("movie", "wrong_version", "lwf 2\n")
    write("movie", "key_before_layer", "lwf 1\nlabel a 10\nkey 0 0 0 1 0 255\n")
    write("movie", "layer_before_label", "lwf 1\nlayer image a.png\n")
    write("movie", "bad_numbers", "lwf 1\nlabel a 10\nlayer image a.png\nkey 0 nan 1e39 1 0 255\n")
    write("movie", "bad_label", "lwf 1\nlabel a -3 loop\n")
    write("movie", "empty", "")


FONT = """info face="IPAGothic" size=48 bold=0 charset="" unicode=1 padding=0,0,0,0 spacing=2,2
common lineHeight=55 base=46 scaleW=256 scaleH=256 pages=2 packed=0
page id=0 file="00_font_0.png"
page id=1 file="00_font_1.png"
chars count=3
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=24 page=0 chnl=15
char id=12354 x=2 y=2 width=30 height=45 xoffset=-3 yoffset=5 xadvance=48 page=1 chnl=15
char id=65 x=34 y=2 width=30 height=46 xoffset=-3 yoffset=3 xadvance=24 page=0 chnl=15
kernings count=1
kerning first=65 second=32 amount=-2
"""


def bmfont():
    write("bmfont", "valid", FONT)
    write("bmfont", "crlf", FONT.replace("\n", "\r\n"))
    write("bmfont", "utf8_mixed", "common lineHeight=1\npage id=0 file=\"あ.png\nchar id=1 page=0\n"
          .encode("utf-8") + b"\xe3\x81\n\xf0\x9f\x80\x84\xc0\xff\n")
    write("bmfont", "no_common", "page id=0 file=a.png\n")
    write("bmfont", "no_page", "common lineHeight=10\n")
    write("bmfont", "missing_page", "common lineHeight=10\npage id=0 file=a.png\nchar id=65 page=3\n")
    write("bmfont", "bad_number", "common lineHeight=ten\n")
    write("bmfont", "big_page_id", "common lineHeight=10\npage id=300 file=a.png\n")
    write("bmfont", "unterminated_quote", "info face=\"IPA\ncommon lineHeight=5 base=\"\npage id=0 file=\"x\n")


def master_data():
    root = os.path.join(HERE, "..", "assets", "text")
    for name in ("chara", "item", "yaku", "seat", "login"):
        with open(os.path.join(root, name + ".txt"), "rb") as f:
            write("master_data", name, b"".join(f.readlines()[:4]))
    write("master_data", "short_lines", "a\n,\n1,2\n\n,,,\n")
    write("master_data", "no_final_newline", "フリー卓,0,0\n一般卓,300,250")
    write("master_data", "numbers", " +12,-0,99999999999,-99999999999,\t7x,--1,2147483648,-2147483649\n")
    write("master_data", "crlf_markers", "名前,一行<><>二行<,10\r\n名前,<>,<>\r\n")
    write("master_data", "binary", b"\x00,\xff,\x80\n\x00\x00\n")


def zip_bytes(entries, method=zipfile.ZIP_DEFLATED):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", method) as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = method
            z.writestr(info, data)
    return buf.getvalue()


def with_claimed_size(data, size):
    """The archive with every entry's uncompressed size (local header and directory) set to size."""
    out = bytearray(data)
    for sig, offset in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
        at = out.find(sig)
        while at >= 0:
            struct.pack_into("<I", out, at + offset, size)
            at = out.find(sig, at + 4)
    return bytes(out)


def zips():
    pack = [("add_chara/", b""), ("add_chara/name_05.txt", "龍造寺".encode("utf-8") * 20),
            ("add_chara/voice/voice05_01.mp3", bytes(range(256)))]
    good = zip_bytes(pack)
    write("zip", "valid_deflated", good)
    write("zip", "valid_stored", zip_bytes(pack[1:], zipfile.ZIP_STORED))
    write("zip", "unsafe_names", zip_bytes([("../evil", b"x"), ("/etc/x", b"y"), ("C:\\x", b"z"),
                                            ("a/../../b", b"w"), ("..\\b", b"v")], zipfile.ZIP_STORED))
    write("zip", "truncated", good[: len(good) // 2])
    write("zip", "no_directory", good[: good.find(b"PK\x01\x02")])
    bad_crc = bytearray(zip_bytes(pack[1:2], zipfile.ZIP_STORED))
    bad_crc[bad_crc.find(pack[1][1]) + 5] ^= 0xFF  # a byte of the stored data: the CRC no longer matches
    write("zip", "bad_data", bytes(bad_crc))
    write("zip", "size_claim_small", with_claimed_size(zip_bytes(pack[1:2]), 5))
    write("zip", "size_claim_huge", with_claimed_size(zip_bytes(pack[1:2]), 0x7FFFFFFF))
    write("zip", "not_zip", "PK\x05\x06 and then nothing useful")
    write("zip", "empty", b"")


def login_reply():
    write("login_reply", "full", "1,3000,9\n2,ようこそ,二行目\n3,20261201,1,500,お知らせ,です\n4,1\n"
          "6,0,0,300,250,2000,1500\n11,1,2,3,17\n12,1,2,3,5,17\n")
    write("login_reply", "odd_lines", "6,1,2,3,4,5\n3,1,0\n1,,22\n11,0,-1,99999999999,21\n20\n21,1,2,3,4\n"
          "2,no end")
    write("login_reply", "crlf", "2,welcome\r\n11,1,2,3,4\r\n4,1\r\n")
    write("login_reply", "binary", b"\x00,\xff\n11,\x80,3\n\n,\n")


def add_chara_list():
    entry = ('{"id":"kaede","name":"紅葉 カエデ","info":"秋の山","price":3000,"price2":3000,'
             '"uchisuji":"3*4*5*40*20*","illustrated":1}')
    write("add_chara_list", "good", '{"version":1,"add_chara_data":[' + entry + "," + entry + "]}")
    write("add_chara_list", "many", '{"version":3,"add_chara_data":[' + ",".join([entry] * 27) + "]}")
    write("add_chara_list", "huge_number", '{"version":1e999,"add_chara_data":[]}')
    write("add_chara_list", "wrong_types", '{"version":"1","add_chara_data":[{"id":1,"price":"x"}]}')
    write("add_chara_list", "negative", entry.replace("3000,", "-3000,").join(['{"version":2,"add_chara_data":[', "]}"]))
    write("add_chara_list", "array", "[1,2,3]")
    write("add_chara_list", "deep", "[" * 300)
    write("add_chara_list", "cut", '{"version":1,"add_chara_data":[{"id":"a"')


def add_chara_install():
    pack = [("add_chara/", b""), ("add_chara/voice/", b""), ("add_chara/name_05.png", b"\x89PNG" + bytes(40)),
            ("add_chara/voice/voice05_01.mp3", bytes(range(256)))]
    write("add_chara_install", "good", zip_bytes(pack))
    write("add_chara_install", "hostile", zip_bytes([("add_chara/../../x", b"x"), ("/x", b"y"), ("profile.db", b"z"),
                                                     ("add_chara\\..\\profile.db", b"w"), ("add_chara/./a", b"v"),
                                                     ("add_chara/ok.png", b"ok")], zipfile.ZIP_STORED))
    link = zipfile.ZipInfo("add_chara/link.png", date_time=(2024, 1, 1, 0, 0, 0))
    link.external_attr = (0o120777 << 16)
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as z:
        z.writestr(link, "../../profile.db")
        z.writestr(zipfile.ZipInfo("add_chara/a.png", date_time=(2024, 1, 1, 0, 0, 0)), b"a")
    write("add_chara_install", "link", buf.getvalue())
    good = zip_bytes(pack)
    write("add_chara_install", "truncated", good[: len(good) // 2])
    bad_crc = bytearray(zip_bytes(pack[2:], zipfile.ZIP_STORED))
    bad_crc[bad_crc.find(bytes(range(256))) + 7] ^= 0xFF
    write("add_chara_install", "bad_crc", bytes(bad_crc))
    write("add_chara_install", "size_claim_huge", with_claimed_size(zip_bytes(pack[2:3]), 0x7FFFFFFF))
    write("add_chara_install", "not_zip", "<html>502 Bad Gateway</html>")


def settings():
    write("settings", "server", b"--server\x00example.org:8080\x00--headless")
    write("settings", "match", b"--match\x001,16,3\x00--seed\x0042")
    write("settings", "autoplay", b"--autoplay\x005\x00--data\x00/tmp/rd\x00--assets\x00/tmp/a")
    write("settings", "env", b"$RIICHI_DUEL_SERVER=[::1]:9\x00$HOME=/home/x\x00$RD_HEADLESS=1\x00--screenshot\x00a.png")
    write("settings", "bad_server", b"--server\x00evil.org/x?:80")
    write("settings", "bad_match", b"--match\x00a,b,c,d")
    write("settings", "missing_value", b"--seed")
    write("settings", "unknown", b"--help\x00--frobnicate")
    write("settings", "huge_numbers", b"--seed\x0099999999999999999999\x00--autoplay\x00-1")


def database(statements):
    """The bytes of a SQLite file made by running the statements."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "profile.db")
        con = sqlite3.connect(path)
        con.execute("PRAGMA journal_mode=DELETE")
        for s in statements:
            con.execute(s)
        con.commit()
        con.close()
        with open(path, "rb") as f:
            return f.read()


def profile():
    schema = "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"
    good = database([schema, "INSERT INTO kv VALUES ('save_flg', 1), ('p_chip', 12000), ('user_id', 'u-42'),"
                     " ('p_item_list3', 2), ('chara_flg_list1', 2), ('yaku_collection_list7', 1)"])
    write("profile", "valid", good)
    write("profile", "odd_values", database([schema, "INSERT INTO kv VALUES ('save_flg', 'yes'),"
                                             " ('p_chip', 99999999999), ('user_id', x'00ff00'),"
                                             " ('last_login', NULL), ('login_days', -1.5), ('sound_flg', '')"]))
    write("profile", "other_schema", database(["CREATE TABLE kv (key, value, extra)",
                                               "INSERT INTO kv VALUES ('save_flg', 1, 2), ('save_flg', 0, 0)"]))
    write("profile", "no_table", database(["CREATE TABLE other (a)"]))
    write("profile", "truncated", good[: len(good) // 2])
    damaged = bytearray(good)
    damaged[len(good) - 4096 + 20: len(good) - 4096 + 40] = b"\xff" * 20  # inside the last page
    write("profile", "damaged_page", bytes(damaged))
    write("profile", "not_a_database", "SQLite format 3\0 but nothing after it")
    write("profile", "empty", b"")


if __name__ == "__main__":
    notation()
    hand()
    movie()
    bmfont()
    master_data()
    zips()
    settings()
    profile()
    login_reply()
    add_chara_list()
    add_chara_install()
