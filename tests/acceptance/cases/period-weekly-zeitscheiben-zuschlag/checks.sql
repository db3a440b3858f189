-- check: timed overtime rows (window of the day model DM): Wednesday's row gave 120 minutes to Tuesday's missing time
SELECT ZkaDtm, ZkaZkm, ZkaStd, ZkaSto, ZkaVon, ZkaBis FROM Nek331Zka WHERE ZkaPnr = '00000001' ORDER BY ZkaDtm, ZkaLfn;
-- expect:
2026-06-10 00:00:00|MEH|60|180|900|1440
2026-06-11 00:00:00|MEH|120|120|900|1440
-- end

-- check: week calculation: every band portion leaves MEH and is booked on the overtime model of the line closing its band; the used part of Wednesday's row goes to that line's normal-time model
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbZkt IN ('FEH', 'MEH', 'N0', 'N1', 'N2', 'W0', 'W1', 'W2') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-09 00:00:00|FEH|0
2026-06-10 00:00:00|MEH|0
2026-06-10 00:00:00|N1|120
2026-06-10 00:00:00|W1|60
2026-06-11 00:00:00|MEH|0
2026-06-11 00:00:00|W1|60
2026-06-11 00:00:00|W2|60
-- end

-- check: accounting-period postings of June, summed after the week calculation
SELECT ZkbDtm, ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 3 AND ZkbZkt IN ('FEH', 'MEH', 'N0', 'N1', 'N2', 'W0', 'W1', 'W2') ORDER BY ZkbDtm, ZkbZkt;
-- expect:
2026-06-01 00:00:00|FEH|0
2026-06-01 00:00:00|MEH|0
2026-06-01 00:00:00|N1|120
2026-06-01 00:00:00|W1|120
2026-06-01 00:00:00|W2|60
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
