#!/usr/bin/env python3
"""Working of the printout of print_details_law_change_old_law.

The man of calc_law_change_tg_after_62 (born February 2, 1918, eligible,
also under the old law, at 62 in 1980; 1000 a year 1951-1975 and 30000
limited to the base 1976-1982; entitled at 65 in February 1983) under
change 17 of type 1 (average of the old-law and the AIME PIA, five-year
guarantee period) and change 11 from 1983 (which does not touch an old-age
case). The figures are worked from the published 1997 series and the rules
of the computation with the helpers of ../../output/detailed/work_pages.py;
the pages are laid out from the report's texts and columns. Running it
rewrites print_details_law_change_old_law.outfiles/outfile.01; the program
itself is never consulted.
"""
import math
import os
import sys

# The helpers live in another folder: leave no compiled copy there.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'output', 'detailed'))
import work_pages as w  # noqa: E402
from work_pages import f32, fint, freal, at, round_dime, increase, F  # noqa: E402

MONTHS = w.MONTHS


# --- the pre-1977 tables, for the AMEs of this case ----------------------
def nearest_dollar(x):
    frac = x - math.floor(x)
    return math.floor(x) + 1 if frac > 0.49999 else math.floor(x)


def table_1958(a):
    # A above 110 (both AMEs here): 0.5885 x 110 + 0.214 x (A - 110), to the
    # dollar; the top of the bracket steps up while 0.214 n + 41.195 gives
    # the same dollar.
    assert 127 < a <= 553
    pia = nearest_dollar(F(0.5885) * 110 + F(0.214) * (a - 110))
    n = a
    while nearest_dollar(F(0.214) * n + F(41.195)) == pia: n += 1
    return pia, F(0.8) * (n - 1), n - 1


def table_june_1974(a):
    if a <= 553:
        # 315 to 370: the 1965 MFB is 0.8 x the top of the 1958 bracket.
        assert 315 <= a <= 370
        p58, m58, n = table_1958(a)
        p65 = round_dime(F(1.07) * p58, 1965)
        m65 = F(0.8) * n
        p67, m67 = round_dime(F(1.13) * p65, 1968), m65
    else:
        # Above 553 in 1967: 0.2843 x (A - 550) + 189.598 to the dollar; the
        # top of its bracket n; MFB 0.4 x (n - 436) + 348.8.
        assert 553 < a <= 627
        g = lambda n: nearest_dollar(F(0.2843) * (n - 550) + F(189.598))
        p67 = g(a)
        n = a
        while g(n) == p67: n += 1
        n -= 1
        m67 = min(F(0.4) * (n - 436) + F(348.8), F(434.4))
    p69 = round_dime(F(1.15) * p67, 1970)
    m69 = m67  # above 239
    p71 = round_dime(F(1.10) * p69, 1971)
    m71 = round_dime(F(0.88) * n, 1971) if a <= 436 else round_dime(F(0.44) * (n - 436) + F(383.68), 1971)
    m71 = max(m71, round_dime(1.5 * p71, 1971))  # A of 240 or more
    p72, m72 = round_dime(F(1.2) * p71, 1972), round_dime(F(1.2) * m71, 1972)
    m72 = max(m72, round_dime(1.5 * p72, 1972))
    p74, m74 = round_dime(F(1.11) * p72, 1974), round_dime(F(1.11) * m72, 1974)
    m74 = max(m74, round_dime(1.5 * p74, 1974))
    return p74, m74


def carried(a, last):
    pia, mfb = table_june_1974(a)
    for y in range(1975, last + 1):
        pia, mfb = increase(pia, y), increase(mfb, y)
        mfb = max(mfb, round_dime(1.5 * pia, y))
    return pia, mfb


# --- the case ------------------------------------------------------------
entered = {y: (1000.0 if y <= 1975 else 30000.0) for y in range(1951, 1983)}
case = dict(name='law_change_old_law', elig=1980, elig_old=1980, first_yr=1951, last_yr=1982,
            first_year=1951, last_year=1982, n_comp=24, dropout=5, elapsed=29, di_years=0,
            qc=128, qc_required=29, incr_count_2=8, benefit_year=1983, last_increase=1982)
case['entered'] = case['total'] = entered
case['limited'] = {y: min(v, w.BASE[y]) for y, v in entered.items()}
# Quarters: 108 for 1951-1977 as the case holds them, 4 a year 1978-1982.
QC_AMOUNT = {1978: 250.00, 1979: 260.00, 1980: 290.00, 1981: 310.00, 1982: 340.00}

