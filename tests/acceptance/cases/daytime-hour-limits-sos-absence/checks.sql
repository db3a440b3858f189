-- check: overtime bands UE1/UE2/UE3 of the day hour limits
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('UE1', 'UE2', 'UE3') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|UE1|60
00000001|UE2|60
00000001|UE3|30
00000002|UE1|60
00000002|UE2|60
00000002|UE3|30
00000003|UE3|120
00000004|UE1|60
00000004|UE2|60
-- end

-- check: the half-day notes are posted on their accounts
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('HUK', 'HAK') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000003|HUK|240
00000004|HUK|240
00000005|HAK|240
-- end

-- check: target time of the list on NRM (480 without note, 240 with the half day)
SELECT ZkbPnr, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt = 'NRM' ORDER BY ZkbPnr;
-- expect:
00000001|480
00000002|480
00000003|240
00000004|240
00000005|240
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
