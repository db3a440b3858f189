-- check: late shift recognised by types 4 and 6 (with its model and offsetting rule), the type-4 tie keeps the plan shift
SELECT ZtgPnr, ZtgAzt, ZtgBsd, ZtgVra FROM Nek329Ztg WHERE ZtgVon = '2026-03-17 00:00:00' ORDER BY ZtgPnr;
-- expect:
00000001|S|B2|V2
00000002|F|B1|V1
00000003|S|B2|V2
-- end

-- check: day postings: target of the recognised shift on its model's account, presence, actual time, work before the frame
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-17 00:00:00'
  ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000001|ANW|4711|500
00000001|IST|4711|500
00000001|SOLB|4711|420
00000002|ANW|4711|675
00000002|IST|4711|675
00000002|SOL|4711|450
00000003|ANW|4711|420
00000003|IST|4711|435
00000003|SOLB|4711|420
00000003|UNB|4711|15
-- end

-- check: day balance: target, counted presence, overtime, missing time and work before the frame of the recognised shift
SELECT QelPnr, COALESCE(QelSol, 0), COALESCE(QelMax, 0), COALESCE(QelMab, 0), COALESCE(QelFhz, 0), COALESCE(QelVab, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-03-17 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|420|500|80|0|0
00000002|450|675|225|0|0
00000003|420|420|0|0|15
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
