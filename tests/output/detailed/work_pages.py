#!/usr/bin/env python3
"""Working of the expected detailed-report pages.

The figures are worked from the published 1997 series (average wages,
bases, benefit increases, contribution rates) and the rules of the
computation, step by step in the precision each rule names; the pages are
laid out from the report's texts and columns. Run it to rewrite the
*.expected files of this folder; the program itself is never consulted.
"""
import math
import os
import struct
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


# --- published series (computation year 1997) ---------------------------
AW = {1937: 1137.96, 1938: 1053.24, 1939: 1142.36, 1940: 1195.00, 1941: 1276.04,
      1942: 1454.28, 1943: 1713.52, 1944: 1936.32, 1945: 2021.40, 1946: 1891.76,
      1947: 2175.32, 1948: 2361.64, 1949: 2483.20, 1950: 2543.96, 1951: 2799.16,
      1952: 2973.32, 1953: 3139.44, 1954: 3155.64, 1955: 3301.44, 1956: 3532.36,
      1957: 3641.72, 1958: 3673.80, 1959: 3855.80, 1960: 4007.12, 1961: 4086.76,
      1962: 4291.40, 1963: 4396.64, 1964: 4576.32, 1965: 4658.72, 1966: 4938.36,
      1967: 5213.44, 1968: 5571.76, 1969: 5893.76, 1970: 6186.24, 1971: 6497.08,
      1972: 7133.80, 1973: 7580.16, 1974: 8030.76, 1975: 8630.92, 1976: 9226.48,
      1977: 9779.44, 1978: 10556.03, 1979: 11479.46, 1980: 12513.46, 1981: 13773.10,
      1982: 14531.34, 1983: 15239.24, 1984: 16135.07, 1985: 16822.51, 1986: 17321.82,
      1987: 18426.51, 1988: 19334.04, 1989: 20099.55, 1990: 21027.98, 1991: 21811.60,
      1992: 22935.42, 1993: 23132.67, 1994: 23753.53, 1995: 24705.66}
BI = {1975: 8.0, 1976: 6.4, 1977: 5.9, 1978: 6.5, 1979: 9.9, 1980: 14.3, 1981: 11.2,
      1982: 7.4, 1983: 3.5, 1984: 3.5, 1985: 3.1, 1986: 1.3, 1987: 4.2, 1988: 4.0,
      1989: 4.7, 1990: 5.4, 1991: 3.7, 1992: 3.0, 1993: 2.6, 1994: 2.8, 1995: 2.6,
      1996: 2.9}
BASE = {}
for y in range(1937, 1951): BASE[y] = 3000
for y in range(1951, 1955): BASE[y] = 3600
for y in range(1955, 1959): BASE[y] = 4200
for y in range(1959, 1966): BASE[y] = 4800
for y in (1966, 1967): BASE[y] = 6600
for y in range(1968, 1972): BASE[y] = 7800
BASE.update({1972: 9000, 1973: 10800, 1974: 13200, 1975: 14100, 1976: 15300, 1977: 16500,
             1978: 17700, 1979: 22900, 1980: 25900, 1981: 29700, 1982: 32400, 1983: 35700,
             1984: 37800, 1985: 39600, 1986: 42000, 1987: 43800, 1988: 45000, 1989: 48000,
             1990: 51300, 1991: 53400, 1992: 55500, 1993: 57600, 1994: 60600, 1995: 61200,
             1996: 62700, 1997: 65400})
OLD_LAW = dict(BASE)
OLD_LAW.update({1979: 18900, 1980: 20400, 1981: 22200, 1982: 24300, 1983: 26700, 1984: 28200,
                1985: 29700, 1986: 31500, 1987: 32700, 1988: 33600, 1989: 35700, 1990: 38100,
                1991: 39600, 1992: 41400, 1993: 42900, 1994: 45000, 1995: 45300, 1996: 46500,
                1997: 48600})
RATES = [(1937, 1.0, 0, 1.0, 0), (1950, 1.5, 0, 1.5, 0), (1954, 2.0, 0, 2.0, 0),
         (1957, 2.0, 0.25, 2.25, 0), (1959, 2.25, 0.25, 2.5, 0), (1960, 2.75, 0.25, 3.0, 0),
         (1962, 2.875, 0.25, 3.125, 0), (1963, 3.375, 0.25, 3.625, 0),
         (1966, 3.5, 0.35, 3.85, 0.35), (1967, 3.55, 0.35, 3.9, 0.5),
         (1968, 3.325, 0.475, 3.8, 0.6), (1969, 3.725, 0.475, 4.2, 0.6),
         (1970, 3.65, 0.55, 4.2, 0.6), (1971, 4.05, 0.55, 4.6, 0.6),
         (1973, 4.3, 0.55, 4.85, 1.0), (1974, 4.375, 0.575, 4.95, 0.9),
         (1978, 4.275, 0.775, 5.05, 1.0), (1979, 4.33, 0.75, 5.08, 1.05),
         (1980, 4.52, 0.56, 5.08, 1.05), (1981, 4.7, 0.65, 5.35, 1.3),
         (1982, 4.575, 0.825, 5.4, 1.3), (1983, 4.775, 0.625, 5.4, 1.3),
         (1984, 4.926316, 0.475284, 5.7, 1.3), (1985, 5.2, 0.5, 5.7, 1.35),
         (1986, 5.2, 0.5, 5.7, 1.45), (1988, 5.53, 0.53, 6.06, 1.45),
         (1990, 5.6, 0.6, 6.2, 1.45), (1994, 5.26, 0.94, 6.2, 1.45),
         (1997, 5.35, 0.85, 6.2, 1.45), (2000, 5.3, 0.9, 6.2, 1.45)]


# The HI base: the contribution and benefit base through 1990, its own
# from 1991, with no limit from 1994 (held as 9999999).
HI_BASE = {1991: 125000, 1992: 130200, 1993: 135000}


def hi_base(y):
    if y < 1991: return BASE[y]
    return HI_BASE.get(y, 9999999)


