-- check: flexi slot, flexi credit and debit, overtime, missing time and counted presence of the day rows
SELECT QelPnr, QelDtm, QelSa1, QelZgs, QelZsd, QelMab, QelFhz, QelMax FROM Nek320Qel WHERE QelZtr = 1
  AND QelDtm BETWEEN '2026-03-02 00:00:00' AND '2026-03-03 00:00:00' ORDER BY QelPnr, QelDtm;
-- expect:
00000001|2026-03-02 00:00:00|0|0|0|60|0|540
00000001|2026-03-03 00:00:00|-90|0|90|60|0|450
00000002|2026-03-02 00:00:00|60|60|0|0|0|540
00000002|2026-03-03 00:00:00|-30|0|30|0|30|450
00000003|2026-03-02 00:00:00|0|0|240|0|0|240
00000004|2026-03-02 00:00:00|0|0|240|0|0|240
-- end

-- check: day postings on the flexi, missing-time, absence and normal-time accounts
SELECT ZkbPnr, ZkbDtm, ZkbZkt, ZkbStd, ZkbSto FROM Nek331Zkb WHERE ZkbZtr = 1
  AND ZkbZkt IN ('GLZ', 'FEH', 'FHL', 'NRM') ORDER BY ZkbPnr, ZkbDtm, ZkbZkt;
-- expect:
00000001|2026-03-03 00:00:00|GLZ|-90|-90
00000002|2026-03-02 00:00:00|GLZ|60|60
00000002|2026-03-03 00:00:00|FEH|30|30
00000002|2026-03-03 00:00:00|GLZ|-30|-30
00000003|2026-03-02 00:00:00|FEH|240|240
00000003|2026-03-02 00:00:00|NRM|240|240
00000004|2026-03-02 00:00:00|FEH|240|240
00000004|2026-03-02 00:00:00|FHL|240|-240
00000004|2026-03-02 00:00:00|NRM|240|240
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
