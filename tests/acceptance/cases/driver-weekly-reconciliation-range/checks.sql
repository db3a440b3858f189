-- check: 00000001 (Wednesday-Thursday) is widened to its whole week, Monday 2 to Sunday 8 March
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-03-02 00:00:00|480|0
2026-03-03 00:00:00|480|0
2026-03-04 00:00:00|480|0
2026-03-05 00:00:00|480|0
2026-03-06 00:00:00|480|0
2026-03-07 00:00:00|480|0
2026-03-08 00:00:00|480|0
-- end

-- check: 00000002 (Wednesday to the next Tuesday) is widened back to Monday 2 March only; its end stays Tuesday 10 March
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000002' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-03-02 00:00:00|480|0
2026-03-03 00:00:00|480|0
2026-03-04 00:00:00|480|0
2026-03-05 00:00:00|480|0
2026-03-06 00:00:00|480|0
2026-03-07 00:00:00|480|0
2026-03-08 00:00:00|480|0
2026-03-09 00:00:00|480|0
2026-03-10 00:00:00|480|0
-- end

-- check: 00000003 (default range Sunday-Monday) starts on the Monday of yesterday's week
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000003' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-03-09 00:00:00|480|1
2026-03-10 00:00:00|480|1
2026-03-11 00:00:00|480|1
2026-03-12 00:00:00|480|1
2026-03-13 00:00:00|480|1
2026-03-14 00:00:00|480|1
2026-03-15 00:00:00|480|1
2026-03-16 00:00:00|480|1
-- end

-- check: runs of today only (00000004, 00000005) are not widened
SELECT QelPnr, QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr IN ('00000004', '00000005') AND QelZtr = 1 ORDER BY QelPnr, QelDtm;
-- expect:
00000004|2026-03-16 00:00:00|480|0
00000005|2026-03-19 00:00:00|480|0
-- end

-- check: recalculation marks: lowered to the Monday by the widening and kept (explicit range); removed in the default range; none for a run of today
SELECT LbrPnr, LbrDtm FROM Nek320Lbr ORDER BY LbrPnr;
-- expect:
00000001|2026-03-02 00:00:00
00000002|2026-03-02 00:00:00
-- end

-- check: reconciliation range stored: the complete weeks before the limit (Monday of today's week)
SELECT Lb2Pnr, Lb2Dvo, Lb2Dbi FROM Nek320Lb2 ORDER BY Lb2Pnr;
-- expect:
00000001|2026-03-02 00:00:00|2026-03-08 00:00:00
00000002|2026-03-02 00:00:00|2026-03-08 00:00:00
00000003|2026-03-09 00:00:00|2026-03-15 00:00:00
-- end

-- check: 00000001's week sums after the reconciliation: every week of March from the Monday on or before 1 March, parts split at the month ends
SELECT QelDtm, COALESCE(QelSol, 0) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 2 ORDER BY QelDtm;
-- expect:
2026-02-23 00:00:00|0
2026-03-01 00:00:00|0
2026-03-02 00:00:00|3360
2026-03-09 00:00:00|0
2026-03-16 00:00:00|0
2026-03-23 00:00:00|0
2026-03-30 00:00:00|0
2026-04-01 00:00:00|0
-- end

-- check: 00000004, a run of today on a Monday: the weekly reconciliation's walk still sums every week of March
SELECT QelDtm, COALESCE(QelSol, 0) FROM Nek320Qel WHERE QelPnr = '00000004' AND QelZtr = 2 ORDER BY QelDtm;
-- expect:
2026-02-23 00:00:00|0
2026-03-01 00:00:00|0
2026-03-02 00:00:00|0
2026-03-09 00:00:00|0
2026-03-16 00:00:00|480
2026-03-23 00:00:00|0
2026-03-30 00:00:00|0
2026-04-01 00:00:00|0
-- end

-- check: 00000005, a run of today on a Thursday: no reconciliation walk, only the day's own week sum
SELECT QelDtm, COALESCE(QelSol, 0) FROM Nek320Qel WHERE QelPnr = '00000005' AND QelZtr = 2 ORDER BY QelDtm;
-- expect:
2026-03-16 00:00:00|480
-- end
