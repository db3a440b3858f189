-- check: presence, breaks, paid breaks and missing minutes of the day row
SELECT QelPnr, QelMax, QelPse, QelPbz, QelFhz, QelMab FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-03 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|480|30|30|0|0
00000002|460|50|40|20|0
00000003|460|50|0|20|0
-- end

-- check: paid-break, break and missing-time postings of the day
SELECT ZkbPnr, ZkbZkt, SUM(ZkbStd) FROM Nek331Zkb
  WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-03 00:00:00' AND ZkbZkt IN ('PBZ', 'PAU', 'FEH')
  GROUP BY ZkbPnr, ZkbZkt ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|PAU|30
00000001|PBZ|40
00000002|FEH|20
00000002|PAU|50
00000002|PBZ|40
00000003|FEH|20
00000003|PAU|50
-- end

-- check: no error reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
