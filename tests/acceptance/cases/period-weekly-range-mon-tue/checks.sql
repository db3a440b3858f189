-- check: the run Monday-Tuesday is widened to the whole settlement week: seven day rows
SELECT QelDtm, QelSol, QelMab FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-06-08 00:00:00|480|0
2026-06-09 00:00:00|480|0
2026-06-10 00:00:00|480|120
2026-06-11 00:00:00|480|90
2026-06-12 00:00:00|480|0
2026-06-13 00:00:00|0|0
2026-06-14 00:00:00|0|0
-- end

-- check: the overtime of Wednesday and Thursday is used for Tuesday's missing time
SELECT ZkaDtm, ZkaZkm, ZkaStd, ZkaSto FROM Nek331Zka WHERE ZkaPnr = '00000001' ORDER BY ZkaDtm, ZkaLfn;
-- expect:
2026-06-10 00:00:00|MEH|0|120
2026-06-11 00:00:00|MEH|0|90
-- end

-- check: day postings of FEH and MEH after the offsetting
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('FEH', 'MEH') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-09 00:00:00|FEH|270
2026-06-10 00:00:00|MEH|0
2026-06-11 00:00:00|MEH|0
-- end

-- check: the week row of the settlement week holds all seven days
SELECT QelDtm, QelSol, QelMab, QelFhz FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 2 AND QelDtm = '2026-06-08 00:00:00';
-- expect:
2026-06-08 00:00:00|2400|210|480
-- end

-- check: the range recorded for the reconciliation
SELECT Lb2Pnr, Lb2Dvo, Lb2Dbi FROM Nek320Lb2 ORDER BY Lb2Pnr;
-- expect:
00000001|2026-06-08 00:00:00|2026-06-14 00:00:00
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
