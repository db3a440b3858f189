-- check: day postings on the note, flexi, missing-time, unpaid and paid-absence accounts
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1
  AND ZkbZkt IN ('DRA', 'DRB', 'URL', 'GLZ', 'FEH', 'UNB', 'BZA') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-03-02 00:00:00|BZA|480
2026-03-02 00:00:00|DRA|480
2026-03-03 00:00:00|BZA|480
2026-03-03 00:00:00|DRA|480
2026-03-03 00:00:00|FEH|240
2026-03-03 00:00:00|GLZ|-240
2026-03-04 00:00:00|BZA|780
2026-03-04 00:00:00|DRB|780
2026-03-04 00:00:00|GLZ|300
2026-03-04 00:00:00|UNB|120
2026-03-05 00:00:00|GLZ|60
2026-03-06 00:00:00|BZA|480
2026-03-06 00:00:00|URL|480
-- end

-- check: paid and unpaid absence, missing time, flexi credit and debit of the day rows
SELECT QelDtm, QelBez, QelUnb, QelFhz, QelZgs, QelZsd, QelSa1 FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1
  AND QelDtm BETWEEN '2026-03-02 00:00:00' AND '2026-03-06 00:00:00' ORDER BY QelDtm;
-- expect:
2026-03-02 00:00:00|480|0|0|0|0|0
2026-03-03 00:00:00|480|0|240|0|240|-240
2026-03-04 00:00:00|780|120|0|300|0|300
2026-03-05 00:00:00|0|0|0|60|0|60
2026-03-06 00:00:00|480|0|0|0|0|0
-- end

-- check: the day records' notes and booking-error flags
SELECT TagTag, COALESCE(TagQel, ''), COALESCE(TagTgs, 0), COALESCE(TagFhl, 0), COALESCE(TagGeh, 0) FROM Nek327Tag
  WHERE TagPnr = '00000001' AND TagTag BETWEEN '2026-03-02 00:00:00' AND '2026-03-06 00:00:00' ORDER BY TagTag;
-- expect:
2026-03-02 00:00:00|DR|480|0|0
2026-03-03 00:00:00|DR|480|1|0
2026-03-04 00:00:00|DRX|900|0|0
2026-03-05 00:00:00||0|0|0
2026-03-06 00:00:00|ST4|480|1|1
-- end

-- check: the note booking of the cancelled note carries function 45, the other stays a note booking
SELECT BchVon, BchFkt, COALESCE(BchErf, '') FROM Nek321Bch WHERE BchPnr = '00000001' AND BchFcd = 'ST4' ORDER BY BchVon, BchFkt;
-- expect:
2026-03-05 00:00:00|45|TgmHTmStorno
2026-03-06 00:00:00|1|
-- end

-- check: one protocol row for the cancellation
SELECT PRTKEY, PRTNAM, PRTNUM, PRTWHL FROM Nek382PRT ORDER BY PRTKEY;
-- expect:
PRT-0000000001|Erika Storno|6|542
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
