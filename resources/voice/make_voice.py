#!/usr/bin/env python3
"""Makes the installed tree's voice folder:

    make_voice.py --synth TOOL --espeak-root DIR --sources DIR --prompts FILE --output DIR

voice\\女声, voice\\男声 and voice\\粤语 get one WAV file per prompt, named after
the prompt's text as the guide client looks it up: every literal prompt of the
client's sources (the calls of PlayVoicePrompt and its kin) and the prompts of
the list file. They are spoken by the build's voice-clip tool (espeak-ng:
Mandarin in a female and a male variant, and Cantonese). voice\\Windows_erro.wav,
the message box's alert, is a short tone made here. A clip already made is
kept, so a rebuild speaks only new prompts; clips of prompts that are gone are
removed.
"""
import argparse
import math
import os
import re
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures"))
from drawing import write  # noqa: E402  (written only when its bytes change)

PACKS = {"女声": "cmn+f3", "男声": "cmn+m3", "粤语": "yue"}
PROMPT_CALL = re.compile(r'PlayVoicePrompt(?:Always|Cc|Bb)?\(\s*"([^"\\]+)"\s*\)')
# Characters a Windows file name cannot hold.
NOT_IN_NAMES = set('\\/:*?"<>|')


def source_prompts(folder):
    prompts = set()
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    prompts.update(PROMPT_CALL.findall(f.read()))
    return prompts


def list_prompts(path):
    with open(path, encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def alert_tone(rate=22050):
    """Two short rising beeps, faded in and out."""
    samples = []
    for frequency, length in ((880, 0.12), (0, 0.04), (1175, 0.16)):
        count = int(rate * length)
        for i in range(count):
            fade = min(1.0, i / 200.0, (count - i) / 200.0)
            samples.append(int(9000 * fade * math.sin(2 * math.pi * frequency * i / rate)))
    data = struct.pack("<%dh" % len(samples), *samples)
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1, rate,
                         rate * 2, 2, 16, b"data", len(data))
    return header + data


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--synth", required=True)
    parser.add_argument("--espeak-root", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--prompts", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    prompts = sorted(p for p in source_prompts(args.sources) | list_prompts(args.prompts)
                     if not NOT_IN_NAMES & set(p) and p.strip() == p)
    os.makedirs(args.output, exist_ok=True)
    write(os.path.join(args.output, "Windows_erro.wav"), alert_tone())
    lines = []
    for pack, voice in sorted(PACKS.items()):
        folder = os.path.join(args.output, pack)
        os.makedirs(folder, exist_ok=True)
        wanted = {prompt + ".wav" for prompt in prompts}
        for stale in set(os.listdir(folder)) - wanted:
            os.remove(os.path.join(folder, stale))
        for prompt in prompts:
            path = os.path.join(folder, prompt + ".wav")
            if not os.path.exists(path):
                lines.append("%s\t%s.part\t%s\n" % (voice, path, prompt))
    if not lines:
        return 0
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as listing:
        listing.writelines(lines)
    try:
        subprocess.run([args.synth, args.espeak_root, listing.name], check=True)
    finally:
        os.remove(listing.name)
    for line in lines:
        part = line.split("\t")[1]
        os.replace(part, part[:-len(".part")])
    return 0


if __name__ == "__main__":
    sys.exit(main())
