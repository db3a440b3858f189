-- check: days evaluated per person: 3 March added where its day record is open (TagKom, TagFhl, TagGeh), not for TagKzv/TagPzv; 00000004's 3 March lies before its employment
SELECT QelPnr, QelDtm, QelSol, QelSta FROM Nek320Qel WHERE QelZtr = 1 ORDER BY QelPnr, QelDtm;
-- expect:
00000001|2026-03-03 00:00:00|480|0
00000001|2026-03-04 00:00:00|480|0
00000001|2026-03-05 00:00:00|480|0
00000002|2026-03-03 00:00:00|480|0
00000002|2026-03-04 00:00:00|480|0
00000002|2026-03-05 00:00:00|480|0
00000003|2026-03-04 00:00:00|480|0
00000003|2026-03-05 00:00:00|480|0
00000004|2026-03-04 00:00:00|480|0
00000004|2026-03-05 00:00:00|480|0
00000005|2026-03-03 00:00:00|480|0
00000005|2026-03-04 00:00:00|480|0
00000005|2026-03-05 00:00:00|480|0
-- end

-- check: day records of 2 and 3 March: an added day is evaluated in full (flags rewritten, TagOne 1, TagSta 1); the others keep their flags
SELECT TagPnr, TagTag, TagOne, TagKom, TagGeh, TagFhl, TagKzv, TagPzv, COALESCE(TagSta, 0) FROM Nek327Tag
  WHERE TagTag >= '2026-03-02 00:00:00' AND TagTag <= '2026-03-03 00:00:00' ORDER BY TagPnr, TagTag;
-- expect:
00000001|2026-03-02 00:00:00|0|0|0|0|0|0|0
00000001|2026-03-03 00:00:00|1|0|0|0|0|0|1
00000002|2026-03-02 00:00:00|0|1|0|0|0|0|0
00000002|2026-03-03 00:00:00|1|0|0|0|0|0|1
00000003|2026-03-02 00:00:00|0|0|0|0|0|0|0
00000003|2026-03-03 00:00:00|0|0|0|0|1|1|0
00000004|2026-03-02 00:00:00|0|0|0|0|0|0|0
00000004|2026-03-03 00:00:00|1|0|0|0|0|0|0
00000005|2026-03-02 00:00:00|0|0|0|0|0|0|0
00000005|2026-03-03 00:00:00|1|0|0|0|0|0|1
-- end

-- check: the recalculation mark is each person's first day after the move back (explicit range: the mark stays)
SELECT LbrPnr, LbrDtm FROM Nek320Lbr ORDER BY LbrPnr;
-- expect:
00000001|2026-03-03 00:00:00
00000002|2026-03-03 00:00:00
00000003|2026-03-04 00:00:00
00000004|2026-03-03 00:00:00
00000005|2026-03-03 00:00:00
-- end

-- check: no error row: 00000004's added day without employment is skipped silently
SELECT count(*) FROM NEKBASIS.Nek001Err;
-- expect:
0
-- end
