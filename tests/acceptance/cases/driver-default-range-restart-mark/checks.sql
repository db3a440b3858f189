-- check: 00000001 restarts on 9 March, the day after its last day of status 1 (ahead-of-today rows ignored; 19 March set pending, 20 March not)
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-03-02 00:00:00|999|1
2026-03-03 00:00:00|999|1
2026-03-04 00:00:00|999|1
2026-03-05 00:00:00|999|1
2026-03-06 00:00:00|999|1
2026-03-07 00:00:00|999|1
2026-03-08 00:00:00|999|1
2026-03-09 00:00:00|480|1
2026-03-10 00:00:00|480|1
2026-03-11 00:00:00|480|1
2026-03-12 00:00:00|480|1
2026-03-19 00:00:00|999|0
2026-03-20 00:00:00|999|1
-- end

-- check: 00000002 starts at its pending mark 3 March (nine days back, past the seven-day limit of the restart day)
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000002' AND QelZtr = 1 ORDER BY QelDtm;
-- expect:
2026-03-03 00:00:00|480|1
2026-03-04 00:00:00|480|1
2026-03-05 00:00:00|480|1
2026-03-06 00:00:00|480|1
2026-03-07 00:00:00|480|1
2026-03-08 00:00:00|480|1
2026-03-09 00:00:00|480|1
2026-03-10 00:00:00|480|1
2026-03-11 00:00:00|480|1
2026-03-12 00:00:00|480|1
-- end

-- check: 00000003, last evaluated on 1 March, restarts no earlier than seven days before today (5 March)
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000003' AND QelZtr = 1
  AND QelDtm >= '2026-03-01 00:00:00' ORDER BY QelDtm;
-- expect:
2026-03-01 00:00:00|999|1
2026-03-05 00:00:00|480|1
2026-03-06 00:00:00|480|1
2026-03-07 00:00:00|480|1
2026-03-08 00:00:00|480|1
2026-03-09 00:00:00|480|1
2026-03-10 00:00:00|480|1
2026-03-11 00:00:00|480|1
2026-03-12 00:00:00|480|1
-- end

-- check: 00000004 (rows of status 0 only, open day before yesterday) evaluates yesterday and today only
SELECT QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelPnr = '00000004' AND QelZtr = 1
  AND QelDtm >= '2026-03-09 00:00:00' ORDER BY QelDtm;
-- expect:
2026-03-09 00:00:00|999|0
2026-03-10 00:00:00|999|0
2026-03-11 00:00:00|480|1
2026-03-12 00:00:00|480|1
-- end

-- check: the default range removes every person's recalculation mark, the one the explicit run left included
SELECT count(*) FROM Nek320Lbr;
-- expect:
0
-- end

-- check: earliest day touched, kept as a running minimum over the persons of the run unit
SELECT Lb3Pnr, Lb3Dtm FROM Nek320Lb3 ORDER BY Lb3Pnr;
-- expect:
00000001|2026-03-09 00:00:00
00000002|2026-03-03 00:00:00
00000003|2026-03-03 00:00:00
00000004|2026-03-03 00:00:00
-- end
