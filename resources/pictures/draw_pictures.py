#!/usr/bin/env python3
"""Draws the pictures of a skin folder, or a program's icon.

    draw_pictures.py --set player|res|findpic|setup|uninstall|update --output DIR
    draw_pictures.py --icon setup|uninstall|update --output FILE.ico
    draw_pictures.py --payload-icons --output DIR
    draw_pictures.py --list SET

"player" is the guide client's skin (Skin\\Player): the overlays', the main
bar's and its small windows', the slide player's and the voice-prompt
editor's pictures. "res" is the guide client's res folder, the pictures its
overlay dialogs load by file name. "findpic" is the slide player's pages of
the program's own (findpic\\ beside the program). The others are the maintenance programs'
skins. --payload-icons draws the icons of the installed tree (ICON\\, res\\,
UnInstall\\Res\\) below DIR. --list prints a set's file names, one a line.
Every picture is drawn by drawing.py's canvas, so the skins carry pictures of
our own and no binary lies in the repository.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bar_pictures  # noqa: E402
import dialog_pictures  # noqa: E402
import drawing  # noqa: E402
import findpic_pictures  # noqa: E402
import maintenance_pictures  # noqa: E402
import overlay_pictures  # noqa: E402
import player_pictures  # noqa: E402
import res_pictures  # noqa: E402


def player_set():
    """The guide client's pictures; one name is drawn by one catalogue only."""
    merged = {}
    for catalogue in (overlay_pictures.PICTURES, bar_pictures.PICTURES, player_pictures.PICTURES,
                      dialog_pictures.PICTURES):
        clash = sorted(set(merged) & set(catalogue))
        if clash:
            raise SystemExit("pictures drawn twice: %s" % ", ".join(clash))
        merged.update(catalogue)
    return merged


def picture_set(name):
    if name == "player":
        return player_set()
    if name == "res":
        return res_pictures.PICTURES
    if name == "findpic":
        return findpic_pictures.PICTURES
    return {picture: maintenance_pictures.PICTURES[picture] for picture in maintenance_pictures.SETS[name]}


def main():
    parser = argparse.ArgumentParser()
    sets = ["player", "res", "findpic"] + sorted(maintenance_pictures.SETS)
    parser.add_argument("--set", choices=sets)
    parser.add_argument("--icon", choices=sorted(maintenance_pictures.ICON_COLOURS))
    parser.add_argument("--payload-icons", action="store_true")
    parser.add_argument("--list", choices=sets)
    parser.add_argument("--output")
    args = parser.parse_args()
    if args.list:
        print("\n".join(sorted(picture_set(args.list))))
    elif not args.output:
        parser.error("--output is needed")
    elif args.payload_icons:
        for place, accent in sorted(maintenance_pictures.PAYLOAD_ICONS.items()):
            images = [maintenance_pictures.icon_image(n, accent) for n in (16, 32, 48)]
            drawing.write(os.path.join(args.output, *place.split("/")), drawing.ico(images))
    elif args.icon:
        accent = maintenance_pictures.ICON_COLOURS[args.icon]
        images = [maintenance_pictures.icon_image(n, accent) for n in (16, 32, 48)]
        drawing.write(args.output, drawing.ico(images))
    elif args.set:
        drawing.save_pictures(args.output, picture_set(args.set))
    else:
        parser.error("--set or --icon is needed")


if __name__ == "__main__":
    main()
