"""Pieces of tools/make_demo_art.py: a small rasteriser, a PNG writer and the drawings."""
