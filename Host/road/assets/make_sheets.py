#!/usr/bin/env python3
"""Writes the road's sprite sheets: format-2 frame lists and PNG pages of the right size.

The pictures are not the app's. A building's picture is an opaque diamond (the lot it stands on)
with transparent corners, so that taps are tested on its pixels; every other frame is an opaque
rectangle. Run from this folder after changing the lists.
"""
import struct
import zlib

KINDS = ["outbuilding_farmland", "outbuilding_lumbermill", "outbuilding_quarry", "outbuilding_ironmine",
         "inbuilding_house", "inbuilding_goverment", "inbuilding_institute", "inbuilding_forceyard",
         "inbuilding_barrack", "inbuilding_hotel", "inbuilding_recruithall", "inbuilding_temple",
         "inbuilding_market", "inbuilding_blacksmith", "inbuilding_warhouse", "inbuilding_stable",
         "inbuilding_barn", "inbuilding_inn", "inbuilding_tower", "inbuilding_wall"]

PICTURES = [(f"{kind}{suffix}.png", 200, 160) for kind in KINDS for suffix in ("", "2")]

SHEETS = {
    "city_background": [("map_innercity.png", 2048, 2048), ("block_ground.png", 128, 64),
                        ("wall_ground.png", 325, 122)],
    "city_out_background": [("map_outcity.png", 2048, 2048), ("block_ground_out.png", 128, 64)],
    "city_buildings": [p for p in PICTURES if p[0].startswith("in")] +
                      [("building_inupgrade.png", 200, 160), ("building_inupgrade_goverment.png", 200, 160)],
    "city_buildings_out": [p for p in PICTURES if p[0].startswith("out")] + [("outbuilding_goverment.png", 165, 100)],
    "city_construct_anim": [(f"city_construct_hammer_{i}.png", 60, 60) for i in range(1, 17)],
    "common_misc": [("city_building_time_back.png", 40, 20), ("city_building_upgrade_icon.png", 20, 20),
                    ("city_building_destroy_icon.png", 20, 20), ("common_badge_blue.png", 40, 40),
                    ("common_badge_red.png", 40, 40), ("common_name_bg.png", 120, 30),
                    ("common_arrow_bg.png", 128, 36)],
}


def png(width, height, diamonds):
    """A palette PNG: index 0 transparent, 1 an opaque ground colour, 2 the buildings' colour.
    Everything is opaque except the frames in `diamonds` (x, y, w, h), which are transparent
    outside the diamond touching their sides' midpoints."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    rows = [bytearray(b"\x01" * width) for _ in range(height)]
    for fx, fy, w, h in diamonds:
        for y in range(h):
            # |dx| / (w/2) + |dy| / (h/2) <= 1, about the frame's centre
            dy = abs(y + 0.5 - h / 2) / (h / 2)
            half = int((1 - dy) * w / 2)
            row = rows[fy + y]
            row[fx:fx + w] = b"\x00" * w
            row[fx + w // 2 - half:fx + w // 2 + half] = b"\x02" * (2 * half)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)) +
            chunk(b"PLTE", bytes([90, 110, 70, 200, 200, 200, 170, 120, 70])) + chunk(b"tRNS", b"\x00") +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def is_building(frame):
    return frame.startswith(("inbuilding_", "outbuilding_", "building_inupgrade"))


def plist(name, frames, width):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
           "    <key>frames</key>", "    <dict>"]
    x = y = line = 0
    placed = []
    for frame, w, h in frames:
        if x + w > width:
            x, y, line = 0, y + line, 0
        out += [f"        <key>{frame}</key>", "        <dict>",
                f"            <key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>",
                "            <key>offset</key><string>{0,0}</string>",
                "            <key>rotated</key><false/>",
                f"            <key>sourceColorRect</key><string>{{{{0,0}},{{{w},{h}}}}}</string>",
                f"            <key>sourceSize</key><string>{{{w},{h}}}</string>", "        </dict>"]
        placed.append((frame, x, y, w, h))
        x += w
        line = max(line, h)
    out += ["    </dict>", "    <key>metadata</key>", "    <dict>",
            "        <key>format</key><integer>2</integer>",
            f"        <key>textureFileName</key><string>{name}.png</string>", "    </dict>", "</dict>", "</plist>", ""]
    return "\n".join(out), y + line, placed


for name, frames in SHEETS.items():
    width = max(2048 if any(w >= 2048 for _, w, _ in frames) else 1024, max(w for _, w, _ in frames))
    text, height, placed = plist(name, frames, width)
    with open(f"Images/{name}.plist", "w") as f:
        f.write(text)
    with open(f"Images/{name}.png", "wb") as f:
        f.write(png(width, max(height, 1), [(x, y, w, h) for frame, x, y, w, h in placed if is_building(frame)]))
