-- check: the plan shift F stays in the day assignment, with the day's own model and offsetting rule
SELECT ZtgPnr, ZtgAzt, ZtgBsd, ZtgVra FROM Nek329Ztg WHERE ZtgVon = '2026-03-10 00:00:00' ORDER BY ZtgPnr;
-- expect:
00000001|F|B1|V1
00000002|F|B1|V1
00000003|F|B1|V1
-- end

-- check: day postings of the plan shift (person 2 with the personal target), person 3 without any booking left
SELECT ZkbPnr, ZkbZkt, ZkbKst, ZkbStd FROM Nek331Zkb WHERE ZkbZtr = 1 AND ZkbDtm = '2026-03-10 00:00:00'
  ORDER BY ZkbPnr, ZkbZkt, ZkbKst;
-- expect:
00000001|ANW|4711|185
00000001|FEH|4711|265
00000001|IST|4711|490
00000001|SOL|4711|450
00000001|UNB|4711|305
00000002|ANW|4711|185
00000002|FEH|4711|115
00000002|IST|4711|490
00000002|SOL|4711|300
00000002|UNB|4711|305
00000003|FEH|4711|450
00000003|SOL|4711|450
-- end

-- check: day balance: target, counted presence, overtime, missing time and work after the plan shift's frame
SELECT QelPnr, COALESCE(QelSol, 0), COALESCE(QelMax, 0), COALESCE(QelMab, 0), COALESCE(QelFhz, 0), COALESCE(QelNae, 0)
  FROM Nek320Qel WHERE QelZtr = 1 AND QelDtm = '2026-03-10 00:00:00' ORDER BY QelPnr;
-- expect:
00000001|450|185|0|265|305
00000002|300|185|0|115|305
00000003|450|0|0|450|0
-- end

-- check: no error was reported
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
