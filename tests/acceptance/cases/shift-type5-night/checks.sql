-- check: type 5 recognises the night shift (with its model and offsetting rule) and, of two overlapping shifts, the one with the smaller overlap
SELECT ZtgPnr, ZtgAzt, ZtgBsd, ZtgVra FROM Nek329Ztg WHERE ZtgVon = '2026-03-24 00:00:00' ORDER BY ZtgPnr;
-- expect:
00000001|N|B2|V2
00000002|M5|B1|V1
-- end

-- check: day postings: the night shift's target on model B2's account and the presence up to 06:05 of the next day
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-24 00:00:00'
  ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000001|ANW|4711|490
00000001|IST|4711|490
00000001|SOLB|4711|400
00000002|ANW|4711|480
00000002|IST|4711|480
00000002|SOL|4711|480
-- end

-- check: day balance: target, counted presence, overtime and missing time of the recognised shift
SELECT QelPnr, COALESCE(QelSol, 0), COALESCE(QelMax, 0), COALESCE(QelMab, 0), COALESCE(QelFhz, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-03-24 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|400|490|90|0
00000002|480|480|0|0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
