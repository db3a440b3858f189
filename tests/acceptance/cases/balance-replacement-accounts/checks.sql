-- check: the source postings of the two days (target and missing time)
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('SOL', 'FEH') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-04-29 00:00:00|FEH|480
2026-04-29 00:00:00|SOL|480
2026-04-30 00:00:00|FEH|240
2026-04-30 00:00:00|SOL|480
-- end

-- check: day replacement rows: 1.5 hours and 0.5 hours add up on ERH, 1.5 on a days account is 1 day and the row is kept at 0 minutes, ERF only from 300 FEH minutes on
SELECT ZkbDtm, ZkbZkt, ZkbStd, ZkbTge, ZkbKst, ZkbKtr, ZkbKrt FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('ERH', 'ERT', 'ERF') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-04-29 00:00:00|ERF|480|0|KST-Z|ZT|0
2026-04-29 00:00:00|ERH|120|0|KST-Z|ZT|0
2026-04-29 00:00:00|ERT|0|1|KST-Z|ZT|0
2026-04-30 00:00:00|ERH|120|0|KST-Z|ZT|0
2026-04-30 00:00:00|ERT|0|1|KST-Z|ZT|0
-- end

-- check: the replacement minutes on ERH (balance number 5) are the day's change of slot 5 and are carried on
SELECT QelDtm, QelVt5, QelSa5 FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 AND QelDtm IN ('2026-04-29 00:00:00', '2026-04-30 00:00:00') ORDER BY QelDtm;
-- expect:
2026-04-29 00:00:00|0|120
2026-04-30 00:00:00|120|120
-- end

-- check: period postings of April: the day replacements summed (ERT in days), the period replacements of URL booked, the one of SOL not
SELECT ZkbZkt, ZkbStd, COALESCE(ZkbTge, 0), ZkbKst, ZkbKtr, ZkbKrt FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbDtm = '2026-04-01 00:00:00' AND ZkbZkt IN ('ERH', 'ERT', 'ERF', 'PRS', 'PRT') ORDER BY ZkbZkt;
-- expect:
ERF|480|0|KST-Z|ZT|0
ERH|240|0|KST-Z|ZT|0
ERT|0|2|KST-Z|ZT|0
PRS|90|0|KST-Z|ZT|0
PRT|0|1|KST-Z|ZT|0
-- end

-- check: no error is reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
