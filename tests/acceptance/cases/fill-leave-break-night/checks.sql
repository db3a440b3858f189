-- check: generated leave bookings: 16:30 with the break the fill made due, 16:00 without, and 06:00 of the next day after the night
SELECT BchPnr, BchVon, SUBSTR(CAST(BchUhr AS VARCHAR(19)), 12, 5), BchFcd FROM Nek321Bch
  WHERE BchFkt = 29 ORDER BY BchPnr, BchVon, BchUhr;
-- expect:
00000001|2026-03-12 00:00:00|16:30|0
00000002|2026-03-12 00:00:00|16:00|0
00000003|2026-03-13 00:00:00|06:00|0
-- end

-- check: the leave pairs of the second pass end at the generated leave time (the night's on the next day, times below 24:00)
SELECT BupPnr, BupVon, SUBSTR(CAST(BupUhr AS VARCHAR(19)), 12, 5), BupBis, SUBSTR(CAST(BupEnd AS VARCHAR(19)), 12, 5), BupFfk, BupTvo, BupTbi, BupWzb
  FROM Nek328Bup WHERE BupFkt = 23 ORDER BY BupPnr;
-- expect:
00000001|2026-03-12 00:00:00|12:00|2026-03-12 00:00:00|16:30|29|720|990|990
00000002|2026-03-12 00:00:00|12:00|2026-03-12 00:00:00|16:00|29|720|960|960
00000003|2026-03-12 00:00:00|23:00|2026-03-13 00:00:00|06:00|29|1380|360|360
-- end

-- check: day frame ends at the generated leave time; no missing-go flag
SELECT TagPnr, TagVon, SUBSTR(CAST(TagUhr AS VARCHAR(19)), 12, 5), TagBis, SUBSTR(CAST(TagEnd AS VARCHAR(19)), 12, 5), COALESCE(TagGeh, -1), COALESCE(TagFhl, -1)
  FROM Nek327Tag WHERE TagTag = '2026-03-12 00:00:00' ORDER BY TagPnr;
-- expect:
00000001|2026-03-12 00:00:00|08:00|2026-03-12 00:00:00|16:30|0|0
00000002|2026-03-12 00:00:00|08:00|2026-03-12 00:00:00|16:00|0|0
00000003|2026-03-12 00:00:00|22:00|2026-03-13 00:00:00|06:00|0|0
-- end

-- check: day balance: break minutes of the fill, counted presence, missing time, target
SELECT QelPnr, COALESCE(QelPse, 0), COALESCE(QelMax, 0), COALESCE(QelFhz, 0), COALESCE(QelSol, 0) FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-12 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|30|480|0|480
00000002|0|480|0|480
00000003|0|480|0|480
-- end

-- check: leave-code accounts (the break is not leave time), break and actual-time postings
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-12 00:00:00'
  AND ZkbZkt IN ('DGP', 'DGQ', 'PAU', 'IST', 'FEH') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|DGP|240
00000001|IST|510
00000001|PAU|30
00000002|DGQ|240
00000002|IST|480
00000003|DGQ|420
00000003|IST|480
-- end

-- check: nothing of the night is posted on the day of the generated booking
SELECT count(*) FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-13 00:00:00';
-- expect:
0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
