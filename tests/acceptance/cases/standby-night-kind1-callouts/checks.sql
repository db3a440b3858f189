-- check: standby time (BRA) and call-out time (BRE) of the night, all dated Wednesday on the day assignment's cost object
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-04-22 00:00:00'
  AND ZkbZkt IN ('BRA', 'BRE') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|BRA|4711|120
00000002|BRA|4711|109
00000002|BRE|4711|45
00000003|BRA|4711|98
00000003|BRE|4711|90
00000004|BRA|4711|102
00000004|BRE|4711|75
00000005|BRA|4711|87
00000005|BRE|4711|135
00000006|BRA|4711|109
00000006|BRE|4711|45
-- end

-- check: day balance: counted presence (weighted standby counted as presence with K1) and overtime of the day without target
SELECT QelPnr, COALESCE(QelSol, 0), COALESCE(QelMax, 0), COALESCE(QelMab, 0), COALESCE(QelFhz, 0) FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-04-22 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|0|120|120|0
00000002|0|154|154|0
00000003|0|188|188|0
00000004|0|177|177|0
00000005|0|188|188|0
00000006|0|45|45|0
-- end

-- check: presence and actual-time postings
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-04-22 00:00:00'
  AND ZkbZkt IN ('ANW', 'IST') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|ANW|120
00000001|IST|120
00000002|ANW|154
00000002|IST|154
00000003|ANW|188
00000003|IST|188
00000004|ANW|177
00000004|IST|177
00000005|ANW|188
00000005|IST|188
00000006|ANW|45
00000006|IST|45
-- end

-- check: nothing of the night is posted on Thursday
SELECT count(*) FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-04-23 00:00:00';
-- expect:
0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
