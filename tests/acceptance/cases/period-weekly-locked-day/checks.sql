-- check: the days up to the locked day are not evaluated: day rows begin on Thursday 11 June
SELECT QelDtm, QelSol FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-06-11 00:00:00|480
2026-06-12 00:00:00|480
2026-06-13 00:00:00|0
2026-06-14 00:00:00|0
2026-06-15 00:00:00|480
2026-06-16 00:00:00|480
2026-06-17 00:00:00|480
2026-06-18 00:00:00|480
2026-06-19 00:00:00|480
2026-06-20 00:00:00|0
2026-06-21 00:00:00|0
-- end

-- check: the bookings of 8 and 9 June are not paired, and the earlier results of 9 June stay as they were
SELECT 'pairs', count(*) FROM Nek328Bup WHERE BupPnr = '00000001' AND BupVon <= '2026-06-10 00:00:00';
-- expect:
pairs|0
-- end

-- check: time accounts up to the locked day: only the earlier rows of 9 June
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbDtm <= '2026-06-10 00:00:00' ORDER BY ZkbZtr, ZkbDtm, ZkbZkt;
-- expect:
2026-06-09 00:00:00|MEH|45
2026-06-09 00:00:00|SOL|480
-- end

-- check: overtime rows: the settlement week 8-14 June (it starts before the locked day) is not reconciled; 15-21 June is
SELECT ZkaDtm, ZkaZkm, ZkaStd, ZkaSto FROM Nek331Zka WHERE ZkaPnr = '00000001' ORDER BY ZkaDtm, ZkaLfn;
-- expect:
2026-06-09 00:00:00|MEH|45|45
2026-06-11 00:00:00|MEH|120|120
2026-06-17 00:00:00|MEH|0|240
2026-06-18 00:00:00|MEH|0|120
-- end

-- check: missing time on FEH: Friday 12 June stays, Tuesday 16 June is credited with 360 minutes
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('FEH', 'MEH') AND ZkbDtm > '2026-06-10 00:00:00' ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-11 00:00:00|MEH|120
2026-06-12 00:00:00|FEH|480
2026-06-16 00:00:00|FEH|120
2026-06-17 00:00:00|MEH|0
2026-06-18 00:00:00|MEH|0
-- end

-- check: week rows: none for the weeks that begin on or before the locked day
SELECT QelDtm, COALESCE(QelSol, 0), COALESCE(QelFhz, 0) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 2 ORDER BY QelDtm;
-- expect:
2026-06-15 00:00:00|2400|480
2026-06-22 00:00:00|0|0
2026-06-29 00:00:00|0|0
2026-07-01 00:00:00|0|0
-- end

-- check: no accounting-period sums (the period's first day lies before the locked day)
SELECT 'rows', (SELECT count(*) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 3), (SELECT count(*) FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3);
-- expect:
rows|0|0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
