-- Shift recognition of type 4 (core time covered by the presence) and type 6
-- (presence length against the target), with the late shift S winning.
-- Tuesday 2026-03-17, three persons, each with its own week-plan group whose
-- plan day 1 is the early shift F.
--   00000001 type 4, replacement S, 13:50-22:10: F does not cover its core,
--            S covers 14:00-22:00 with 20 minutes beyond: S wins
--   00000002 type 4, replacement M, 05:45-17:00: both cover their core with
--            195 minutes beyond: the tie keeps F
--   00000003 type 6, replacement S, 12:45-20:00: the come is raised to S's
--            frame start 13:00, 7 hours against S's target of 7 hours: S wins

-- Accounting circle: calendar months.
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- Function code of plain come and go bookings.
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

-- Accounts, none with a balance number.
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOLB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');

-- Working-time rule: no flexitime credit (AzpZgs 0), no minimum, maximum,
-- rounding or step.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);

-- Shifts (minutes; no break model; accounting day without end limit, AzvAtb 1440).
--   F early: frame 05:00-17:00, shift and core 06:00-14:00, target 450
--   M mid:   frame 07:00-20:00, shift and core 09:00-17:00, target 480
--   S late:  frame 13:00-23:00, shift and core 14:00-22:00, target 420
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('F', '2026-01-01 00:00:00', 300, 1020, 360, 840, 330, 900, 360, 840, 450, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('M', '2026-01-01 00:00:00', 420, 1200, 540, 1020, 450, 1140, 540, 1020, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('S', '2026-01-01 00:00:00', 780, 1380, 840, 1320, 810, 1350, 840, 1320, 420, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);

-- Accounting models: B1 books the target on SOL, B2 (brought by the late
-- shift) on SOLB. No hour limits, no normal-time account.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B2', 0, 0, 'SOLB');

-- Offsetting rules for day type AT, without accounts.
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V1', 'AT', NULL, NULL, NULL, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V2', 'AT', NULL, NULL, NULL, 0);

-- Week plans: day 1 is F; recognition type 4 (G1, G2) and 6 (G3).
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G1', 1, 'F', NULL, 4, 0, '2026-01-01 00:00:00', NULL);
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G2', 1, 'F', NULL, 4, 0, '2026-01-01 00:00:00', NULL);
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G3', 1, 'F', NULL, 6, 0, '2026-01-01 00:00:00', NULL);

-- Replacement shifts (one per group), no tolerances.
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G1', 'F', 'S', 'V2', 'B2', 0, 0);
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G2', 'F', 'M', NULL, NULL, 0, 0);
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G3', 'F', 'S', 'V2', 'B2', 0, 0);

-- Persons and employment.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Kern Spaet');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Kern Gleichstand');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Dauer Spaet');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2000-01-01 00:00:00', 'K1', 1, 100);

-- Day assignments: the evaluated day in the person's plan group (recognition
-- allowed), the day after with the early shift and no plan.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-17 00:00:00', 'K1', '4711', 'T1', '0', 'G1', 1, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-18 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-17 00:00:00', 'K1', '4711', 'T1', '0', 'G2', 1, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-18 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-17 00:00:00', 'K1', '4711', 'T1', '0', 'G3', 1, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-18 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'F', 'AT', 0, 0);

-- Day records (no frame, no notes) for the day before, the day and the day after.
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-16 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-17 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-18 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-16 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-17 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-18 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-16 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-17 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-18 00:00:00');

-- Bookings: one come (21) and one go (30) each.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-17 00:00:00', '2026-03-17 13:50:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-17 00:00:00', '2026-03-17 22:10:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-17 00:00:00', '2026-03-17 05:45:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-17 00:00:00', '2026-03-17 17:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-17 00:00:00', '2026-03-17 12:45:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-17 00:00:00', '2026-03-17 20:00:00', 30, '0');
