-- check: the recognised shift and, for the late shift, its accounting model and offsetting rule are written back to the day assignment
SELECT ZtgPnr, ZtgAzt, ZtgBsd, ZtgVra FROM Nek329Ztg WHERE ZtgVon = '2026-03-03 00:00:00' ORDER BY ZtgPnr;
-- expect:
00000001|S|B2|V2
00000002|M|B1|V1
00000003|F|B1|V1
00000004|F|B1|V1
-- end

-- check: day postings: the target of the recognised shift on the recognised model's account, presence, actual time and missing time
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-03 00:00:00'
  ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000001|ANW|4711|490
00000001|IST|4711|490
00000001|SOLB|4711|420
00000002|ANW|4711|480
00000002|IST|4711|480
00000002|SOL|4711|480
00000003|ANW|4711|455
00000003|IST|4711|455
00000003|SOL|4711|450
00000004|ANW|4711|60
00000004|FEH|4711|390
00000004|IST|4711|420
00000004|SOL|4711|450
00000004|UNB|4711|360
-- end

-- check: day balance: target, counted presence, overtime, missing time and work after the frame of the recognised shift
SELECT QelPnr, COALESCE(QelSol, 0), COALESCE(QelMax, 0), COALESCE(QelMab, 0), COALESCE(QelFhz, 0), COALESCE(QelNae, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-03-03 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|420|490|70|0|0
00000002|480|480|0|0|0
00000003|450|455|5|0|0
00000004|450|60|0|390|360
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
