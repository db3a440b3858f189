-- check: standby share of the call-outs on the standby account BRK, with the day assignment's cost object 4711 although the call-outs were booked on 4800
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-04-07 00:00:00'
  AND ZkbZkt IN ('BRK', 'BRE') ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000001|BRK|4711|30
00000002|BRK|4711|30
00000003|BRK|4711|15
-- end

-- check: presence posted with the weight 100 - Bm1Gew during the standby, on the call-outs' own cost object; actual and missing time
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-04-07 00:00:00'
  AND ZkbZkt IN ('ANW', 'IST', 'FEH') ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000001|ANW|4711|480
00000001|ANW|4800|90
00000001|IST|4711|570
00000002|ANW|4711|480
00000002|ANW|4800|90
00000002|IST|4711|600
00000003|ANW|4711|465
00000003|FEH|4711|15
00000003|IST|4711|465
00000004|ANW|4711|480
00000004|IST|4711|480
-- end

-- check: day balance: counted presence less the standby share only with Bm1Ein 2 (breaks inside the standby take nothing off), overtime and missing time
SELECT QelPnr, COALESCE(QelSol, 0), COALESCE(QelMax, 0), COALESCE(QelMab, 0), COALESCE(QelFhz, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-04-07 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|480|570|90|0
00000002|480|600|120|0
00000003|480|465|0|15
00000004|480|480|0|0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
