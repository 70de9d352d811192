#!/usr/bin/env python3
"""Writes the generated seed files of the fuzz corpora (fuzz/corpus/<target>/seed-*):
long values, many and repeated sections and keys, byte-order marks, mixed line
ends, Big5 bytes, quotes and edge amounts, which mutation alone would take long
to reach. The hand-made seeds beside them are not touched. Run it from
anywhere; it is deterministic, so the files only change when this does."""

import pathlib
import random
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
BOM = b"\xef\xbb\xbf"

# The ledger's column sections, in Big5: 利潤 累積純利 買莊 買閒 買和 開出 抽水 累積抽水 累積利潤
COLUMNS = [
    b"\xa7\x51\xbc\xed", b"\xb2\xd6\xbf\x6e\xaf\xc2\xa7\x51", b"\xb6\x52\xb2\xf8",
    b"\xb6\x52\xb6\xa2", b"\xb6\x52\xa9\x4d", b"\xb6\x7d\xa5\x58",
    b"\xa9\xe2\xa4\xf4", b"\xb2\xd6\xbf\x6e\xa9\xe2\xa4\xf4", b"\xb2\xd6\xbf\x6e\xa7\x51\xbc\xed",
]
LABELS = {"B": b"\xb2\xf8", "P": b"\xb6\xa2", "T": b"\xa9\x4d"}  # 莊 閒 和


def money(tenths_of_thousandths, sep="."):
    """The ledger's text of an amount in ten-thousandths."""
    sign = "-" if tenths_of_thousandths < 0 else ""
    units, fraction = divmod(abs(tenths_of_thousandths), 10000)
    text = sign + str(units)
    if fraction:
        text += sep + f"{fraction:04d}".rstrip("0")
    return text.encode()


def lines(items, end=b"\r\n"):
    return b"".join(item + end for item in items)


def record(hands, sep=".", open_profit=b"0", open_tax=b"0", rng=None):
    """A record of a played game: every column of every hand filled."""
    rng = rng or random.Random(hands)
    road = "".join(rng.choice("BBBPPPT") for _ in range(hands))
    columns = [[] for _ in COLUMNS]
    win_lose = []
    tot_profit = tot_tax = 0
    for r, outcome in enumerate(road, 1):
        banker, player, tie = (rng.choice([0, 0, 100, 500, 1000]) * 10000 for _ in range(3))
        profit = tax = 0
        if outcome == "B":
            profit, tax = banker - player - tie, banker * 5 // 100
        elif outcome == "P":
            profit = player - banker - tie
        else:
            profit = tie * 8
        tot_profit += profit
        tot_tax += tax
        win_lose.append("W" if profit > 0 else "L" if profit < 0 else "-")
        cells = [money(profit - tax, sep), money(tot_profit - tot_tax, sep), money(banker, sep),
                 money(player, sep), money(tie, sep), LABELS[outcome], money(tax, sep),
                 money(tot_tax, sep), money(tot_profit, sep)]
        for c, cell in enumerate(cells):
            columns[c].append(str(r).encode() + b"=" + cell)
    out = lines([b"[General]", b"OpenProfit=" + open_profit, b"OpenTax=" + open_tax,
                 b"MainRoad=" + road.encode(), b"WinLose=" + "".join(win_lose).encode()])
    for name, cells in zip(COLUMNS, columns):
        if hands:
            out += lines([b"[" + name + b"]"] + cells)
    return out


