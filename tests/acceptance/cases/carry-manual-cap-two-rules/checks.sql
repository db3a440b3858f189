-- check: carried and changed flexi balance (slot 1) of the evaluated days: the manual 500 replaces the period row's 300 on 1 June, and the floating carry-forward of 2 June is the manual value, not the capped end balance
SELECT QelDtm, QelVt1, QelSa1 FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 AND QelDtm >= '2026-06-01 00:00:00' ORDER BY QelDtm;
-- expect:
2026-06-01 00:00:00|500|180
2026-06-02 00:00:00|500|60
2026-06-03 00:00:00|560|120
-- end

-- check: floating carry-forward rows written by the daily rule: 2 June from the manual day, 4 June from the capped 3 June
SELECT Sv2Dtm, Sv2Vt1, Sv2Ugl, Sv2Uma FROM Nek320Sv2 WHERE Sv2Pnr = '00000001' ORDER BY Sv2Dtm;
-- expect:
2026-06-02 00:00:00|500|1|0
2026-06-04 00:00:00|600|1|0
-- end

-- check: day postings of GLZ and the daily capping account KDX: on the manual day the GLZ row is raised by the manual value less the excess, on 3 June lowered by the excess
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('GLZ', 'KDX', 'KPX', 'SOL') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-01 00:00:00|GLZ|600
2026-06-01 00:00:00|KDX|80
2026-06-01 00:00:00|SOL|480
2026-06-02 00:00:00|GLZ|60
2026-06-02 00:00:00|SOL|480
2026-06-03 00:00:00|GLZ|40
2026-06-03 00:00:00|KDX|80
2026-06-03 00:00:00|SOL|480
-- end

-- check: parked postings: with the manual carry-forward of slot 1 on 1 June, the parked postings of the capping accounts of both GLZ rules (KDX of the day rule, KPX of the period rule) are set aside (-4); KUX stays; June's period capping is parked on KPX for 1 July
SELECT ZkbDtm, ZkbZkt, ZkbZtr, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr IN (4, -4) ORDER BY ZkbDtm, ZkbZkt, ZkbZtr;
-- expect:
2026-06-01 00:00:00|KDX|-4|30
2026-06-01 00:00:00|KPX|-4|50
2026-06-01 00:00:00|KUX|4|40
2026-07-01 00:00:00|KPX|4|560
-- end

-- check: week and period postings of June: only KUX is taken over from the parked postings; GLZ's period posting is lowered by the period capping
SELECT ZkbZtr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr IN (2, 3) AND ZkbDtm = '2026-06-01 00:00:00' AND ZkbZkt IN ('GLZ', 'KDX', 'KPX', 'KUX', 'SOL') ORDER BY ZkbZtr, ZkbZkt;
-- expect:
2|GLZ|700
2|KDX|160
2|SOL|1440
3|GLZ|140
3|KDX|160
3|KUX|40
3|SOL|1440
-- end

-- check: period rows: June keeps the carried 300 it started with and sums the days' changes; July's carried GLZ is the period maximum 300
SELECT QelDtm, COALESCE(QelVt1, 0), COALESCE(QelSa1, 0) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 3 ORDER BY QelDtm;
-- expect:
2026-06-01 00:00:00|300|360
2026-07-01 00:00:00|300|0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
