-- check: the negative day values of September's last partial week are parked as period-type-4 postings on their own days
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr IN (4, -4) ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-09-29 00:00:00|GLZ|-480
2026-09-30 00:00:00|GLZ|-480
-- end

-- check: September's period postings: the partial week's overtime and negative values are taken out, FEH is capped at 600 and NAA gets the excess
SELECT ZkbZkt, ZkbStd, ZkbKst, ZkbKtr, ZkbKrt FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbDtm = '2026-09-01 00:00:00' ORDER BY ZkbZkt;
-- expect:
FEH|600|4711|T1|0
GLZ|30|4711|T1|0
MEH|0|4711|T1|0
NAA|360|4711|T1|0
SOL|1440|4711|T1|0
-- end

-- check: October's period postings: the partial week before the period start is added, FEH capped, NAA the excess
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbDtm = '2026-10-01 00:00:00' ORDER BY ZkbZkt;
-- expect:
FEH|600
GLZ|-2880
MEH|30
NAA|1320
SOL|1920
-- end

-- check: the week posting of September's last partial week as the Sunday week sums rebuilt it
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 2 AND ZkbDtm = '2026-09-28 00:00:00' ORDER BY ZkbZkt;
-- expect:
FEH|960
GLZ|-930
MEH|30
SOL|1440
-- end

-- check: the capped September excess reaches NAA's carried balance (slot 6) from 1 October on
SELECT QelZtr, QelDtm, QelVt6 FROM Nek320Qel WHERE QelPnr = '00000001' AND ((QelZtr = 3 AND QelDtm = '2026-10-01 00:00:00') OR (QelZtr = 1 AND QelDtm IN ('2026-09-30 00:00:00', '2026-10-01 00:00:00', '2026-10-06 00:00:00'))) ORDER BY QelZtr, QelDtm;
-- expect:
1|2026-09-30 00:00:00|0
1|2026-10-01 00:00:00|360
1|2026-10-06 00:00:00|360
3|2026-10-01 00:00:00|360
-- end

-- check: no error is reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