# Method 2 (New-Start, run for change 17 within the guarantee period):
# the 24 highest years of 1951-1982, no weighting.
ns_used = {y: f32(case['limited'][y]) for y in range(1951, 1983)}
ns_flags, ns_total, ns_ame = w.select(ns_used, 1951, 1982, 24)
old_pia, old_mfb = carried(ns_ame, 1982)
# Method 4 (transitional guarantee): the years before 1980.
tg_used = {y: f32(case['limited'][y]) for y in range(1951, 1980)}
tg_flags, tg_total, tg_ame = w.select(tg_used, 1951, 1979, 24)
dec78, _ = carried(tg_ame, 1978)
_, mbp = w.bend_points(1980)
tg_portions, tg_mfb_elig = w.mfb_of(dec78, mbp, 1980)


# --- the summary pages ---------------------------------------------------
def summary_pages(pg, pia3, mfb3, spmin, blend):
    pg.page = 0
    pg.header()
    pg.line(at(' ', 26, 'Summary of Results'))
    pg.empty()
    pg.line('      ' + '  Male' + ' born on ' + MONTHS[1] + ' ' + fint(2, 2) + ', ' + fint(1918, 4))
    pg.line('      Retired in ' + MONTHS[1] + ' ' + fint(1983, 4) + ' at age' + fint(65, 3) + ' and ' + fint(0, 2) + ' months')
    pg.line('      Normal retirement age =' + fint(65, 3) + ' and ' + fint(0, 2) + ' months')
    pg.line('      Early retirement age =' + fint(62, 3) + ' and ' + fint(0, 2) + ' months')
    amounts = {2: (0.0, 0.0), 3: (pia3, mfb3), 4: (0.0, 0.0), 5: spmin, 7: (122.00, 183.00), 8: blend}
    titles = ["Old-Start Calculation", "New-Start Calculation (pre-1977 Act)", "Wage-Indexed Formula (1977 Act)",
              "Transitional Guarantee (1977 Act)", "Special Minimum", "Re-indexed Widow (1983 Act)",
              "Frozen Minimum (1977 Act)", "Change in law"]
    for m in range(1, 9):
        pg.empty()
        pg.line('      ' + titles[m - 1].ljust(40))
        if m in amounts:
            pg.line('        PIA = ' + freal(amounts[m][0], 9, 2))
            pg.line('        MFB = ' + freal(amounts[m][1], 9, 2))
        else:
            pg.line('        Not applicable')
    pg.empty()
    # Method 8 gave the PIA: the average monthly earnings line, with its AME
    # (none: 0).
    pg.line('      Average Monthly Earnings   = ' + fint(0, 9))
    pg.line('      Primary Insurance Amount   = ' + freal(blend[0], 9, 2))
    pg.line('      Number of months Increment = ' + fint(0, 9))
    benefit = round_dime(blend[0] * 1.0, 1982)
    pg.line('      Benefit before rounding    = ' + freal(benefit, 9, 2))
    pg.line('      Benefit after rounding     = ' + freal(math.floor(benefit), 9, 2))
    pg.line('      Maximum Family Benefit     = ' + freal(blend[1], 9, 2))
    pg.empty(); pg.empty(); pg.empty()
    # The changes in force, in their order, with their parameters.
    pg.line('      Changes from present law:')
    pg.line('      ' + 'no re-indexed widow guarantee'.ljust(65))
    pg.line('      No Re-indexed widow effective' + fint(1983, 5))
    pg.line('      ' + 'use average of old-law and aime for transitional guar'.ljust(65))
    pg.line('      ' + '5-year guarantee period'.ljust(65))
    # Both assumption sets are 5 (the case reaches no projected year).
    pg.empty()
    pg.line('      The estimates on this statement are based on your earnings')
    pg.line('      record and any information you gave us.  We used current')
    pg.line('      dollar values for these estimates.')

    pg.header()
    pg.line(at(' ', 16, 'Earnings Used In PIA Calculation'))
    pg.empty(); pg.empty()
    pg.line(at(' ', 40, 'Amount    Quarters'))
    pg.line(at(' ', 17, 'Annual      Maximum     per         of'))
    pg.line('      year     earnings     earnings     QC      coverage')
    pg.empty()
    for y in range(1951, 1983):
        s = '      ' + fint(y, 4) + ' ' + freal(case['limited'][y], 12, 2) + ' ' + freal(w.BASE[y], 12, 2)
        if y >= 1978:
            s += ' ' + freal(QC_AMOUNT[y], 9, 2) + ' ' * 5 + fint(4, 4)
        pg.line(s)
    pg.empty()
    pg.line("      QC's for " + fint(1977, 4) + ' and earlier' + ' ' * 20 + fint(108, 4))
    pg.empty()

    pg.header()
    pg.line(at(' ', 25, 'Insured Status'))
    pg.empty(); pg.empty()
    pg.line('      Fully insured status:')
    pg.line('         Required quarters of coverage: ' + fint(case['qc_required'], 3))
    pg.line('         Actual quarters of coverage: ' + fint(case['qc'], 3))
    pg.line('         Insured status: ' + 'Fully insured'.ljust(55))


