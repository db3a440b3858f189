-- check: overtime rows: only 3 June (the first row) gave 60 minutes to the missing time of 2 June; timed rows carry the window of DM
SELECT ZkaDtm, ZkaZkm, ZkaStd, ZkaSto, ZkaVon, ZkaBis FROM Nek331Zka WHERE ZkaPnr = '00000001' ORDER BY ZkaDtm, ZkaLfn;
-- expect:
2026-06-03 00:00:00|MEH|30|90|900|1440
2026-06-04 00:00:00|MEH|60|60|0|0
2026-06-05 00:00:00|MEH|180|180|900|1440
2026-06-08 00:00:00|MEH|240|240|0|0
-- end

-- check: month calculation: pieces below the month target (60) and the bands 60-240 and 240-480, each booked by the rules of its line; 30 minutes above 480 stay on MEH
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('FEH', 'MEH', 'MMJ', 'MMK', 'MML', 'MNA', 'MNB', 'MNC', 'MZP', 'NRM', 'UE2', 'UE3', 'UZ3', 'ZGS') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-02 00:00:00|FEH|0
2026-06-03 00:00:00|MEH|0
2026-06-03 00:00:00|MNA|90
2026-06-04 00:00:00|MEH|0
2026-06-04 00:00:00|NRM|30
2026-06-04 00:00:00|UE2|30
2026-06-05 00:00:00|MEH|0
2026-06-05 00:00:00|MMK|150
2026-06-05 00:00:00|MML|30
2026-06-05 00:00:00|MZP|8
2026-06-05 00:00:00|ZGS|30
2026-06-08 00:00:00|MEH|30
2026-06-08 00:00:00|MZP|53
2026-06-08 00:00:00|ZGS|210
-- end

-- check: accounting-period postings of June, summed after the month calculation
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbZkt IN ('FEH', 'MEH', 'MMJ', 'MMK', 'MML', 'MNA', 'MNB', 'MNC', 'MZP', 'NRM', 'UE2', 'UE3', 'UZ3', 'ZGS') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-01 00:00:00|FEH|0
2026-06-01 00:00:00|MEH|30
2026-06-01 00:00:00|MMK|150
2026-06-01 00:00:00|MML|30
2026-06-01 00:00:00|MNA|90
2026-06-01 00:00:00|MZP|61
2026-06-01 00:00:00|NRM|30
2026-06-01 00:00:00|UE2|30
2026-06-01 00:00:00|ZGS|240
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
