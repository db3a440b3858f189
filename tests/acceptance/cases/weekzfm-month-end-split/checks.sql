-- check: the range is widened back to Monday 22 June and keeps its end at the period end, Thursday 2 July
SELECT 'days', count(*), min(QelDtm), max(QelDtm) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1;
-- expect:
days|11|2026-06-22 00:00:00|2026-07-02 00:00:00
-- end

-- check: recalculation mark lowered to the Monday 22 June by the settlement-week widening
SELECT LbrPnr, LbrDtm FROM Nek320Lbr ORDER BY LbrPnr;
-- expect:
00000001|2026-06-22 00:00:00
-- end

-- check: reconciliation range stored from the Monday 22 June up to the period end 2 July (not the Sunday before)
SELECT Lb2Pnr, Lb2Dvo, Lb2Dbi FROM Nek320Lb2 ORDER BY Lb2Pnr;
-- expect:
00000001|2026-06-22 00:00:00|2026-07-02 00:00:00
-- end

-- check: overtime rows after the reconciliation: the week 29 June - 2 July is offset in two passes, 29-30 June and 1-2 July
SELECT ZkaDtm, ZkaZkm, ZkaStd, ZkaSto FROM Nek331Zka WHERE ZkaPnr = '00000001' ORDER BY ZkaDtm, ZkaLfn;
-- expect:
2026-06-22 00:00:00|MEH|60|120
2026-06-30 00:00:00|MEH|0|20
2026-07-01 00:00:00|MEH|60|90
-- end

-- check: day postings of missing time, overtime and the weekly bands (full week on the 45-hour line, the cut week on the 40-hour line)
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('FEH', 'MEH', 'U40', 'U45') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-22 00:00:00|MEH|0
2026-06-22 00:00:00|U45|60
2026-06-24 00:00:00|FEH|0
2026-06-29 00:00:00|FEH|40
2026-06-30 00:00:00|MEH|0
2026-07-01 00:00:00|MEH|0
2026-07-01 00:00:00|U40|60
2026-07-02 00:00:00|FEH|0
-- end

-- check: week rows around the month end: the week 29 June - 5 July is split at the period end 2 July, not at the month end
SELECT QelDtm, COALESCE(QelSol, 0), COALESCE(QelFhz, 0) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 2 AND QelDtm >= '2026-06-22 00:00:00' AND QelDtm <= '2026-07-05 00:00:00' ORDER BY QelDtm;
-- expect:
2026-06-22 00:00:00|2400|60
2026-06-29 00:00:00|1920|90
2026-07-03 00:00:00|0|0
-- end

-- check: week postings of the two settlement weeks, rebuilt from the day postings after the reconciliation
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 2 AND ZkbDtm >= '2026-06-22 00:00:00' AND ZkbDtm <= '2026-07-05 00:00:00' AND ZkbZkt IN ('FEH', 'MEH', 'SOL', 'U40', 'U45') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-22 00:00:00|FEH|0
2026-06-22 00:00:00|MEH|0
2026-06-22 00:00:00|SOL|2400
2026-06-22 00:00:00|U45|60
2026-06-29 00:00:00|FEH|40
2026-06-29 00:00:00|MEH|0
2026-06-29 00:00:00|SOL|1920
2026-06-29 00:00:00|U40|60
-- end

-- check: postings of the accounting period 3 June - 2 July, which spans the month end
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbDtm = '2026-06-03 00:00:00' AND ZkbZkt IN ('FEH', 'MEH', 'SOL', 'U40', 'U45') ORDER BY ZkbZkt;
-- expect:
FEH|40
MEH|0
SOL|4320
U40|60
U45|60
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
