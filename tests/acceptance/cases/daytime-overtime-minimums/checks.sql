-- check: overtime left after the minimums (MEH) and the minutes cut as unpaid (UNB)
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('MEH', 'UNB') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|MEH|40
00000001|UNB|40
00000002|UNB|80
00000003|MEH|40
00000004|UNB|80
00000005|UNB|80
00000007|UNB|80
-- end

-- check: dropped minutes kept on AzpZmt (ZMT no balance, UEZ balance 2, GLZ balance 1 with the flexi credit)
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('ZMT', 'UEZ', 'GLZ') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000002|ZMT|80
00000003|UEZ|40
00000006|GLZ|80
-- end

-- check: presence account ANW: dropped intervals ("-") count no presence, kept ones (H) do
SELECT ZkbPnr, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt = 'ANW' ORDER BY ZkbPnr;
-- expect:
00000001|520
00000002|480
00000003|520
00000004|480
00000005|480
00000006|560
00000007|480
-- end

-- check: day balance row: overtime, counted presence, unpaid minutes, flexi credit, balances 1 and 2
SELECT QelPnr, COALESCE(QelMab, 0), COALESCE(QelMax, 0), COALESCE(QelUnb, 0), COALESCE(QelZgs, 0),
  COALESCE(QelSa1, 0), COALESCE(QelSa2, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-03-02 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|80|560|40|0|0|0
00000002|80|560|80|0|0|0
00000003|80|560|0|0|0|40
00000004|0|480|80|0|0|0
00000005|80|560|80|0|0|0
00000006|0|560|0|80|80|0
00000007|0|560|80|80|0|0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
