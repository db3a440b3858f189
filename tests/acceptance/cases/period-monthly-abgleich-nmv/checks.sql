-- check: overtime rows after the offsetting: 00000001 gives 150 + 120 + 210 minutes to the missing day, 00000002 (no missing time) keeps all
SELECT ZkaPnr, ZkaDtm, ZkaZkm, ZkaZus, ZkaPrz, ZkaZup, ZkaStd, ZkaSto FROM Nek331Zka ORDER BY ZkaPnr, ZkaDtm, ZkaLfn;
-- expect:
00000001|2026-06-03 00:00:00|MEH|ZUS|125|0|0|150
00000001|2026-06-04 00:00:00|MEH|ZUS|125|0|0|120
00000001|2026-06-05 00:00:00|MEH|ZUS|125|0|30|240
00000002|2026-06-03 00:00:00|MEH|ZUS|125|0|150|150
00000002|2026-06-04 00:00:00|MEH|ZUS|125|0|120|120
-- end

-- check: day postings: the absence account FEZ credited to 0, the surcharge debits (38, 30, and 26 instead of 53 where the carried value is worked), FEH untouched
SELECT ZkbPnr, ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbZkt IN ('FEH', 'FEZ', 'MEH', 'ZUS') ORDER BY ZkbPnr, ZkbDtm, ZkbZkt;
-- expect:
00000001|2026-06-02 00:00:00|FEH|480
00000001|2026-06-02 00:00:00|FEZ|0
00000001|2026-06-03 00:00:00|MEH|0
00000001|2026-06-03 00:00:00|ZUS|0
00000001|2026-06-04 00:00:00|MEH|0
00000001|2026-06-04 00:00:00|ZUS|0
00000001|2026-06-05 00:00:00|MEH|30
00000001|2026-06-05 00:00:00|ZUS|34
00000002|2026-06-03 00:00:00|MEH|150
00000002|2026-06-03 00:00:00|ZUS|0
00000002|2026-06-04 00:00:00|MEH|120
00000002|2026-06-04 00:00:00|ZUS|0
-- end

-- check: balance 2 of the first two days: the negative carried value of 1 June (the offered V) and the missing day's slot brought back to 0
SELECT QelPnr, QelDtm, QelVt2, QelSa2 FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm IN ('2026-06-01 00:00:00', '2026-06-02 00:00:00') ORDER BY QelPnr, QelDtm;
-- expect:
00000001|2026-06-01 00:00:00|-60|0
00000001|2026-06-02 00:00:00|-60|0
00000002|2026-06-01 00:00:00|-600|0
00000002|2026-06-02 00:00:00|-600|0
-- end

-- check: accounting-period postings of June, summed again after the reconciliation
SELECT ZkbPnr, ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 3 AND ZkbZkt IN ('FEZ', 'MEH', 'ZUS') ORDER BY ZkbPnr, ZkbDtm, ZkbZkt;
-- expect:
00000001|2026-06-01 00:00:00|FEZ|0
00000001|2026-06-01 00:00:00|MEH|30
00000001|2026-06-01 00:00:00|ZUS|34
00000002|2026-06-01 00:00:00|MEH|270
00000002|2026-06-01 00:00:00|ZUS|0
-- end

-- check: accounting-period rows: June's sum row (its carried value as the period sums left it, 0) and the carry-forward into July (balance 2 keeps the carried value)
SELECT QelPnr, QelDtm, COALESCE(QelSol, 0), COALESCE(QelSa2, 0), COALESCE(QelVt2, 0) FROM Nek320Qel WHERE QelZtr = 3 ORDER BY QelPnr, QelDtm;
-- expect:
00000001|2026-06-01 00:00:00|10560|0|0
00000001|2026-07-01 00:00:00|0|0|-60
00000002|2026-06-01 00:00:00|10560|0|0
00000002|2026-07-01 00:00:00|0|0|-600
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
