-- check: day postings: the year target limits the day target on 31 December, the new year opens it again
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbDtm BETWEEN '2026-12-30 00:00:00' AND '2027-01-01 00:00:00' ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-12-30 00:00:00|FEH|480
2026-12-30 00:00:00|GLZ|-480
2026-12-30 00:00:00|JHS|480
2026-12-30 00:00:00|SOL|480
2026-12-31 00:00:00|FEH|120
2026-12-31 00:00:00|GLZ|-120
2026-12-31 00:00:00|JHS|120
2026-12-31 00:00:00|SOL|480
2027-01-01 00:00:00|FEH|480
2027-01-01 00:00:00|GLZ|-480
2027-01-01 00:00:00|JHS|480
2027-01-01 00:00:00|SOL|480
-- end

-- check: day rows: carried values and changes of flexi, overtime, JHS and JHR; the turn of the year resets JHS and sets JHR to the overtime balance
SELECT QelDtm, QelVt1, QelSa1, QelVt2, QelSa2, QelVt3, QelSa3, QelVt4, QelSa4 FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 AND QelDtm BETWEEN '2026-12-30 00:00:00' AND '2027-01-01 00:00:00' ORDER BY QelDtm;
-- expect:
2026-12-30 00:00:00|200|-480|1500|0|39290|480|30000|0
2026-12-31 00:00:00|-280|-120|1500|0|39770|120|30000|0
2027-01-01 00:00:00|-400|-480|1500|0|0|480|1500|0
-- end

-- check: the accounting-period row of January keeps the end balances of December as the period sums wrote them
SELECT QelVt1, QelVt2, QelVt3, QelVt4, COALESCE(QelVt5, 0), COALESCE(QelVt6, 0), COALESCE(QelVt7, 0) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 3 AND QelDtm = '2027-01-01 00:00:00';
-- expect:
-400|1500|39890|30000|0|0|0
-- end

-- check: the year-working-time result of the twelve-month period that crosses the year end
SELECT JavBeg, JavEnd, JavJaz, JavSol, JavIst, JavDif, JavDi2, JavPnm, JavSta, JavErf FROM Nek332Jav WHERE JavPnr = '00000001' ORDER BY JavBeg;
-- expect:
2026-10-01 00:00:00|2027-03-31 00:00:00|39890|480|1500|1020|38390|Jahr Wechsel|1|Quorval
-- end

-- check: no error is reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
