-- check: generated leave bookings (function 29, code 0) at the fill time of each code type; none for code type 2
SELECT BchPnr, BchVon, SUBSTR(CAST(BchUhr AS VARCHAR(19)), 12, 5), BchFcd, BchErf FROM Nek321Bch
  WHERE BchFkt = 29 ORDER BY BchPnr, BchVon, BchUhr;
-- expect:
00000001|2026-03-10 00:00:00|16:30|0|QUORVAL
00000002|2026-03-10 00:00:00|17:00|0|QUORVAL
00000003|2026-03-10 00:00:00|18:00|0|QUORVAL
00000004|2026-03-10 00:00:00|16:00|0|QUORVAL
-- end

-- check: booking pairs written by the second pass: the leave pair ends at the generated leave time with end function 29
SELECT BupPnr, BupVon, SUBSTR(CAST(BupUhr AS VARCHAR(19)), 12, 5), BupFkt, BupBis, SUBSTR(CAST(BupEnd AS VARCHAR(19)), 12, 5), BupFfk, BupTvo, BupTbi, BupAvo, BupAbi
  FROM Nek328Bup ORDER BY BupPnr, BupTvo, BupFkt;
-- expect:
00000001|2026-03-10 00:00:00|08:00|21|2026-03-10 00:00:00|12:00|31|480|720|0|1
00000001|2026-03-10 00:00:00|12:00|23|2026-03-10 00:00:00|16:30|29|720|990|0|1
00000002|2026-03-10 00:00:00|09:00|23|2026-03-10 00:00:00|17:00|29|540|1020|1|1
00000003|2026-03-10 00:00:00|09:00|23|2026-03-10 00:00:00|18:00|29|540|1080|1|1
00000004|2026-03-10 00:00:00|07:00|21|2026-03-10 00:00:00|16:00|31|420|960|0|1
00000004|2026-03-10 00:00:00|16:00|23|2026-03-10 00:00:00|16:00|29|960|960|0|1
00000005|2026-03-10 00:00:00|08:00|21|2026-03-10 00:00:00|12:00|31|480|720|0|1
00000005|2026-03-10 00:00:00|12:00|23|2026-03-10 00:00:00|12:00|29|720|720|0|1
-- end

-- check: the day record's frame (its go at the generated leave time) and the missing-go and booking-error flags
SELECT TagPnr, SUBSTR(CAST(TagUhr AS VARCHAR(19)), 12, 5), TagBis, SUBSTR(CAST(TagEnd AS VARCHAR(19)), 12, 5), COALESCE(TagGeh, -1), COALESCE(TagFhl, -1), COALESCE(TagKom, -1)
  FROM Nek327Tag WHERE TagTag = '2026-03-10 00:00:00' ORDER BY TagPnr;
-- expect:
00000001|08:00|2026-03-10 00:00:00|16:30|0|0|0
00000002|09:00|2026-03-10 00:00:00|17:00|0|0|0
00000003|09:00|2026-03-10 00:00:00|18:00|1|0|0
00000004|07:00|2026-03-10 00:00:00|16:00|0|0|0
00000005|08:00|2026-03-10 00:00:00|12:00|1|0|0
-- end

-- check: the leave codes' accounts receive the minutes of the filled leave pair
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-10 00:00:00'
  AND ZkbZkt IN ('DG1', 'DG13', 'DG19', 'DG2') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|DG1|4711|270
00000002|DG13|4711|480
00000003|DG19|4711|540
-- end

-- check: day balance: counted presence, flexi credit, missing time, target
SELECT QelPnr, COALESCE(QelMax, 0), COALESCE(QelZgs, 0), COALESCE(QelFhz, 0), COALESCE(QelSol, 0) FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-10 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|510|30|0|480
00000002|480|0|0|480
00000003|540|60|0|480
00000004|540|60|0|480
00000005|240|0|240|480
-- end

-- check: actual time, missing time and flexi postings (the flexi debit of the unfilled day 00000005 left out)
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-10 00:00:00'
  AND (ZkbZkt IN ('IST', 'FEH') OR (ZkbZkt = 'GLZ' AND ZkbPnr <> '00000005')) ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|GLZ|30
00000001|IST|510
00000002|IST|480
00000003|GLZ|60
00000003|IST|540
00000004|GLZ|60
00000004|IST|540
00000005|FEH|240
00000005|IST|240
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
