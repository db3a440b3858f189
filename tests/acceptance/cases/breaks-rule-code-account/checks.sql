-- check: presence, breaks, overtime and missing minutes of the day row
SELECT QelPnr, QelMax, QelPse, QelMab, QelFhz FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-03 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|540|0|60|0
00000002|525|15|45|0
00000003|450|30|0|30
00000004|510|30|30|0
-- end

-- check: segment account, break, missing-time and presence postings of the day
SELECT ZkbPnr, ZkbZkt, SUM(ZkbStd) FROM Nek331Zkb
  WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-03 00:00:00' AND ZkbZkt IN ('PRK', 'PAU', 'FEH', 'ANW')
  GROUP BY ZkbPnr, ZkbZkt ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|ANW|540
00000001|PRK|30
00000002|ANW|525
00000002|PAU|15
00000002|PRK|30
00000003|ANW|450
00000003|FEH|30
00000003|PAU|30
00000003|PRK|30
00000004|ANW|510
00000004|PAU|30
00000004|PRK|30
-- end

-- check: no error reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