def rates(y):
    row = None
    for r in RATES:
        if r[0] <= y: row = r
    return [f32(v) for v in row[1:]]


# --- rounding rules -------------------------------------------------------
def half_away(x):
    return math.floor(abs(x) + 0.5) * (1 if x >= 0 else -1)


def round_dime(x, r):
    if r >= 1982:
        return math.trunc(10.0 * x + f32(0.001)) / 10.0
    c = math.fmod(100.0 * x, 10.0)
    limit = 0.01 if r >= 1973 else 0.499
    if c < limit: return x
    return x + 0.1 - c / 100.0


# --- fixed-width fields ------------------------------------------------------
def fint(v, w):
    s = str(int(v))
    return '*' * w if len(s) > w else s.rjust(w)


def freal(v, w, d):
    q = Decimal(v).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
    s = format(abs(q), 'f')
    if d == 0: s += '.'
    neg = v < 0 and q != 0
    if neg: s = '-' + s
    if len(s) > w:
        z = 1 if neg else 0
        if s[z:z + 2] == '0.' and len(s) - 1 <= w:
            s = s[:z] + s[z + 1:]
        else:
            return '*' * w
    return s.rjust(w)


def at(line, col, text):
    line = line.ljust(col - 1)[:col - 1]
    return line + text


STAMP = 'Thursday, December 25, 1997 '  # 28 positions, fixed by the test
# The run stamp of the program whose clock the transcripts stop.
TRANSCRIPT_STAMP = 'Mar 14  9: 5 1997'.ljust(28)


class Pages:
    def __init__(self, first_page, stamp=STAMP):
        self.lines = []
        self.page = first_page - 1
        self.stamp = stamp

    def line(self, text):
        self.lines.append(text)

    def empty(self):
        self.lines.append(' ')

    def header(self):
        self.page += 1
        self.lines.append('1')
        self.lines.append(at(' ' + ' ' * 5 + self.stamp + ' ' * 10 + 'PIA Calculation', 70, 'Page' + fint(self.page, 3)))
        self.empty()
        self.empty()

    def title(self, text):
        self.header()
        self.line(at(' ', 20, text))
        self.empty()
        self.empty()

    def file_text(self):
        out = []
        for l in self.lines:
            out.append(('\f' if l[0] == '1' else '') + l[1:] + '\n')
        return ''.join(out)


# --- the computation, rule by rule -----------------------------------------
def index_and_select(earn, first, last, iy, n, disabled=()):
    used = {}
    prod = {}
    for y in range(first, last + 1):
        if y in disabled:
            used[y] = 0.0
            continue
        if y <= iy:
            prod[y] = AW[iy] * earn.get(y, 0.0)
            v = f32(prod[y] / AW[y])
            # held in single precision throughout: the product with 100 too
            v = f32(half_away(f32(v * 100.0)) / 100.0)
        else:
            v = f32(earn.get(y, 0.0))
        used[y] = v
    return used, prod, select(used, first, last, n)


def select(used, first, last, n):
    vals = [(used.get(y, 0.0), y) for y in range(first, last + 1)]
    k = len(vals)
    for i in range(k - 1):
        for j in range(i + 1, k):
            if vals[i][0] > vals[j][0]:
                vals[i], vals[j] = vals[j], vals[i]
    start = max(k - n, 0)
    total = 0.0
    flags = set()
    for v, y in vals[start:]:
        total += v
        flags.add(y)
    return flags, f32(total), math.trunc(total / (n * 12))


def bend_points(e):
    r = AW[e - 2] / AW[1977]
    return [half_away(180 * r), half_away(1085 * r)], [half_away(230 * r), half_away(332 * r), half_away(433 * r)]


PCT = [f32(0.90), f32(0.32), f32(0.15)]
MFB_PCT = [f32(1.50), f32(2.72), f32(1.34), f32(1.75)]


def pia_portions(aime, bp):
    return [f32(min(aime, bp[0])), f32(max(min(bp[1] - bp[0], aime - bp[0]), 0)), f32(max(aime - bp[1], 0))]


def pia_formula(pct, portions):
    pia = f32(0.0)
    for p, a in zip(pct, portions):
        pia = f32(pia + f32(p * a))
    return pia


def mfb_of(p, mbp, e):
    portions = [f32(min(mbp[0], p)), f32(max(min(mbp[1] - mbp[0], p - mbp[0]), 0)),
                f32(max(min(mbp[2] - mbp[1], p - mbp[1]), 0)), f32(max(p - mbp[2], 0))]
    total = 0.0
    for pc, po in zip(MFB_PCT, portions):
        total += pc * po
    return portions, round_dime(total, e - 1)


def increase(amount, y):
    return round_dime(amount * (1.0 + f32(BI[y]) / 100.0), y)


def spmin_fraction(y):
    return f32(0.25) if y < 1991 else f32(0.15)


def required_earnings(f, y):
    return half_away(f * OLD_LAW[y] * 100.0) / 100.0


# --- the report, section by section ---------------------------------------
def warnings(pg, case):
    if case.get('totalization'):
        if case['qc'] < 6: pg.line('      Warning! Not insured for totalization benefits')
        if case['qc'] >= case['qc_required']: pg.line('      Warning! Insured for regular benefits')
    elif case['qc'] < case['qc_required']:
        pg.line('      Warning! Not insured! Has' + fint(case['qc'], 3) + " QC's, needs" + fint(case['qc_required'], 3) + " QC's")


def formula_lines(pg, pct, portions, result):
    for k, (p, a) in enumerate(zip(pct, portions)):
        s = '        ' + freal(p, 3, 2) + ' *' + freal(a, 6, 0)
        s += ' +' if k < len(pct) - 1 else ' =' + freal(result, 8, 2)
        pg.line(s)
    pg.empty()


def increases_lines(pg, first, last):
    pg.line('      CPI increases applied:')
    for y in range(first, last + 1):
        pg.line('         ' + freal(f32(BI[y]), 4, 1) + ' % for ' + fint(y, 4))
    pg.empty()


