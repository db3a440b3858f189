-- check: overtime-run, segment, break and presence postings of the day
SELECT ZkbPnr, ZkbZkt, SUM(ZkbStd) FROM Nek331Zkb
  WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-03 00:00:00' AND ZkbZkt IN ('MP1', 'MP2', 'MP3', 'PZ1', 'PAU', 'ANW')
  GROUP BY ZkbPnr, ZkbZkt ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|ANW|675
00000001|MP1|30
00000001|MP2|20
00000001|PAU|45
00000001|PZ1|30
00000002|ANW|675
00000002|MP1|15
00000002|MP2|20
00000002|MP3|25
00000002|PAU|45
00000002|PZ1|30
-- end

-- check: overtime, breaks and presence of the day row
SELECT QelPnr, QelMab, QelPse, QelMax, QelFhz FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-03 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|195|45|675|0
00000002|195|45|675|0
-- end

-- check: no error reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
