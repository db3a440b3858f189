-- check: 00000001 skips 2 and 3 March (on or before its locked day); the locked day's old row is only set pending
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-03-03 00:00:00|999|0
2026-03-04 00:00:00|480|0
2026-03-05 00:00:00|480|0
2026-03-06 00:00:00|480|0
-- end

-- check: 00000001 gets no week sum for the week 2-8 March, which starts on or before its locked day
SELECT QelDtm FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 2 ORDER BY QelDtm;
-- expect:
-- end

-- check: 00000002, locked on 10 March, after the range: no day of the range is evaluated, no row of any kind
SELECT count(*) FROM Nek320Qel WHERE QelPnr = '00000002';
-- expect:
0
-- end

-- check: 00000003 restarts on 5 March but skips 5 to 7 March (up to its latest locked day)
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000003' AND QelZtr = 1
  AND QelDtm >= '2026-02-27 00:00:00' ORDER BY QelDtm;
-- expect:
2026-02-27 00:00:00|999|1
2026-02-28 00:00:00|999|1
2026-03-01 00:00:00|999|1
2026-03-08 00:00:00|480|1
2026-03-09 00:00:00|480|1
2026-03-10 00:00:00|480|1
2026-03-11 00:00:00|480|1
2026-03-12 00:00:00|480|1
-- end

-- check: 00000003's week sums: none for 2-8 March (starts before the locked 7 March), 9-15 March sums 9 to 12 March
SELECT QelDtm, COALESCE(QelSol, 0) FROM Nek320Qel WHERE QelPnr = '00000003' AND QelZtr = 2 ORDER BY QelDtm;
-- expect:
2026-03-09 00:00:00|1920
-- end