def freeze_and_years(pg, case, n, dropout, elapsed, di):
    if case.get('disabled'):
        pg.line('      No years wholly within disability freeze')
        pg.empty()
    pg.line('      Number of DI dropout years =' + fint(di, 3)); pg.empty()
    pg.line('      Number of elapsed years =' + fint(elapsed, 3)); pg.empty()
    pg.line('      Number of dropout years =' + fint(dropout, 3)); pg.empty()
    pg.line('      Number of computation years = ' + fint(elapsed, 3) + ' -' + fint(dropout, 2) + ' = ' + fint(n, 2))


def amounts_at_entitlement(pg, pia, mfb, rule=0, factor=0.0, cap_pia=0.0):
    pg.line('      PIA at entitlement =' + freal(pia, 9, 2)); pg.empty()
    if rule in (1, 3):
        pg.line('      MFB at entitlement =')
        pg.line('        ' + freal(factor, 4, 2) + ' *' + freal(cap_pia, 9, 2))
        pg.line('        (MFB cap on DI cases) =' + freal(mfb, 9, 2))
    else:
        pg.line('      MFB at entitlement =' + freal(mfb, 9, 2))
    pg.empty()


def wage_indexed(pg, case):
    e = case['elig']
    iy = e - 2
    first, last = case['first_yr'], case['last_yr']
    earn = case['limited']
    n = case['n_comp']
    used, prod, (flags, total, aime) = index_and_select(earn, first, last, iy, n, case.get('freeze', ()))
    bp, mbp = bend_points(e)
    portions = pia_portions(aime, bp)
    pia_elig = round_dime(pia_formula(PCT, portions), e - 1)
    formula_pia = pia_elig
    case['aime'] = aime
    title = 'Wage-Indexed Formula (1977 Act)'

    pg.title(title)
    pg.line(at(' ', 34, 'Earnings        Indexed       High n'))
    pg.line('      Year      Earnings      * ' + freal(AW[iy], 11, 2) + '      Earnings       Years')
    pg.empty()
    for y in range(first, last + 1):
        s = '      ' + fint(y, 4) + freal(earn.get(y, 0.0), 14, 2)
        s += freal(prod[y], 19, 4) if y <= iy and y not in case.get('freeze', ()) else ' ' * 19
        s += freal(used[y], 14, 2)
        if y in flags: s += freal(used[y], 14, 2)
        pg.line(s)
    warnings(pg, case)

    pg.title(title)
    pg.line('      Base year for indexing = ' + fint(iy, 4)); pg.empty()
    freeze_and_years(pg, case, n, case['dropout'], case['elapsed'], case['di_years'])
    pg.empty()
    tot = case.get('totalization')
    if tot:
        pg.line('      Theoretical AIME =' + freal(total, 10, 2) + '/(' + fint(n, 2) + '*12) =' + freal(aime, 7, 0))
    else:
        pg.line('      AIME =' + freal(total, 10, 2) + '/(' + fint(n, 2) + '*12) =' + fint(aime, 7))
    pg.empty()
    pg.line('      PIA formula bend points =' + fint(bp[0], 5) + ' and' + fint(bp[1], 6)); pg.empty()
    pg.line('      MFB formula bend points =' + fint(mbp[0], 5) + ',' + fint(mbp[1], 5) + ' and' + fint(mbp[2], 5)); pg.empty()
    pg.line('      PIA at eligibility =')
    formula_lines(pg, PCT, portions, formula_pia)

    pension = case.get('pension', 0.0)
    if pension > 0.001 and e >= 1986 and not case.get('survivor'):
        pg.line('      Noncovered pension =' + freal(pension, 10, 2)); pg.empty()
        yoc = case['yoc_wep']
        assert yoc < 30
        pg.line('      Years of coverage =' + fint(yoc, 3)); pg.empty()
        less_half = round_dime(pia_elig - round_dime(0.5 * f32(pension), e - 1), e - 1)
        p1 = max(f32(0.9 - 0.1 * (e - 1985)) if False else max(f32(f32(0.9) - f32(0.1) * (e - 1985)), f32(0.4)), 0)
        step = f32(0.05) if case['benefit_year'] > 1988 else f32(0.1)
        p1 = max(p1, f32(f32(0.9) - step * (30 - yoc)))
        wep_pct = [p1, PCT[1], PCT[2]]
        reduced = round_dime(sum(p * a for p, a in zip(wep_pct, portions)), e - 1)
        pg.line('      PIA after windfall =')
        if reduced > less_half:
            formula_lines(pg, wep_pct, portions, reduced)
            pia_elig = reduced
        else:
            pg.line('      ' + freal(formula_pia, 9, 2) + ' - .5*' + freal(min(formula_pia, f32(pension)), 8, 2))
            pg.line('        =' + freal(less_half, 10, 2)); pg.empty()
            pia_elig = less_half
    pia = pia_elig
    increases = list(range(e, case['last_increase'] + 1))
    for y in increases:
        pia = increase(pia, y)
    if tot:
        theo = pia
        pia = round_dime(case['qc'] * theo / (4 * n), 1974 + case['incr_count_2'])
        assert not increases
        pia_elig = pia
        pro_aime = math.trunc(10 * pia_elig / 9) + 1
        assert 0.9 * bp[0] > pia_elig
        pg.line('      Theoretical PIA = ' + freal(theo, 9, 2)); pg.empty()
        pg.line('      Pro Rata PIA = (' + fint(3 * case['qc'], 3) + '/' + fint(12 * n, 3) + ') * ' + freal(theo, 9, 2) + ' = ' + freal(pia, 9, 2))
        pg.empty()
        pg.line('      Raw Pro Rata PIA = ' + freal(case['qc'] * theo / (4.0 * n), 9, 2)); pg.empty()
        pg.line('      Pro Rata AIME = ' + fint(pro_aime, 7)); pg.empty()
    mportions, mfb_elig = mfb_of(pia_elig, mbp, e)
    mfb = mfb_elig
    for y in increases:
        mfb = increase(mfb, y)
    rule = 0
    if case.get('disabled'):
        dib_elig = round_dime(f32(0.85) * aime, e - 1)
        assert not increases
        limit = 1.5 * pia
        if dib_elig > limit:
            rule, factor, mfb = 1, 1.5, round_dime(limit, e - 1)
        elif dib_elig < pia:
            rule, factor, mfb = 3, 1.0, pia
        else:
            rule, factor, mfb = 2, f32(0.85), dib_elig
        case['dib'] = (dib_elig, limit)
    if rule == 2:
        pg.line('      MFB at eligibility =')
        pg.line('        ' + freal(factor, 4, 2) + ' *' + fint(aime, 7))
        pg.line('        (MFB cap on DI cases) =' + freal(dib_elig, 9, 2)); pg.empty()
    elif rule == 0:
        pg.line('      MFB at eligibility =')
        for k in range(3):
            pg.line('        ' + freal(MFB_PCT[k], 4, 2) + ' *' + freal(mportions[k], 8, 2) + ' +')
        pg.line('        ' + freal(MFB_PCT[3], 4, 2) + ' *' + freal(mportions[3], 8, 2) + ' =' + freal(mfb_elig, 10, 2))
        pg.empty()
    if increases:
        increases_lines(pg, increases[0], increases[-1])
    amounts_at_entitlement(pg, pia, mfb, rule, 1.5 if rule == 1 else 1.0, pia)
    warnings(pg, case)
    case['pia3'] = pia


