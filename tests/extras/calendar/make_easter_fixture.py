#!/usr/bin/env python3
"""Writes easter_dates.txt: Orthodox and Western Easter (Gregorian dates) for
1900..2100, from python3-dateutil, as the reference for the calendar's Easter
counts. Run it again only to change the range:

    python3 make_easter_fixture.py > easter_dates.txt
"""
from dateutil.easter import EASTER_ORTHODOX, EASTER_WESTERN, easter

print("# year orthodox western (MM-DD, Gregorian calendar), from dateutil.easter")
for year in range(1900, 2101):
    orthodox = easter(year, EASTER_ORTHODOX)
    western = easter(year, EASTER_WESTERN)
    print(f"{year} {orthodox:%m-%d} {western:%m-%d}")
