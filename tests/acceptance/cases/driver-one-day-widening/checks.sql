-- check: days evaluated: 00000001 widened to 9 and 11 March (each day with its own shift's target); the others only 10 March
SELECT QelPnr, QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelZtr = 1 ORDER BY QelPnr, QelDtm;
-- expect:
00000001|2026-03-09 00:00:00|480|0
00000001|2026-03-10 00:00:00|240|0
00000001|2026-03-11 00:00:00|450|0
00000002|2026-03-10 00:00:00|240|0
00000003|2026-03-10 00:00:00|240|0
00000004|2026-03-10 00:00:00|240|0
-- end

-- check: the recalculation mark is the person's first day after the widening
SELECT LbrPnr, LbrDtm FROM Nek320Lbr ORDER BY LbrPnr;
-- expect:
00000001|2026-03-09 00:00:00
00000002|2026-03-10 00:00:00
00000003|2026-03-10 00:00:00
00000004|2026-03-10 00:00:00
-- end