def special_minimum(pg, case):
    title = 'Special Minimum'
    total = case['total']
    first, last = max(case['first_year'], 1951), min(case['last_year'], case['last_yr'])
    pg.title(title)
    pg.line(at(' ', 28, 'percent of'))
    pg.line(at(' ', 30, 'old-law'))
    pg.line(at(' ', 31, 'base      required   years of'))
    pg.line('      year      earnings    required    earnings   coverage')
    pg.empty()
    yoc = 0
    if case['first_year'] < 1951:
        yoc = min(int(case['early_total'] / 900), 14)
        pg.line('      1937-50' + freal(case['early_total'], 11, 2) + fint(yoc, 32))
    for y in range(first, last + 1):
        f = spmin_fraction(y)
        req = required_earnings(f, y)
        mark = 1 if req <= total.get(y, 0.0) else 0
        yoc += mark
        pg.line('      ' + fint(y, 4) + freal(total.get(y, 0.0), 14, 2) + freal(f, 10, 2) + freal(req, 14, 2) + fint(mark, 8))
    warnings(pg, case)
    over = max(min(30, yoc) - 10, 0)
    amount = f32(11.50)
    pia = f32(over * amount)
    mfb = round_dime(1.5 * pia, 1978)
    pg.title(title)
    pg.line('      Years of coverage =' + fint(yoc, 3)); pg.empty()
    pg.line('      Years of coverage over 10, up to ' + fint(30, 2) + ' = ' + fint(over, 2)); pg.empty()
    pg.line('      Amount per year =' + freal(amount, 6, 2)); pg.empty()
    pg.line('      January 1979 PIA = ' + fint(over, 2) + ' *' + freal(amount, 6, 2) + ' =' + freal(pia, 8, 2)); pg.empty()
    # The January 1979 family maximum and the increases from June 1979.
    if (case['benefit_year'], case.get('benefit_month', 2)) >= (1979, 6):
        pg.line('      MFB in January 1979 =' + freal(mfb, 9, 2)); pg.empty()
    count = case['incr_count_2'] - 4
    p = pia
    for k in range(count):
        y = 1979 + k
        p = increase(p, y)
        mfb = increase(mfb, y)
        mfb = max(mfb, round_dime(1.5 * p, y))
    if count > 0:
        increases_lines(pg, 1979, 1979 + count - 1)
    rule = 0
    if case.get('disabled'):
        dib_elig, limit = case['dib']
        if dib_elig > limit: rule, mfb = 1, round_dime(limit, case['elig'] - 1)
        elif dib_elig < p: rule, mfb = 3, p
        else: rule, mfb = 2, dib_elig
    amounts_at_entitlement(pg, p, mfb, rule, 1.5 if rule == 1 else 1.0, case.get('pia3', 0.0) if rule == 1 else p)
    warnings(pg, case)


def contributions(pg, case):
    pg.header()
    pg.line(at(' ', 30, 'Contributions'))
    pg.empty()
    pg.line('      year    Earnings     OASI       DI      OASDI       HI     OASDHI')
    pg.empty()
    totals = [f32(0.0)] * 5
    earn_total = f32(0.0)
    for y in range(case['first_year'], case['last_year'] + 1):
        e = case['entered'].get(y, 0.0)
        lim = min(e, BASE[y])
        r = rates(y)
        taxes = [f32(r[k] * lim / 100.0) for k in range(3)]
        hi = f32(r[3] * min(e, hi_base(y)) / 100.0)
        taxes += [hi, f32(taxes[2] + hi)]
        for k in range(5): totals[k] = f32(totals[k] + taxes[k])
        earn_total = f32(earn_total + e)
        pg.line('      ' + fint(y, 4) + freal(e, 12, 2) + ''.join(freal(t, 10, 2) for t in taxes))
    pg.empty()
    pg.line('      Total' + freal(earn_total, 11, 2) + ''.join(freal(t, 10, 2) for t in totals))


def table_earnings_page(pg, case, title, used, flags):
    pg.title(title)
    pg.line(at(' ', 30, 'High n'))
    pg.line('      Year      Earnings       Years')
    pg.empty()
    for y in range(case['first_yr'], case['last_yr'] + 1):
        s = '      ' + fint(y, 4) + freal(case['limited'].get(y, 0.0), 14, 2)
        if y in flags: s += freal(used[y], 14, 2)
        pg.line(s)
    warnings(pg, case)


