#!/usr/bin/env python3
"""Writes the small hand-made seeds of every fuzz target into fuzz/seeds/<reader>/.

The generated art of the game seeds the corpus too (see run.sh); these add the small and
the odd cases the generator never makes: every PNG colour type and depth, every WAV sample
format, and texts at the edges of what each settings, script and save reader accepts.
"""
import os
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds")


def put(reader, name, data):
    folder = os.path.join(ROOT, reader)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width, height, colour, depth, interlace=0, palette=None, trns=None, row=None):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    row_bytes = (width * channels * depth + 7) // 8
    raw = b"".join(b"\0" + (row or bytes((x * 37 + y * 11) & 0xFF for x in range(row_bytes)))
                   for y in range(height))
    out = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0,
                                                                    interlace))
    if palette is not None:
        out += png_chunk(b"PLTE", palette)
    if trns is not None:
        out += png_chunk(b"tRNS", trns)
    return out + png_chunk(b"IDAT", zlib.compress(raw)) + png_chunk(b"IEND", b"")


def wav(tag, channels, rate, bits, frames, extra=b"", data_size=None, riff_size=None):
    align = channels * bits // 8
    fmt = struct.pack("<HHIIHH", tag, channels, rate, rate * align, align, bits) + extra
    body = bytes((i * 7) & 0xFF for i in range(frames * align))
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + (b"\0" if len(fmt) % 2 else b"")
    chunks += b"data" + struct.pack("<I", len(body) if data_size is None else data_size) + body
    chunks += b"\0" if len(body) % 2 else b""
    whole = b"WAVE" + chunks
    return b"RIFF" + struct.pack("<I", len(whole) if riff_size is None else riff_size) + whole