def record_seeds():
    seeds = {}
    # first byte: "0" reads with ".", "1" with ","
    seeds["long_main_road"] = b"0" + lines([
        b"[General]", b"OpenProfit=12345.5", b"OpenTax=0.25",
        b"MainRoad=" + b"BPTBBPPBTP" * 300, b"WinLose=" + b"WL-" * 1000])
    seeds["played_100_hands"] = b"0" + record(100)
    seeds["played_40_hands_comma"] = b"1" + record(40, sep=",", open_profit=b"-47,5", open_tax=b"2,25")
    # carried totals at and past the edges of Money, and texts that are no number
    edges = [
        (b"922337203685477.5807", b"-922337203685477.5808"),
        (b"922337203685477.58075", b"0"),     # rounds past the largest
        (b"-922337203685477.58085", b"0"),    # rounds past the smallest
        (b"0.00005", b"0.00015"),             # halves go to even: 0 and 0.0002
        (b"  -1.23456789e3  ", b"\"+7E+2\""),
        (b"1e999999999999999999999", b"0"),
        (b"0e999999999999999999999", b"1e-999999999999999999999"),
        (b"000000000000000000000000000012.50000000000000000000000001", b".5"),
        (b"5.", b"-.00005"),
        (b"1 000", b"12,5"),                   # no number: 0
        (b"9223372036854775807e-4", b"92233720368547758.08e-2"),
    ]
    for i, (profit, tax) in enumerate(edges):
        seeds[f"carried_totals_{i}"] = b"0" + lines([b"[General]", b"OpenProfit=" + profit,
                                                   b"OpenTax=" + tax, b"MainRoad=BP", b"WinLose=WL"])
    seeds["carried_totals_comma"] = b"1" + lines([b"[General]", b"OpenProfit= 1,5e-3 ", b"OpenTax='-0,00025'",
                                                 b"MainRoad=B", b"WinLose=L"])
    # sections of other names, repeated sections and keys, cases, BOM, line ends
    other = b"".join(lines([b"[Note%d]" % i, b"k=%d" % i, b"text=\"  keep me  \""]) for i in range(60))
    seeds["many_other_sections"] = b"0" + other + record(20) + lines([b"[Note7]", b"late=1"])
    seeds["repeated_general"] = b"0" + BOM + b"; saved by hand\r\n" + b"\r\n".join([
        b"[ general ]", b"openprofit = 10", b"OPENPROFIT=20", b"[" + COLUMNS[0] + b"]", b"1=5", b"1=6",
        b"[GENERAL]", b"OpenTax=\"3\"", b"MainRoad=BPB", b"OpenProfit=30",
        b"[" + COLUMNS[0] + b"]", b"2=7", b" 3 =\t'8'", b"03=9",
        b"[" + COLUMNS[5] + b"]", b"1=" + LABELS["B"], b"2=" + LABELS["P"] + b" ", b"3=\xa4\x5d"])
    seeds["mixed_line_ends"] = b"1" + b"[General]\rOpenProfit=1,25\nOpenTax=0\r\nMainRoad=BT\n\r" \
        + b"WinLose=W-\r[" + COLUMNS[0] + b"]\n1=1,25\r2=x\xa4\r\n[\xa4\x5d]\n1=2"
    # every shoe's decks and burned cards with their places, and shoe values
    # no game deals
    seeds["dealing_history"] = b"0" + record(6) + lines([
        b"[Dealing]", b"Decks=6", b"FirstShoe=1", b"ShoeStarts=3,5",
        b"Left=24,24,24,24,23,24,24,24,22,24,24,23,23", b"Burned=5", b"Marks=000006",
        b"Cards=1:3K2K57,6:9K9Q", b"ShoeDecks=8,1,6", b"BurnedAt=1:0:2,1:1:K9,2:4:A,3:5:5"])
    seeds["dealing_impossible"] = b"0" + record(4) + lines([
        b"[Dealing]", b"Decks=9", b"FirstShoe=0", b"ShoeStarts=0,-5,99999999,2",
        b"Left=99,-1", b"ShoeDecks=0,9", b"BurnedAt=7:99:Q,1:x:5"])
    return seeds


