-- check: break, presence, overtime and missing minutes of the day row
SELECT QelPnr, QelPse, QelMax, QelMab, QelFhz FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-03 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|45|510|30|0
00000002|60|510|30|0
00000003|55|515|35|0
00000004|60|510|30|0
00000005|90|420|0|60
-- end

-- check: break violation flag of the day record
SELECT TagPnr, COALESCE(TagPzv, 0) FROM Nek327Tag
  WHERE TagTag = '2026-03-03 00:00:00' ORDER BY TagPnr;
-- expect:
00000001|0
00000002|1
00000003|1
00000004|1
00000005|1
-- end

-- check: break, missing-time, actual-time and unpaid postings of the day
SELECT ZkbPnr, ZkbZkt, SUM(ZkbStd) FROM Nek331Zkb
  WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-03 00:00:00' AND ZkbZkt IN ('PAU', 'FEH', 'IST', 'UNB')
  GROUP BY ZkbPnr, ZkbZkt ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|IST|555
00000001|PAU|45
00000002|IST|570
00000002|PAU|60
00000003|IST|570
00000003|PAU|55
00000004|IST|570
00000004|PAU|60
00000005|FEH|60
00000005|IST|540
00000005|PAU|90
00000005|UNB|30
-- end

-- check: booking pairs of the break booked with function 22
SELECT BupVon, BupUhr, BupFkt, BupBis, BupEnd, BupFfk, BupTvo, BupTbi FROM Nek328Bup
  WHERE BupPnr = '00000004' ORDER BY BupTvo;
-- expect:
2026-03-03 00:00:00|2026-03-03 07:00:00|21|2026-03-03 00:00:00|2026-03-03 10:30:00|22|420|630
2026-03-03 00:00:00|2026-03-03 10:45:00|21|2026-03-03 00:00:00|2026-03-03 16:30:00|30|645|990
-- end

-- check: no error reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
