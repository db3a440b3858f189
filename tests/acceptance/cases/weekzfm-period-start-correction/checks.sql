-- check: reconciliation range: the whole settlement week 29 June - 5 July
SELECT Lb2Pnr, Lb2Dvo, Lb2Dbi FROM Nek320Lb2 ORDER BY Lb2Pnr;
-- expect:
00000001|2026-06-29 00:00:00|2026-07-05 00:00:00
-- end

-- check: overtime rows: the whole week is offset in one pass, Tuesday's June overtime makes up Wednesday's July missing time
SELECT ZkaDtm, ZkaZkm, ZkaStd, ZkaSto FROM Nek331Zka WHERE ZkaPnr = '00000001' ORDER BY ZkaDtm, ZkaLfn;
-- expect:
2026-06-30 00:00:00|MEH|60|90
2026-07-02 00:00:00|MEH|60|60
-- end

-- check: day postings after the reconciliation and the weekly overtime calculation (band up to 2700 onto UEW and ZUS)
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('FEH', 'MEH', 'UEN', 'UEW', 'ZUS') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-30 00:00:00|MEH|0
2026-06-30 00:00:00|UEW|60
2026-06-30 00:00:00|ZUS|60
2026-07-01 00:00:00|FEH|0
2026-07-02 00:00:00|MEH|0
2026-07-02 00:00:00|UEW|60
2026-07-02 00:00:00|ZUS|60
-- end

-- check: the postings of the week's June days are parked as period-type-4 postings on their own day
SELECT ZkbDtm, ZkbZkt, ZkbZtr, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr IN (4, -4) ORDER BY ZkbDtm, ZkbZkt, ZkbZtr;
-- expect:
2026-06-30 00:00:00|UEW|4|60
2026-06-30 00:00:00|ZUS|4|60
-- end

-- check: week posting of the June part (29-30 June): UEW taken out by July's period-start correction, ZUS (balance number 5) left
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 2 AND ZkbDtm = '2026-06-29 00:00:00' AND ZkbZkt IN ('FEH', 'MEH', 'SOL', 'UEN', 'UEW', 'ZUS') ORDER BY ZkbZkt;
-- expect:
MEH|0
SOL|960
UEW|0
ZUS|60
-- end

-- check: June's period postings: UEW taken out again, ZUS stays
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbDtm = '2026-06-01 00:00:00' AND ZkbZkt IN ('FEH', 'MEH', 'SOL', 'UEN', 'UEW', 'ZUS') ORDER BY ZkbZkt;
-- expect:
MEH|0
SOL|960
UEW|0
ZUS|60
-- end

-- check: July's period postings: the settlement week's whole UEW (June's 60 added to July's 60), ZUS only July's part
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbDtm = '2026-07-01 00:00:00' AND ZkbZkt IN ('FEH', 'MEH', 'SOL', 'UEN', 'UEW', 'ZUS') ORDER BY ZkbZkt;
-- expect:
FEH|0
MEH|0
SOL|1440
UEW|120
ZUS|60
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
