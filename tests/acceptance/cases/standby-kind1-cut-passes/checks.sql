-- check: standby (BRA) and call-out (BRE) postings, all on the day assignment's cost object 4711
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-04-14 00:00:00'
  AND ZkbZkt IN ('BRA', 'BRE') ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000002|BRA|4711|48
00000003|BRA|4711|12
00000004|BRA|4711|12
00000005|BRA|4711|24
00000005|BRE|4711|120
-- end

-- check: presence (standby pairs on 4711, call-outs on their own 4800), actual time and missing time
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-04-14 00:00:00'
  AND ZkbZkt IN ('ANW', 'IST', 'FEH') ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000001|FEH|4711|210
00000001|IST|4711|270
00000002|ANW|4711|48
00000002|FEH|4711|432
00000002|IST|4711|48
00000003|ANW|4711|12
00000003|FEH|4711|468
00000003|IST|4711|12
00000004|ANW|4711|12
00000004|ANW|4800|120
00000004|FEH|4711|348
00000004|IST|4711|132
00000005|ANW|4711|24
00000005|ANW|4800|120
00000005|FEH|4711|336
00000005|IST|4711|144
-- end

-- check: day balance: counted presence (standby sum BRS included), overtime and missing time
SELECT QelPnr, COALESCE(QelSol, 0), COALESCE(QelMax, 0), COALESCE(QelMab, 0), COALESCE(QelFhz, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-04-14 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|480|270|0|210
00000002|480|48|0|432
00000003|480|12|0|468
00000004|480|132|0|348
00000005|480|144|0|336
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
