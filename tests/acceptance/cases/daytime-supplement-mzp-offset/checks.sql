-- check: overtime and surcharge postings of the rule, and the rest booked by the hour limit on MEH
SELECT ZkbPnr, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-02 00:00:00'
  AND ZkbZkt IN ('UEZ', 'UEZZ', 'RMK', 'RMZ', 'MEH') ORDER BY ZkbPnr, ZkbZkt;
-- expect:
00000001|MEH|120
00000001|UEZ|60
00000001|UEZZ|15
00000002|MEH|120
00000002|UEZ|75
00000003|MEH|120
00000003|RMK|60
00000003|RMZ|60
00000004|MEH|120
00000004|RMZ|60
00000004|UEZ|60
00000005|MEH|120
00000005|RMK|60
00000005|UEZZ|15
-- end

-- check: the offsetting accounts' balances (UEZ slot 2, UEZZ slot 4) and the day's overtime
SELECT QelPnr, COALESCE(QelSa2, 0), COALESCE(QelSa4, 0), COALESCE(QelMab, 0) FROM Nek320Qel
  WHERE QelZtr = 1 AND QelDtm = '2026-03-02 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|60|15|180
00000002|75|0|180
00000003|0|0|180
00000004|60|0|180
00000005|0|15|180
-- end

-- check: supplement row of the rule window for two different and for two equal offsetting accounts
SELECT ZkaPnr, COALESCE(ZkaZkm, ''), COALESCE(ZkaZus, ''), ZkaStd, ZkaPrz, ZkaMap, ZkaZup, ZkaVon, ZkaBis
  FROM Nek331Zka WHERE ZkaDtm = '2026-03-02 00:00:00' AND ZkaPnr IN ('00000001', '00000002') ORDER BY ZkaPnr, ZkaLfn;
-- expect:
00000001|UEZ|UEZZ|60|125|10|20|1200|1440
00000002|UEZ||120|125|10|100|1200|1440
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
