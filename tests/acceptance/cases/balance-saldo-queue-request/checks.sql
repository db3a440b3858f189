-- check: the balance-only row holds the day and time of the "**S" booking and Wednesday's balance changes
SELECT SalPnr, SalDtm, SalMin, COALESCE(SalSa1, -9999), COALESCE(SalSa2, -9999), COALESCE(SalSa3, -9999), COALESCE(SalSa4, -9999), COALESCE(SalSa5, -9999), COALESCE(SalSa6, -9999), COALESCE(SalSa7, -9999) FROM Nek320Sal ORDER BY SalPnr;
-- expect:
00000001|20260304|1020|120|0|0|480|0|0|0
-- end

-- check: Wednesday's postings of the earlier evaluation are neither deleted nor added to
SELECT ZkbZkt, ZkbStd, ZkbSto FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbDtm = '2026-03-04 00:00:00' ORDER BY ZkbZkt;
-- expect:
FEH|480|480
GLZ|-480|-480
SOL|480|480
-- end

-- check: Wednesday's day balance row keeps its carried values and changes (no reset, no carry-forward)
SELECT QelVt1, QelSa1, QelVt4, QelSa4, QelSol FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr = 1 AND QelDtm = '2026-03-04 00:00:00';
-- expect:
77|-480|1234|480|480
-- end

-- check: Wednesday's day record keeps its old countdown and light and gets no frame; no booking pair is written and the "**S" booking is not stored
SELECT COALESCE(TagNpk, -1), COALESCE(TagAmp, -1), COALESCE(TagOne, -1), CASE WHEN TagVon IS NULL THEN 'no frame' ELSE 'frame' END, (SELECT count(*) FROM Nek328Bup WHERE BupPnr = '00000001' AND BupVon = '2026-03-04 00:00:00'), (SELECT count(*) FROM Nek321Bch WHERE BchPnr = '00000001') FROM Nek327Tag WHERE TagPnr = '00000001' AND TagTag = '2026-03-04 00:00:00';
-- expect:
5|2|-1|no frame|0|1
-- end

-- check: Tuesday has no "**S" booking and is evaluated normally
SELECT ZkbZkt, ZkbStd FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr = 1 AND ZkbDtm = '2026-03-03 00:00:00' ORDER BY ZkbZkt;
-- expect:
FEH|480
GLZ|-480
SOL|480
-- end

-- check: Tuesday's day balance row: carried from Monday, changed by the day's postings; the day record gets the controls
SELECT q.QelVt1, q.QelSa1, q.QelVt4, q.QelSa4, t.TagNpk, t.TagAmp, t.TagOne FROM Nek320Qel q, Nek327Tag t WHERE q.QelPnr = '00000001' AND q.QelZtr = 1 AND q.QelDtm = '2026-03-03 00:00:00' AND t.TagPnr = q.QelPnr AND t.TagTag = q.QelDtm;
-- expect:
120|-480|1440|480|0|1|1
-- end

-- check: the last day was balance-only, so no period steps follow: no week or period rows, no earliest-date mark
SELECT (SELECT count(*) FROM Nek320Qel WHERE QelPnr = '00000001' AND QelZtr <> 1), (SELECT count(*) FROM Nek331Zkb WHERE ZkbPnr = '00000001' AND ZkbZtr <> 1), (SELECT count(*) FROM Nek320Lb3 WHERE Lb3Pnr = '00000001');
-- expect:
0|0|0
-- end

-- check: the request's parameter rows are removed and no error is reported
SELECT (SELECT count(*) FROM NEKBASIS.Nek001Prm WHERE PrmNum = 5001), (SELECT count(*) FROM NEKBASIS.Nek001Err);
-- expect:
0|0
-- end