def profile_seeds():
    rng = random.Random(7)
    seeds = {}
    seeds["many_sections"] = lines(
        b"[S%d]\r\nk=%d\r\nK2 = '%d' \r\n; c\r\n" % (i, i, i) for i in range(150))
    big5 = bytes(b for _ in range(1500) for b in rng.choice(COLUMNS + list(LABELS.values())))
    seeds["long_values"] = BOM + lines([
        b"[" + b"Long" * 250 + b"]", b"k=" + big5, b"key" * 400 + b"=v",
        b"q=\"" + b" x" * 1000 + b" \"", b"[short]", b"k=" + b"0123456789" * 300])
    seeds["numbered_keys"] = lines(
        [b"[Numbered]"] + [b"%d=v%d" % (i, i) for i in range(1, 301)]
        + [b"[FromZero]"] + [b"%d=%d" % (i, i) for i in range(200)]
        + [b"[Gap]", b"0=a", b"1=b", b"3=c", b"[Out]", b"1=a", b"0=b", b"[Lead]", b"01=a", b"1=b"])
    seeds["repeated"] = b"\r\n".join([
        b"before=header", b"[A]", b"k=1", b"K=2", b"x", b"[b]", b"k=3", b"[ a ]", b"k=4", b"new=5",
        b"[B]", b"", b"tail", b"[A]", b"[a]junk", b"last=6", b"[" + COLUMNS[2] + b"]", b"1=" + LABELS["B"]])
    seeds["line_ends"] = BOM + b"[A]\rk=1\nl=2\r\n\r\r\n\n[B]\n\rm=3\r" + b"n=4\r\n[C]\rlast=no end"
    seeds["big5_brackets"] = lines([
        b"[\xa4\x5d]", b"k=\xa4\x5d", b"[\x81]", b"\x81=\x81", b"[\xa2\xcc\xa4\x51]", b"\xa2\xcc=\xa4\x51",
        b"[\xa4]]", b"\xa4A=1", b"\xa4a=2", b"[x\xff]", b"k=\xff\xff\x80", b"[\xb3\x5d\xa1\x5d] ]",
        b"\xa3\xe1=\xf9\xf9", b"  [ \xa4 ]  x", b"k=\"\xa4\"", b"[\xa4\x5d"])
    seeds["quotes"] = lines([
        b"[Q]", b"a=\"x\"", b"b='y'", b"c=\"z'", b"d=\"\"", b"e=\"", b"f=\" sp \"", b"g='\"'",
        b"h=\"\"x\"\"", b"i= \t'  ' \t", b"j==", b"=empty key", b" = ", b"k = v = w"])
    return seeds


def settings_seeds():
    seeds = {}
    seeds["colour_edges"] = lines([
        b"[Color]", b"Banker=$FFFFFFFF", b"BankerWin=0x80000000", b"BankerLose=-2147483648",
        b"Player=2147483648", b"PlayerWin=   +0012", b"PlayerLose=x", b"banker=1",
        b"[COLOR]", b"PlayerLose=0X1g", b"Player=4294967296"])
    seeds["colour_edges_2"] = lines([
        b"[ color ]", b"Banker=' 255'", b"BankerWin=$000000000FF", b"BankerLose=0x", b"Player=-0",
        b"PlayerWin=2147483647 ", b"PlayerLose=\"-2147483649\""])
    seeds["long_presets"] = lines(
        [b"[BetBanker]"] + [b"%d=%d" % (i, i * 100) for i in range(400)]
        + [b"[BetPlayer]", b"1=a", b"0=b", b"0=c", b"7=d", b"[BetTie]", b"x=1"])
    seeds["repeated_sections"] = BOM + b"\n".join([
        b"[BetTie]", b"0=1", b"[Color]", b"Banker=1", b"[bettie]", b"1=2", b"[BETTIE]", b"0=3",
        b"[Color]", b"Banker=2", b"Player=\xa4\x5d", b"[BetBanker]", b"[BetPlayer]", b"junk"])
    return seeds


def entry(kind, payload=b""):
    """One journal entry: length and CRC-32 of kind and payload, then both."""
    body = kind + payload
    return struct.pack("<II", len(body), zlib.crc32(body)) + body


