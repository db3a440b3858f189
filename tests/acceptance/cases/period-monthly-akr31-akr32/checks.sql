-- check: reconciliation range: none for the calendar-month circle (June is not complete in the range), the two weeks before the last week of the range for the week circle
SELECT Lb2Pnr, Lb2Dvo, Lb2Dbi FROM Nek320Lb2 ORDER BY Lb2Pnr;
-- expect:
00000002|2026-06-01 00:00:00|2026-06-14 00:00:00
-- end

-- check: overtime rows: untouched for 00000001; for 00000002 each week's missing time is offset within its own week, the last week not at all
SELECT ZkaPnr, ZkaDtm, ZkaStd, ZkaSto FROM Nek331Zka ORDER BY ZkaPnr, ZkaDtm, ZkaLfn;
-- expect:
00000001|2026-06-04 00:00:00|90|90
00000001|2026-06-08 00:00:00|120|120
00000001|2026-06-18 00:00:00|60|60
00000002|2026-06-04 00:00:00|30|90
00000002|2026-06-08 00:00:00|90|120
00000002|2026-06-18 00:00:00|60|60
-- end

-- check: missing time on FEH
SELECT ZkbPnr, ZkbDtm, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbZkt = 'FEH' ORDER BY ZkbPnr, ZkbDtm;
-- expect:
00000001|2026-06-02 00:00:00|60
00000001|2026-06-10 00:00:00|30
00000001|2026-06-16 00:00:00|45
00000002|2026-06-02 00:00:00|0
00000002|2026-06-10 00:00:00|0
00000002|2026-06-16 00:00:00|45
-- end

-- check: accounting-period rows: the calendar month for M1; for W1 the circle's weeks (1-7 June, then 8-14 June as the closing period of the reconciliation's call) and the carry-forward rows
SELECT QelPnr, QelDtm, COALESCE(QelSol, 0), COALESCE(QelFhz, 0) FROM Nek320Qel WHERE QelZtr = 3 ORDER BY QelPnr, QelDtm;
-- expect:
00000001|2026-06-01 00:00:00|7200|135
00000002|2026-06-01 00:00:00|2400|60
00000002|2026-06-08 00:00:00|2400|30
00000002|2026-06-15 00:00:00|0|0
00000002|2026-06-22 00:00:00|0|0
-- end

-- check: accounting-period postings: sums of the week postings dated within each period
SELECT ZkbPnr, ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 3 AND ZkbZkt IN ('FEH', 'MEH') ORDER BY ZkbPnr, ZkbDtm, ZkbZkt;
-- expect:
00000001|2026-06-01 00:00:00|FEH|135
00000001|2026-06-01 00:00:00|MEH|270
00000002|2026-06-01 00:00:00|FEH|0
00000002|2026-06-01 00:00:00|MEH|30
00000002|2026-06-08 00:00:00|FEH|0
00000002|2026-06-08 00:00:00|MEH|90
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