def main():
    # Pictures: every colour type and depth libpng reads, interlaced, with transparency.
    put("png", "rgba8.png", png(3, 2, 6, 8))
    put("png", "rgb16.png", png(2, 2, 2, 16))
    put("png", "grey1.png", png(9, 3, 0, 1))
    put("png", "grey4-trns.png", png(5, 2, 0, 4, trns=b"\0\3"))
    put("png", "grey-alpha8.png", png(2, 3, 4, 8))
    put("png", "palette2.png", png(7, 2, 3, 2, palette=bytes(range(12)), row=b"\x1b\x00"))
    put("png", "palette8-trns.png", png(2, 2, 3, 8, palette=bytes(range(9)), trns=b"\x80", row=b"\x00\x02"))
    put("png", "interlaced.png", png(9, 9, 6, 8, interlace=1))
    put("png", "huge-header.png", png(16384, 16384, 0, 1, row=b"\0" * 2048)[:120])

    # Sounds: every sample format the mixer plays, and sizes that lie.
    put("wav", "pcm8-mono.wav", wav(1, 1, 11025, 8, 40))
    put("wav", "pcm16-stereo.wav", wav(1, 2, 44100, 16, 30))
    put("wav", "pcm24-mono.wav", wav(1, 1, 48000, 24, 20))
    put("wav", "pcm32-6ch.wav", wav(1, 6, 22050, 32, 5))
    put("wav", "float-stereo.wav", wav(3, 2, 96000, 32, 10, extra=b"\0\0"))
    put("wav", "slow-rate.wav", wav(1, 1, 1000, 16, 64))
    put("wav", "data-claims-4g.wav", wav(1, 1, 44100, 16, 8, data_size=0xFFFFFFFF))
    put("wav", "riff-claims-4g.wav", wav(1, 2, 44100, 16, 8, riff_size=0xFFFFFFFF))

    # Atlases: frames with odd numbers, no names, nesting, entities and a missing picture.
    put("atlas", "frames.xml",
        '<?xml version="1.0" encoding="UTF-8"?>\n<TextureAtlas imagePath="art.png" width="64">\n'
        '  <sprite n="a" x="1" y="2" w="3" h="4"/>\n  <sprite n="b" x="1e39" y="-1e400" w="nan" h="inf"/>\n'
        '  <sprite x="0" y="0" w="1" h="1"/>\n  <sprite n="&amp;&lt;&#x41;&#65;" x="0x10"/>\n'
        '  <!-- a comment --><other n="c"><sprite n="d"/></other>\n</TextureAtlas>\n')
    put("atlas", "no-image.xml", '<TextureAtlas><sprite n="a" x="0" y="0" w="1" h="1"/></TextureAtlas>')
    put("atlas", "declared.xml", '<?xml version="1.0"?><!DOCTYPE a [<!ENTITY x "y">]>'
                                 '<TextureAtlas imagePath="/nonexistent/a.png"><s n="&x;"/></TextureAtlas>')

    # screen.txt
    for name, text in [("full.txt", "1\n"), ("full-crlf.txt", "1\r\n"), ("window.txt", "0\n"),
                       ("long-line.txt", "1" * 200 + "\n"), ("no-newline.txt", "1"), ("nul.txt", "1\0\n")]:
        put("screen", name, text)

    # Scripts
    put("script", "every-command.txt",
        "# a comment\nat 10 move -100 50\nat 12 click 0 -30  # trailing\nat 20 key escape\nat 20 key f12\n"
        "at 30 screenshot a.png\nat 30 dump state.json\nat 5 key a\nat 40 quit\n")
    put("script", "edges.txt", "at 0 move 100000 -100000\r\nat 9223372036854775807 quit\n\tat\t1\tkey\tspace\n")

    # Game saves: a sound save of mission 0, and counts at and past their limits.
    good = "\n".join(["0", "1", "0", "500", "20", "2", "1", "3", "0", "2", "40", "7", "4",
                      "250", "12.750000", "100.500000", "-20.000000"]) + "\n"
    put("save", "mission0.txt", good)
    put("save", "mission0-crlf.txt", good.replace("\n", "\r\n"))
    put("save", "huge-counts.txt", "0\n1\n0\n0\n0\n2147483647\n2147483647\n")
    put("save", "negative-counts.txt", "0\n1\n0\n-5\n-5\n-1\n-1\n")
    put("save", "bad-site.txt", "0\n1\n2\n1\n1\n1\n0\n99999\n3\n4\n")
    put("save", "far-stone.txt", "0\n1\n0\n0\n0\n0\n1\n257\n0\n1e39\n-1e400\n")

    # The unlock file
    for name, text in [("five.txt", "5\n"), ("huge.txt", "99999999999999999999\n"), ("negative.txt", "-3\n"),
                       ("text.txt", "mission\n"), ("spaces.txt", "  +7  \r\n")]:
        put("unlock", name, text)

    # The progress file
    for name, text in [("results.txt", "# Brinkhold progress: best MISSION DIFFICULTY LIVES SECONDS\n"
                                       "best 0 0 20 812.5\nbest 5 1 3 990.0\nbest 50 2 30 12000.0\n"),
                       ("crlf.txt", "best 4 2 7 100\r\nbest 5 0 1 0.1\r\n"),
                       ("damaged.txt", "best 20 0 5 10\nbest 5 3 1 1\nbest 6 1 0 5\nbest 7 1 5 nan\nwon 8\nbest 9 1\n"),
                       ("duplicates.txt", "best 12 1 5 100\nbest 12 1 5 90\nbest 12 1 19 5000\nbest 12 1 2 1\n")]:
        put("progress", name, text)

    # The settings file
    for name, text in [("every.txt", "music 80\neffects 100\nfullscreen 0\nfast-speed 4\nhints 1\n"),
                       ("crlf.txt", "music 0\r\n\r\neffects 55\r\nfast-speed 8\r\n"),
                       ("damaged.txt", "music 101\neffects -1\nfullscreen yes\nfast-speed 3\nhints 1 1\ncolour 7\n"),
                       ("cut.txt", "\n" * 4088 + "music 35\n")]:
        put("settings", name, text)

    # The priorities file: mission 50's sites, every priority name
    names = ["class", "first", "last", "strongest", "closest"]
    put("priorities", "sites.txt", "mission 50\n" + "".join(f"{n} {names[n % 5]}\n" for n in range(40)))
    put("priorities", "damaged.txt", "mission 50\r\nx7 first\n3 fastest\n4\n\n99999 last\n-1 closest\n2 last")
    put("priorities", "other-mission.txt", "mission 51\n0 first\n")

    # The hints file
    for name, text in [("done.txt", "build 1\nstone 0\nfocus 1\n"), ("crlf.txt", "build 1\r\nstone 1\r\nfocus 1\r\n"),
                       ("damaged.txt", "build 7\nstone\nfocus 1 1\nwhatever\n")]:
        put("hints", name, text)

    # Command lines: the words after the program name, each ended by a zero byte.
    for name, words in [("mission.bin", ["--mission", "12", "--difficulty", "2"]),
                        ("script.bin", ["--windowed", "--script", "run.txt", "--fixed-step", "--frames", "600"]),
                        ("data.bin", ["--data", "/tmp/art", "--fullscreen"]),
                        ("bad.bin", ["--mission", "20", "--frames", "-1", "--difficulty", "9"]),
                        ("help.bin", ["--version", "--help", "-x"])]:
        put("args", name, "\0".join(words))

    # Music: a few silent MPEG-1 layer III frames, then a cut one.
    frame = b"\xff\xfb\x90\xc0" + b"\0" * 413
    put("mp3", "silent.mp3", frame * 4)
    put("mp3", "cut.mp3", frame * 2 + frame[:100])
    put("mp3", "id3-only.mp3", b"ID3\x04\x00\x00\x00\x00\x00\x0a" + b"\0" * 10)
    # MPEG-2 layer III, 8 kbit/s mono at 22 050 Hz: 26-byte frames, the smallest music there is
    small = b"\xff\xf3\x10\xc4" + b"\0" * 22
    put("mp3", "tiny-frames.mp3", small * 12)
    put("mp3", "id3-then-tiny.mp3", b"ID3\x03\x00\x00\x00\x00\x00\x04TAG\0" + small * 4)
    return 0


if __name__ == "__main__":
    sys.exit(main())