def chained(entries):
    """A journal's entries chained: each checksum the CRC-32 of every body up to its own."""
    out, chain = b"", 0
    for kind, payload in entries:
        body = kind + payload
        chain = zlib.crc32(body, chain)
        out += struct.pack("<II", len(body), chain) + body
    return out


def hand(outcome, banker=0, player=0, tie=0):
    """A hand's payload: outcome, stakes in ten-thousandths, "." as separator."""
    return outcome + struct.pack("<qqqH", banker, player, tie, ord("."))


def dealt(outcome, marks, ranks, **stakes):
    """A dealt hand's payload: the hand's, its marks, its cards (A=0 .. K=12)."""
    return hand(outcome, **stakes) + bytes([marks, len(ranks)]) + bytes(ranks)


def journal_seeds():
    # a snapshot of a record with a dealing section, then every kind of entry;
    # ranks: K=12, 9=8, A=0, 2=1, 4=3, 5=4, 6=5, 7=6, 3=2
    snapshot = struct.pack("<IH", 1, ord(".")) + record(6) + lines([
        b"[Dealing]", b"Decks=2", b"FirstShoe=3", b"ShoeStarts=4", b"Burned=9", b"Marks=000004",
        b"Cards=5:AK273"])
    start = b"DRJ1" + entry(b"S", snapshot)
    seeds = {}
    seeds["dealt_hands_and_shoe"] = start + b"".join([
        entry(b"D", dealt(b"P", 5, [12, 12, 8, 12], player=1000000)),
        entry(b"D", dealt(b"B", 0, [0, 1, 1, 0, 3, 4], banker=50000)),
        entry(b"D", dealt(b"P", 2, [])),
        entry(b"H", hand(b"T", tie=10000)),
        entry(b"B"), entry(b"B"),
        entry(b"C", b"\x06"), entry(b"C", b"\x0c"), entry(b"R"),
        entry(b"T"),
        entry(b"N", b"\x01"), entry(b"K", b"\x08"),
        entry(b"D", dealt(b"T", 0, [4, 5, 1, 0])),
        entry(b"B"),
    ])
    # corrections: a change, an insert with its cards, a delete, one of a
    # hand not in the record
    seeds["corrections"] = start + b"".join([
        entry(b"E", b"\x00" + struct.pack("<I", 0) + dealt(b"P", 0, [], player=20000)),
        entry(b"E", b"\x01" + struct.pack("<I", 2) + dealt(b"P", 0, [12, 12, 8, 12])),
        entry(b"E", b"\x02" + struct.pack("<I", 1) + dealt(b"B", 0, [])),
        entry(b"E", b"\x00" + struct.pack("<I", 99) + dealt(b"T", 1, [])),
    ])
    # a one-deck shoe burned down to its last king, then a fifth one
    seeds["shoe_run_dry"] = start + entry(b"N", b"\x01") + b"".join(
        entry(b"C", b"\x0c") for _ in range(5)) + entry(b"R") * 2
    # the same kinds of entry chained, as the journal writes them now; and
    # with one duplicated, where the reading ends
    entries = [(b"G", snapshot), (b"D", dealt(b"P", 5, [12, 12, 8, 12], player=1000000)),
               (b"N", b"\x06"), (b"C", b"\x01"), (b"H", hand(b"T", tie=10000)), (b"B", b""),
               (b"R", b""), (b"K", b"\x02"), (b"T", b"")]
    seeds["chained"] = b"DRJ1" + chained(entries)
    seeds["chained_duplicate"] = b"DRJ1" + chained(entries[:3]) + chained(entries[:3])[-10:]
    return seeds


def main():
    for target, seeds in (("fuzz_record_file", record_seeds()), ("fuzz_profile_file", profile_seeds()),
                          ("fuzz_settings", settings_seeds()), ("fuzz_journal", journal_seeds())):
        folder = HERE / "corpus" / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            assert len(data) <= 65536, (target, name, len(data))
            (folder / ("seed-" + name)).write_bytes(data)


if __name__ == "__main__":
    main()