F = f32
# The June 1974 table for an AME from 657 to 750: the 1971 table's formula
# above 656, the 20 percent of 1972 and the 11 percent of June 1974.
def june_1974_table(a):
    if a == 250:
        # The bracket tables at 250: 1958 0.214 x 250 + 41.195 -> 95 (MFB
        # 0.8 x 253 = 202.40), 1965 101.70, 1967 115.00, 1969 132.30, 1971
        # 145.60 (MFB 222.70), 1972 174.80 (MFB 267.30), June 1974 194.10
        # (MFB 296.80).
        return 194.10, 296.80
    assert 657 <= a <= 1000
    if a <= 750:
        pia = (a + 4) // 5 + 145.40
        mfb = round_dime(1.75 * pia, 1971)
        pia, mfb = round_dime(F(1.2) * pia, 1972), round_dime(F(1.2) * mfb, 1972)
        mfb = max(mfb, round_dime(1.5 * pia, 1972))
    else:
        pia = (a + 4) // 5 + 204.50
        mfb = round_dime(1.75 * pia, 1972)
    pia, mfb = round_dime(F(1.11) * pia, 1974), round_dime(F(1.11) * mfb, 1974)
    mfb = max(mfb, round_dime(1.5 * pia, 1974))
    return pia, mfb


def transitional_guarantee(pg, case):
    title = 'Transitional Guarantee (1977 Act)'
    e = case['elig']
    used = {y: f32(case['limited'].get(y, 0.0)) for y in range(case['first_yr'], e)}
    flags, total, ame = select(used, case['first_yr'], case['elig_old'] - 1, case['n_comp'])
    table_earnings_page(pg, case, title, used, flags)
    pia, mfb = june_1974_table(ame)
    for y in range(1975, 1979):
        pia = increase(pia, y)
        mfb = increase(mfb, y)
        mfb = max(mfb, round_dime(1.5 * pia, y))
    dec78 = pia
    _, mbp = bend_points(e)
    mportions, mfb_elig = mfb_of(dec78, mbp, e)
    pg.title(title)
    freeze_and_years(pg, case, case['n_comp'], case['dropout'], case['elapsed'], case['di_years'])
    pg.empty()
    pg.line('      AME =' + freal(total, 10, 2) + '/(' + fint(case['n_comp'], 2) + '*12)=' + fint(ame, 6)); pg.empty()
    pg.line('      Dec 1978 PIA =' + freal(dec78, 8, 2)); pg.empty()
    pg.line('      MFB formula bend points =' + fint(mbp[0], 5) + ',' + fint(mbp[1], 5) + ' and' + fint(mbp[2], 5)); pg.empty()
    pg.line('      MFB at eligibility =')
    for k in range(3):
        pg.line('        ' + freal(MFB_PCT[k], 4, 2) + ' *' + freal(mportions[k], 8, 2) + ' +')
    pg.line('        ' + freal(MFB_PCT[3], 4, 2) + ' *' + freal(mportions[3], 8, 2) + ' =' + freal(mfb_elig, 10, 2))
    pg.empty()
    increases = list(range(e, case['last_increase'] + 1))
    pia, mfb = dec78, mfb_elig
    for y in increases:
        pia, mfb = increase(pia, y), increase(mfb, y)
    if increases: increases_lines(pg, increases[0], increases[-1])
    amounts_at_entitlement(pg, pia, mfb)
    warnings(pg, case)


def dec_1978(ame):
    pia, mfb = june_1974_table(ame)
    for y in range(1975, 1979):
        pia = increase(pia, y)
        mfb = increase(mfb, y)
        mfb = max(mfb, round_dime(1.5 * pia, y))
    return pia


