-- check: day rows of the overtime account UEZ, of NEG and of the time-off account FZA
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('UEZ', 'NEG', 'FZA') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|FZA|240
00000001|NEG|240
00000001|UEZ|-240
00000002|FZA|120
00000002|NEG|60
00000002|UEZ|-60
00000003|FZA|60
00000003|UEZ|60
-- end

-- check: balance 2 of the day and the day's overtime; NEG changes no balance
SELECT QelPnr, COALESCE(QelSa2, 0), COALESCE(QelMab, 0) FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-02 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|-240|0
00000002|-60|60
00000003|60|120
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
