-- check: the day postings the period is built from (flexi +120 a day)
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('GLZ', 'SOL') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-09-29 00:00:00|GLZ|120
2026-09-29 00:00:00|SOL|480
2026-09-30 00:00:00|GLZ|120
2026-09-30 00:00:00|SOL|480
-- end

-- check: September's period postings after the transfers: GLZ moved out completely (the row is gone), AUS and BON credited
SELECT ZkbZkt, ZkbStd, ZkbKst, ZkbKtr, ZkbKrt FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbDtm = '2026-09-01 00:00:00' AND ZkbZkt IN ('GLZ', 'AUS', 'BON', 'SOL') ORDER BY ZkbZkt;
-- expect:
AUS|120|4711|T1|0
BON|76|4711|T1|0
SOL|960|4711|T1|0
-- end

-- check: the week posting of the period's last week part keeps the flexi minutes (transfers of period type 3 touch only period postings)
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 2 AND ZkbDtm = '2026-09-28 00:00:00' AND ZkbZkt IN ('GLZ', 'AUS', 'BON') ORDER BY ZkbZkt;
-- expect:
GLZ|240
-- end

-- check: the balances carried into October's period row, after the balance moves of the transfers
SELECT QelVt1, QelVt2, COALESCE(QelVt3, 0) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 3 AND QelDtm = '2026-10-01 00:00:00';
-- expect:
940|306|0
-- end

-- check: the day rows of September are not changed by the period transfers
SELECT QelDtm, QelVt1, QelSa1, QelVt2, QelSa2 FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 AND QelDtm IN ('2026-09-29 00:00:00', '2026-09-30 00:00:00') ORDER BY QelDtm;
-- expect:
2026-09-29 00:00:00|1000|120|200|0
2026-09-30 00:00:00|1120|120|200|0
-- end

-- check: no error is reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
