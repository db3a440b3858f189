-- check: allowance time on AMA per day (and the AMA rows booked before the run, untouched)
SELECT ZkbPnr, ZkbDtm, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbZkt = 'AMA'
  AND ZkbDtm >= '2026-02-01 00:00:00' ORDER BY ZkbPnr, ZkbDtm;
-- expect:
00000001|2026-03-02 00:00:00|60
00000001|2026-03-03 00:00:00|30
00000003|2026-02-27 00:00:00|50
00000003|2026-03-01 00:00:00|60
00000003|2026-03-02 00:00:00|30
-- end

-- check: overtime beyond the allowance, booked by the hour limit on MEH
SELECT ZkbPnr, ZkbDtm, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbZkt = 'MEH'
  AND ZkbDtm >= '2026-03-02 00:00:00' AND ZkbDtm <= '2026-03-03 00:00:00' ORDER BY ZkbPnr, ZkbDtm;
-- expect:
00000001|2026-03-03 00:00:00|60
00000002|2026-03-02 00:00:00|60
00000002|2026-03-03 00:00:00|90
00000003|2026-03-02 00:00:00|30
00000003|2026-03-03 00:00:00|90
-- end

-- check: allowance time is presence: ANW holds target, allowance and overtime minutes
SELECT ZkbPnr, ZkbDtm, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbZkt = 'ANW'
  AND ZkbDtm >= '2026-03-02 00:00:00' AND ZkbDtm <= '2026-03-03 00:00:00' ORDER BY ZkbPnr, ZkbDtm;
-- expect:
00000001|2026-03-02 00:00:00|540
00000001|2026-03-03 00:00:00|570
00000002|2026-03-02 00:00:00|540
00000002|2026-03-03 00:00:00|570
00000003|2026-03-02 00:00:00|540
00000003|2026-03-03 00:00:00|570
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
