-- check: days evaluated per person (count, first, last, target sum, status): explicit ranges as given; the default range on 1 April widened back to 1 March
SELECT QelPnr, count(*), min(QelDtm), max(QelDtm), sum(QelSol), min(QelSta), max(QelSta) FROM Nek320Qel
  WHERE QelZtr = 1 GROUP BY QelPnr ORDER BY QelPnr;
-- expect:
00000001|50|2026-02-10 00:00:00|2026-03-31 00:00:00|24000|0|0
00000002|24|2026-02-10 00:00:00|2026-03-05 00:00:00|11520|0|0
00000003|32|2026-03-01 00:00:00|2026-04-01 00:00:00|15360|1|1
-- end

-- check: the day before the default range's widened start is not evaluated
SELECT count(*) FROM Nek320Qel WHERE QelPnr = '00000003' AND QelZtr = 1 AND QelDtm < '2026-03-01 00:00:00';
-- expect:
0
-- end

-- check: explicit ranges keep the mark, lowered to the start of the first period of the reconciliation walk (1 February); the default range removes it
SELECT LbrPnr, LbrDtm FROM Nek320Lbr ORDER BY LbrPnr;
-- expect:
00000001|2026-02-01 00:00:00
00000002|2026-02-01 00:00:00
-- end

-- check: stored reconciliation range: complete periods before today's, without the period of a first day inside it (00000001) and none when the range ends inside March (00000002)
SELECT Lb2Pnr, Lb2Dvo, Lb2Dbi FROM Nek320Lb2 ORDER BY Lb2Pnr;
-- expect:
00000001|2026-03-01 00:00:00|2026-03-31 00:00:00
00000003|2026-03-01 00:00:00|2026-03-31 00:00:00
-- end

-- check: earliest day touched per person, lowered with the mark
SELECT Lb3Pnr, Lb3Dtm FROM Nek320Lb3 ORDER BY Lb3Pnr;
-- expect:
00000001|2026-02-01 00:00:00
00000002|2026-02-01 00:00:00
00000003|2026-03-01 00:00:00
-- end