# --- the detailed pages ----------------------------------------------------
def table_calculation_page(pg, title, total, ame, after):
    pg.title(title)
    w.freeze_and_years(pg, case, 24, 5, 29, 0)
    pg.empty()
    pg.line('      AME =' + freal(total, 10, 2) + '/(' + fint(24, 2) + '*12)=' + fint(ame, 6)); pg.empty()
    after()
    # Zeroed by the change-in-law PIA, which replaced the method.
    w.amounts_at_entitlement(pg, 0.0, 0.0)
    w.warnings(pg, case)


def new_start(pg):
    title = 'New-Start Calculation (pre-1977 Act)'
    w.table_earnings_page(pg, case, title, ns_used, ns_flags)

    def after():
        pg.line('      Applicable table: 1973 Act'); pg.empty()
        w.increases_lines(pg, 1975, 1982)
    table_calculation_page(pg, title, ns_total, ns_ame, after)


def transitional(pg):
    title = 'Transitional Guarantee (1977 Act)'
    w.table_earnings_page(pg, case, title, tg_used, tg_flags)

    def after():
        pg.line('      Dec 1978 PIA =' + freal(dec78, 8, 2)); pg.empty()
        pg.line('      MFB formula bend points =' + fint(mbp[0], 5) + ',' + fint(mbp[1], 5) + ' and' + fint(mbp[2], 5))
        pg.empty()
        pg.line('      MFB at eligibility =')
        for k in range(3):
            pg.line('        ' + freal(w.MFB_PCT[k], 4, 2) + ' *' + freal(tg_portions[k], 8, 2) + ' +')
        pg.line('        ' + freal(w.MFB_PCT[3], 4, 2) + ' *' + freal(tg_portions[3], 8, 2) + ' =' + freal(tg_mfb_elig, 10, 2))
        pg.empty()
        w.increases_lines(pg, 1980, 1982)
    table_calculation_page(pg, title, tg_total, tg_ame, after)


def change_in_law(pg, factor, blend):
    pg.title('Change in law')
    pg.line('      Old-law PIA =' + freal(old_pia, 9, 2)); pg.empty()
    pg.line('      Old-law MFB =' + freal(old_mfb, 9, 2)); pg.empty()
    pg.line('      Blending factor =' + freal(factor, 7, 4)); pg.empty()
    w.amounts_at_entitlement(pg, blend[0], blend[1])
    w.warnings(pg, case)


def printout():
    pg = w.Pages(4, w.TRANSCRIPT_STAMP)
    # The detailed pages first, so that the wage-indexed and special
    # minimum amounts are at hand for the summary; pages 1 to 3 go before.
    new_start(pg)
    w.wage_indexed(pg, case)
    pia3 = case['pia3']
    mfb3 = 866.60  # worked in work_pages' wage-indexed section: 634.80 carried 1980-1982
    assert pia3 == 470.50 or abs(pia3 - 470.50) < 1e-9
    # Change 17: f = (P - years after 1978) / (P + 1), P = 5, eligible 1980.
    factor = f32(f32(5 - 1) / f32(5 + 1))
    blend = (round_dime(pia3 + (old_pia - pia3) * factor, 1982),
             round_dime(mfb3 + (old_mfb - mfb3) * factor, 1982))
    transitional(pg)
    w.special_minimum(pg, case)
    w.frozen_minimum(pg, case)
    change_in_law(pg, factor, blend)
    w.contributions(pg, case)
    detail = pg.file_text()

    first = w.Pages(1, w.TRANSCRIPT_STAMP)
    summary_pages(first, pia3, mfb3, (17.50, 26.30), blend)
    return first.file_text() + detail, blend


if __name__ == '__main__':
    text, blend = printout()
    print('New-Start AME', ns_ame, 'old law', old_pia, old_mfb, 'guarantee AME', tg_ame, 'Dec 1978', dec78,
          'blend', blend)
    out = os.path.join(HERE, 'print_details_law_change_old_law.outfiles')
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, 'outfile.01'), 'w') as f:
        f.write(text)