def old_start(pg, case):
    title = 'Old-Start Calculation'
    e = case['elig']
    last = e - 1 if case['last_yr'] >= e else case['last_yr']
    used = {y: f32(case['early'].get(y, 0.0)) for y in range(1937, 1951)}
    for y in range(1951, last + 1):
        used[y] = f32(case['limited'].get(y, 0.0))
    n = case['os_n']
    flags, total, ame = select(used, 1937, last, n)
    pg.title(title)
    pg.line(at(at(' ', 24, 'Imputed'), 35, 'High n'))
    pg.line('      Year  Earnings  Earnings    Years')
    pg.empty()
    for y in range(1937, last + 1):
        earned = case['limited'].get(y, 0.0) if y > 1950 else min(case['early'].get(y, 0.0), 3000.0)
        s = '      ' + fint(y, 4) + freal(earned, 10, 2) + freal(used[y], 10, 2)
        if y in flags: s += freal(used[y], 10, 2)
        pg.line(s)
    warnings(pg, case)

    pib = f32(f32(F(0.40) * f32(min(ame, 50))) + f32(F(0.10) * f32(max(min(ame - 50, 200), 0))))
    incr = max(min(int(case['early_total']) // 1650, 14), 4)
    pib_incr = f32(f32(1.0 + f32(incr / 100.0)) * pib)
    assert pib_incr > 44.88  # row 51 of the 1958 conversion table: AME 250
    pg.title(title)
    pg.line('      Applicable method: 1977 Amendments')
    pg.line('        ' + 'December 1978 PIA Table'.ljust(24))
    pg.empty()
    freeze_and_years(pg, case, n, case['os_dropout'], case['os_elapsed'], 0)
    pg.empty()
    pg.line('      AME =' + freal(total, 10, 2) + '/(' + fint(n, 2) + '*12)=' + fint(ame, 6)); pg.empty()
    pg.line('      PIB before applying increment years =')
    formula_lines(pg, [F(0.40), F(0.10)], [f32(min(ame, 50)), f32(max(min(ame - 50, 200), 0))], pib)
    pg.line('      Increment years = ' + fint(incr, 2)); pg.empty()
    pg.line('      PIB after applying increment years =' + freal(pib_incr, 7, 2)); pg.empty()
    pg.line('      New-Start AME =' + fint(250, 6)); pg.empty()
    pia = dec_1978(250)
    pg.line('      Dec 1978 PIA =' + freal(pia, 8, 2)); pg.empty()
    _, mbp = bend_points(e)
    pg.line('      MFB formula bend points =' + fint(mbp[0], 5) + ',' + fint(mbp[1], 5) + ' and' + fint(mbp[2], 5)); pg.empty()
    mportions, mfb = mfb_of(pia, mbp, e)
    pg.line('      MFB at eligibility =')
    for k in range(3):
        pg.line('        ' + freal(MFB_PCT[k], 4, 2) + ' *' + freal(mportions[k], 8, 2) + ' +')
    pg.line('        ' + freal(MFB_PCT[3], 4, 2) + ' *' + freal(mportions[3], 8, 2) + ' =' + freal(mfb, 10, 2))
    pg.empty()
    increases = list(range(e, case['last_increase'] + 1))
    for y in increases:
        pia, mfb = increase(pia, y), increase(mfb, y)
    if increases: increases_lines(pg, increases[0], increases[-1])
    amounts_at_entitlement(pg, pia, mfb)
    warnings(pg, case)


def new_start(pg, case):
    title = 'New-Start Calculation (pre-1977 Act)'
    used = {y: f32(case['limited'].get(y, 0.0)) for y in range(case['first_yr'], case['last_yr'] + 1)}
    flags, total, ame = select(used, case['first_yr'], case['last_yr'], case['n_comp'])
    table_earnings_page(pg, case, title, used, flags)
    pia, mfb = june_1974_table(ame)
    last = 1974 + case['incr_count_2']
    for y in range(1975, last + 1):
        pia = increase(pia, y)
        mfb = increase(mfb, y)
        mfb = max(mfb, round_dime(1.5 * pia, y))
    pg.title(title)
    freeze_and_years(pg, case, case['n_comp'], case['dropout'], case['elapsed'], case['di_years'])
    pg.empty()
    pg.line('      AME =' + freal(total, 10, 2) + '/(' + fint(case['n_comp'], 2) + '*12)=' + fint(ame, 6)); pg.empty()
    pg.line('      Applicable table: 1973 Act'); pg.empty()
    increases_lines(pg, 1975, last)
    amounts_at_entitlement(pg, pia, mfb)
    warnings(pg, case)


MONTHS = ["  January", " February", "    March", "    April", "      May", "     June",
          "July     ", "   August", "September", "  October", " November", " December"]


def reindexed_widow(pg, case):
    title = 'Re-indexed Widow (1983 Act)'
    e = case['widow_index_yr']
    iy = e - 2
    first, last = case['first_yr'], case['last_yr']
    earn = case['limited']
    n = case['n_comp']
    used, prod, (flags, total, aime) = index_and_select(earn, first, last, iy, n)
    bp, _ = bend_points(e)
    portions = pia_portions(aime, bp)
    pia_elig = round_dime(pia_formula(PCT, portions), e - 1)
    pg.title(title)
    pg.line(at(' ', 34, 'Earnings        Indexed       High n'))
    pg.line('      Year      Earnings      * ' + freal(AW[iy], 11, 2) + '      Earnings       Years')
    pg.empty()
    for y in range(first, last + 1):
        s = '      ' + fint(y, 4) + freal(earn.get(y, 0.0), 14, 2)
        s += freal(prod[y], 19, 4) if y <= iy else ' ' * 19
        s += freal(used[y], 14, 2)
        if y in flags: s += freal(used[y], 14, 2)
        pg.line(s)
    warnings(pg, case)
    pg.title(title)
    m, d, y = case['widow_birth']
    pg.line('      Widow(er) born on ' + MONTHS[m - 1] + ' ' + fint(d, 2) + ', ' + fint(y, 4)); pg.empty()
    pg.line('      Base year for indexing = ' + fint(iy, 4)); pg.empty()
    freeze_and_years(pg, case, n, case['dropout'], case['elapsed'], case['di_years'])
    pg.empty()
    pg.line('      AIME =' + freal(total, 10, 2) + '/(' + fint(n, 2) + '*12) =' + fint(aime, 7))
    pg.empty()
    pg.line('      PIA formula bend points =' + fint(bp[0], 5) + ' and' + fint(bp[1], 6)); pg.empty()
    pg.line('      PIA at eligibility =')
    formula_lines(pg, PCT, portions, pia_elig)
    assert case['benefit_year'] <= e  # no increase from the widow's indexing year
    pg.line('      PIA at entitlement =' + freal(pia_elig, 9, 2)); pg.empty()
    pg.line('      MFB at entitlement = (same as for wage-indexed)'); pg.empty()
    warnings(pg, case)


def frozen_minimum(pg, case):
    pg.title('Frozen Minimum (1977 Act)')
    pg.line('      PIA at eligibility =' + freal(122.00, 9, 2)); pg.empty()
    pg.line('      MFB at eligibility =' + freal(183.00, 9, 2)); pg.empty()
    assert not case.get('frozen_increases')
    amounts_at_entitlement(pg, 122.00, 183.00)
    warnings(pg, case)


def report(case, stamp=STAMP):
    pg = Pages(4, stamp)
    if case.get('old_start'):
        old_start(pg, case)
    if case.get('new_start'):
        new_start(pg, case)
    else:
        wage_indexed(pg, case)
    if case.get('transitional'):
        transitional_guarantee(pg, case)
    if not case.get('totalization'):
        special_minimum(pg, case)
    if case.get('widow_index_yr'):
        reindexed_widow(pg, case)
    if case.get('frozen'):
        frozen_minimum(pg, case)
    contributions(pg, case)
    return pg.file_text()


def flat(first, last, amount):
    return {y: amount for y in range(first, last + 1)}


# --- the cases ----------------------------------------------------------------
# Old-age, born February 2, 1933, entitled February 1995 (36 months before 65):
# eligibility 1995, 20000 a year 1985-1994. Elapsed 1955-1994: 40, dropout 5.
old_age = dict(name='old_age_reduction', elig=1995, first_yr=1985, last_yr=1994, first_year=1985,
               last_year=1994, n_comp=35, dropout=5, elapsed=40, di_years=0, qc=40, qc_required=40,
               last_increase=1994 - 1, incr_count_2=20, benefit_year=1995)
# Increases from eligibility: none before the December 1995 increase.
old_age['last_increase'] = 1994
old_age['entered'] = flat(1985, 1994, 20000.0)
old_age['limited'] = old_age['total'] = old_age['entered']
old_age['last_increase'] = old_age['elig'] - 1

# Young survivor of a worker born February 2, 1955, who died in June 1995:
# eligibility 1995, 20000 a year 1985-1995 (the year of death counts).
# Elapsed 1976-1994: 18, dropout 5, 13 computation years.
survivor = dict(name='survivor', elig=1995, first_yr=1985, last_yr=1995, first_year=1985,
                last_year=1995, n_comp=13, dropout=5, elapsed=18, di_years=0, qc=44, qc_required=18,
                incr_count_2=20, benefit_year=1995, survivor=True)
survivor['entered'] = flat(1985, 1995, 20000.0)
survivor['limited'] = survivor['total'] = survivor['entered']
survivor['last_increase'] = survivor['elig'] - 1

# Disabled worker born February 2, 1950, onset March 15, 1994, entitled
# September 1994: eligibility 1994, 20000 a year 1985-1993. Elapsed
# 1971-1993: 22, disability dropout 22 / 5 = 4, 18 computation years.
disability = dict(name='disability', elig=1994, first_yr=1985, last_yr=1993, first_year=1985,
                  last_year=1993, n_comp=18, dropout=4, elapsed=22, di_years=0, qc=36, qc_required=22,
                  incr_count_2=19, benefit_year=1994, disabled=True)
disability['entered'] = flat(1985, 1993, 20000.0)
disability['limited'] = disability['total'] = disability['entered']
disability['last_increase'] = disability['elig'] - 1

# Worker born February 2, 1930, entitled at 65 in February 1995 with a
# noncovered pension of 300 a month: eligibility 1992, 20000 a year
# 1985-1994, 10 years of coverage. Elapsed 1951-1991: 41, at most 40.
windfall = dict(name='windfall', elig=1992, first_yr=1985, last_yr=1994, first_year=1985,
                last_year=1994, n_comp=35, dropout=5, elapsed=40, di_years=0, qc=40, qc_required=40,
                incr_count_2=20, benefit_year=1995, pension=300.0, yoc_wep=10)
windfall['entered'] = flat(1985, 1994, 20000.0)
windfall['limited'] = windfall['total'] = windfall['entered']
windfall['last_increase'] = 1994

# Totalization: born February 2, 1933, entitled February 1995, 20000 a year
# 1980-1989 with 4 quarters each here. The attributed earnings run over
# 1955-1994 at the average ratio times the average wage.
tot = dict(name='totalization', elig=1995, first_yr=1955, last_yr=1994, first_year=1980,
           last_year=1989, n_comp=35, dropout=5, elapsed=40, di_years=0, qc=40, qc_required=40,
           incr_count_2=20, benefit_year=1995, totalization=True)
tot['entered'] = flat(1980, 1989, 20000.0)
ratio_sum = f32(0.0)
for y in range(1980, 1990):
    v = f32(min(4 * BASE[y] / 4, 20000.0))
    ratio_sum = f32(ratio_sum + f32(half_away(v / AW[y] * 100000) / 100000))
avg = f32(half_away(ratio_sum * 400000 / 40) / 100000)
col2 = {y: half_away(avg * AW[y] * 100) / 100 for y in range(1955, 1995)}
tot['limited'] = {y: min(v, BASE[y]) for y, v in col2.items()}
tot['last_increase'] = tot['elig'] - 1
# The calculation extends the case's span of years back to the year of
# attaining 22 and on to the year of eligibility; the contributions page
# lists that span (no earnings outside 1980-1989).
tot['first_year'], tot['last_year'] = 1955, 1995

# Worker born February 2, 1918, entitled at 65 in February 1983: eligible in
# 1980 (old-law eligibility 1980, within the five years of the guarantee),
# 20000 a year 1951-1979 (the base up to 1978). Elapsed 1951-1979: 29,
# dropout 5, 24 computation years. Increases of December 1980 to 1982 (the
# month of the increase is December for a benefit year from 1983).
guarantee = dict(name='transitional_guarantee', elig=1980, elig_old=1980, first_yr=1951, last_yr=1982,
                 first_year=1951, last_year=1979, n_comp=24, dropout=5, elapsed=29, di_years=0,
                 qc=116, qc_required=29, incr_count_2=8, benefit_year=1983, transitional=True, frozen=True)
guarantee['entered'] = flat(1951, 1979, 20000.0)
guarantee['total'] = guarantee['entered']
guarantee['limited'] = {y: min(20000.0, BASE[y]) for y in range(1951, 1980)}
guarantee['last_increase'] = 1982

# Worker born February 2, 1916, entitled at 63 in February 1979: first
# eligible in 1978, so the PIA table of the pre-1977 law applies; 20000 a
# year 1951-1978 (the base up to 1978). Elapsed 1951-1977: 27, dropout 5, 22
# computation years over 1951-1978 (the year before the benefit year). The
# June 1974 table is carried through the increases of 1975 to 1978 (four
# increases counted from 1975 before June 1979).
table_case = dict(name='pia_table', elig=1978, first_yr=1951, last_yr=1978, first_year=1951, last_year=1978,
                  n_comp=22, dropout=5, elapsed=27, di_years=0, qc=112, qc_required=27, incr_count_2=4,
                  benefit_year=1979, new_start=True)
table_case['entered'] = flat(1951, 1978, 20000.0)
table_case['total'] = table_case['entered']
table_case['limited'] = {y: min(20000.0, BASE[y]) for y in range(1951, 1979)}

# The case of the calc_old_age_reduction transcript: born February 2, 1933,
# entitled February 1995, earnings of type "maximum" 1955-1994 (999999 a
# year, limited to the base). Elapsed 1955-1994: 40, dropout 5.
maximum = dict(name='maximum', elig=1995, first_yr=1955, last_yr=1994, first_year=1955, last_year=1994,
               n_comp=35, dropout=5, elapsed=40, di_years=0, qc=4 * 40, qc_required=40, incr_count_2=20,
               benefit_year=1995)
maximum['entered'] = maximum['total'] = flat(1955, 1994, 999999.0)
maximum['limited'] = {y: float(BASE[y]) for y in range(1955, 1995)}
maximum['last_increase'] = 1994

# Aged widow born February 2, 1930, entitled at 60 in February 1990, of a
# worker born February 2, 1935, who died in June 1985 (before 62) with 20000 a
# year 1975-1985. The worker is eligible in 1985 (elapsed 1956-1984: 28,
# dropout 5, 23 computation years; increases of December 1985 to 1989). The
# widow attains 60 in 1990: the earnings are indexed again to AW(1988) with
# the bend points of 1990.
widow = dict(name='reindexed_widow', elig=1985, first_yr=1975, last_yr=1985, first_year=1975, last_year=1985,
             n_comp=23, dropout=5, elapsed=28, di_years=0, qc=44, qc_required=28, incr_count_2=15,
             benefit_year=1990, survivor=True, widow_index_yr=1990, widow_birth=(2, 2, 1930))
widow['entered'] = widow['total'] = flat(1975, 1985, 20000.0)
widow['limited'] = {y: min(20000.0, BASE[y]) for y in range(1975, 1986)}
widow['last_increase'] = 1989

# Worker born February 2, 1920, entitled at 65 in February 1985, with 2310 a
# year 1941-1950 (23100 in all, 40 quarters) and 20000 a year 1951-1981.
# Eligible 1982 (old-law eligibility 1982): the Old-Start method under the
# December 1978 table, the transitional guarantee and the wage-indexed PIA.
# Old-Start: years from 1941 (attaining 21) to 1981: 40, dropout 5, 35; the
# 1937-1950 total is spread over 1941-1950 (the year of attaining 22 on),
# 2310 a year; 14 increment years (23100 / 1650). From 1951: elapsed 31,
# dropout 5, 26 computation years.
old = dict(name='old_start', elig=1982, elig_old=1982, first_yr=1951, last_yr=1984, first_year=1941,
           last_year=1981, n_comp=26, dropout=5, elapsed=31, di_years=0, qc=164, qc_required=31,
           incr_count_2=10, benefit_year=1985, transitional=True, old_start=True, os_n=35, os_dropout=5,
           os_elapsed=40, early_total=23100.0)
old['early'] = flat(1941, 1950, 2310.0)
old['entered'] = dict(old['early'])
old['entered'].update(flat(1951, 1981, 20000.0))
old['total'] = old['entered']
old['limited'] = {y: min(20000.0, BASE[y]) for y in range(1951, 1982)}
old['last_increase'] = 1984

# The case of the calc_disability transcript: the disability case above with
# low earnings (0.45 x AW, single precision) 1972-1993 in place of 20000.
low = dict(disability, name='disability_low', first_year=1972, first_yr=1972, qc=88)
low['entered'] = {y: f32(f32(0.45) * AW[y]) for y in range(1972, 1994)}
low['total'] = low['limited'] = low['entered']

# The case of the calc_survivor transcript: young survivor of a worker born
# 1955 who died in June 1995, earnings of type "maximum" 1977-1995.
# Elapsed 1977-1994: 18, dropout 5, 13 computation years.
max_survivor = dict(survivor, name='survivor_maximum', first_yr=1977, first_year=1977, qc=76)
max_survivor['entered'] = max_survivor['total'] = flat(1977, 1995, 999999.0)
max_survivor['limited'] = {y: float(BASE[y]) for y in range(1977, 1996)}

if __name__ == '__main__':
    for case in (old_age, survivor, disability, windfall, tot, guarantee, table_case, widow, old):
        with open(os.path.join(HERE, case['name'] + '.expected'), 'w') as f:
            f.write(report(case))
        print(case['name'], 'AIME', case.get('aime'), 'PIA', case.get('pia3'))

    # Choice 3 of the print menu for the case of the calc_old_age_reduction
    # transcript: the three summary pages (the two-page summary of the same
    # case, print_command_fails) followed by the detailed pages.
    transcripts = os.path.join(HERE, '..', 'transcripts')
    with open(os.path.join(transcripts, 'print_command_fails.outfiles', 'outfile.01')) as f:
        summary = f.read()
    with open(os.path.join(transcripts, 'print_details_old_age_reduction.outfiles', 'outfile.01'), 'w') as f:
        f.write(summary + report(maximum, TRANSCRIPT_STAMP))
    # The same for the totalization case of calc_totalization_insured, after
    # its two-page summary as print_totalization expects it.
    with open(os.path.join(transcripts, 'print_totalization.outfiles', 'outfile.01')) as f:
        summary = f.read()
    with open(os.path.join(transcripts, 'print_details_totalization.outfiles', 'outfile.01'), 'w') as f:
        f.write(summary + report(tot, TRANSCRIPT_STAMP))
    # And for the disability case of calc_disability, after the two-page
    # summary of print_disability (its second file).
    with open(os.path.join(transcripts, 'print_disability.outfiles', 'outfile.02')) as f:
        summary = f.read()
    with open(os.path.join(transcripts, 'print_details_disability.outfiles', 'outfile.01'), 'w') as f:
        f.write(summary + report(low, TRANSCRIPT_STAMP))
    # And for the survivor case of calc_survivor, after the two-page summary
    # of print_survivor (its second file).
    with open(os.path.join(transcripts, 'print_survivor.outfiles', 'outfile.02')) as f:
        summary = f.read()
    with open(os.path.join(transcripts, 'print_details_survivor.outfiles', 'outfile.01'), 'w') as f:
        f.write(summary + report(max_survivor, TRANSCRIPT_STAMP))
