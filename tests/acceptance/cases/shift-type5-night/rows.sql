-- Shift recognition of type 5 (overlap of the presence with the shift's
-- normal working time AzvNov..AzvNob; of two negative scores the higher wins).
-- Tuesday 2026-03-24, two persons, each with its own week-plan group whose
-- plan day 1 is the early shift F with recognition type 5.
--   00000001 replacement N (night 22:00-06:00), come 21:55, go 06:05 of the
--            next day: F has no come in its frame (-1440), N overlaps by 480
--            minutes (-480): N wins
--   00000002 replacement M5 (mid 09:00-17:00), 06:00-14:00: F overlaps by 480
--            (-480), M5 by 300 (-300): the higher score, M5, wins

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
--   F  early: frame 05:00-17:00, shift and core 06:00-14:00, target 450
--   N  night: frame 21:00-07:00, shift and core 22:00-06:00 (ends stored past 1440), target 400
--   M5 mid:   frame 05:00-20:00, shift and core 09:00-17:00, flexi from 06:00, target 480
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('F', '2026-01-01 00:00:00', 300, 1020, 360, 840, 330, 900, 360, 840, 450, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('N', '2026-01-01 00:00:00', 1260, 1860, 1320, 1800, 1290, 1830, 1320, 1800, 400, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('M5', '2026-01-01 00:00:00', 300, 1200, 540, 1020, 360, 1140, 540, 1020, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);

-- Accounting models: B1 books the target on SOL, B2 (brought by the night
-- shift) on SOLB. No hour limits, no normal-time account.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B2', 0, 0, 'SOLB');

-- Offsetting rules for day type AT, without accounts.
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V1', 'AT', NULL, NULL, NULL, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V2', 'AT', NULL, NULL, NULL, 0);

-- Week plans: day 1 is F with recognition type 5.
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G1', 1, 'F', NULL, 5, 0, '2026-01-01 00:00:00', NULL);
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G2', 1, 'F', NULL, 5, 0, '2026-01-01 00:00:00', NULL);

-- Replacement shifts (one per group), no tolerances.
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G1', 'F', 'N', 'V2', 'B2', 0, 0);
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G2', 'F', 'M5', NULL, NULL, 0, 0);

-- Persons and employment.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Nacht Erkannt');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Kleinere Ueberdeckung');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2000-01-01 00:00:00', 'K1', 1, 100);

-- Day assignments: the evaluated day in the person's plan group (recognition
-- allowed), the day after with the early shift and no plan.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-24 00:00:00', 'K1', '4711', 'T1', '0', 'G1', 1, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-25 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-24 00:00:00', 'K1', '4711', 'T1', '0', 'G2', 1, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-25 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'F', 'AT', 0, 0);

-- Day records (no frame, no notes) for the day before, the day and the day after.
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-23 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-24 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-25 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-23 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-24 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-25 00:00:00');

-- Bookings: person 1 comes on the evaluated day and goes on the next day.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-24 00:00:00', '2026-03-24 21:55:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-25 00:00:00', '2026-03-25 06:05:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-24 00:00:00', '2026-03-24 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-24 00:00:00', '2026-03-24 14:00:00', 30, '0');
