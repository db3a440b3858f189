-- check: overtime booked by the hour limit (MEH) after the step, and the cut kept on AzpZmt (GLZ)
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('MEH', 'GLZ') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|MEH|60
00000002|GLZ|10
00000002|MEH|60
00000003|MEH|70
00000004|MEH|90
-- end

-- check: which overtime minutes the step cut, by time of day (M1 -06:40, M2 06:40-08:00, M3 08:00-16:00, M4 16:00-)
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('M1', 'M2', 'M3', 'M4') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|M3|60
00000002|M3|60
00000003|M3|60
00000003|M4|10
00000004|M1|20
00000004|M2|70
-- end

-- check: presence ANW: cut pieces (letter 0) count no presence, pieces kept on GLZ (H) do
SELECT ZkbPnr, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt = 'ANW' ORDER BY ZkbPnr;
-- expect:
00000001|540
00000002|550
00000003|550
00000004|570
00000005|480
-- end

-- check: day overtime QelMab rounded by the step, the rounding difference QelMtk, counted presence, balance 1
SELECT QelPnr, COALESCE(QelMab, 0), COALESCE(QelMtk, 0), COALESCE(QelMax, 0), COALESCE(QelSa1, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-03-02 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|60|10|550|0
00000002|60|10|550|10
00000003|90|20|550|0
00000004|90|20|590|0
00000005|0|20|500|0
-- end

-- check: the step cuts nothing as unpaid
SELECT count(*) FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00' AND ZkbZkt = 'UNB';
-- expect:
0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
