-- check: breaks, presence, overtime and missing minutes of the night's day row
SELECT QelPnr, QelPse, QelMax, QelMab, QelFhz FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-03 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|60|510|30|0
00000002|65|475|0|5
-- end

-- check: break, missing-time, actual-time and presence postings of the night
SELECT ZkbPnr, ZkbZkt, SUM(ZkbStd) FROM Nek331Zkb
  WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-03 00:00:00' AND ZkbZkt IN ('PAU', 'FEH', 'IST', 'ANW')
  GROUP BY ZkbPnr, ZkbZkt ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|ANW|510
00000001|IST|570
00000001|PAU|60
00000002|ANW|475
00000002|FEH|5
00000002|IST|540
00000002|PAU|65
-- end

-- check: no posting of the night lands on the following day
SELECT count(*) FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-04 00:00:00';
-- expect:
0
-- end

-- check: booking pairs of the night (times below 24:00, date part of the times the evaluated day)
SELECT BupPnr, BupVon, BupUhr, BupFkt, BupBis, BupEnd, BupFfk, BupTvo, BupTbi, BupWzv, BupWzb FROM Nek328Bup
  ORDER BY BupPnr, BupVon, BupUhr;
-- expect:
00000001|2026-03-03 00:00:00|2026-03-03 21:30:00|21|2026-03-04 00:00:00|2026-03-03 07:00:00|30|1290|420|1290|420
00000002|2026-03-03 00:00:00|2026-03-03 22:00:00|21|2026-03-04 00:00:00|2026-03-03 02:00:00|30|1320|120|1320|120
00000002|2026-03-04 00:00:00|2026-03-03 02:20:00|21|2026-03-04 00:00:00|2026-03-03 07:00:00|30|140|420|140|420
-- end

-- check: day frame of the night in the day record
SELECT TagPnr, TagVon, SUBSTR(CAST(TagUhr AS VARCHAR(19)), 12, 5), TagBis, SUBSTR(CAST(TagEnd AS VARCHAR(19)), 12, 5) FROM Nek327Tag
  WHERE TagTag = '2026-03-03 00:00:00' ORDER BY TagPnr;
-- expect:
00000001|2026-03-03 00:00:00|21:30|2026-03-04 00:00:00|07:00
00000002|2026-03-03 00:00:00|22:00|2026-03-04 00:00:00|07:00
-- end

-- check: no error reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
