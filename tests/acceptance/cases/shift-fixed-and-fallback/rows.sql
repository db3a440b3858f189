-- Shift recognition that does not change the plan shift: the fixed-shift
-- branch (recognition type above 1, but recognition switched off by ZtgSch or
-- replaced by a personal working time), and the fall-back to the plan shift
-- when the replacement shift that won keeps no booking.
-- Tuesday 2026-03-10, three persons, each with its own week-plan group whose
-- plan day 1 is the early shift F with recognition type 2.
--   00000001 ZtgSch 1, replacement S, 13:55-22:05 (bookings that recognise
--            the late shift S when recognition is allowed): F stays
--   00000002 personal working time (Nek322Gaz) with F's times and a target of
--            300, replacement S, 13:55-22:05: F stays with the personal target
--   00000003 replacement N (night), come 23:00, go 06:00 of the next day; the
--            next day's shift FF (02:00-10:00) starts its frame at 22:00: N
--            wins, every booking is trimmed away, F comes back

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
--   F  early:       frame 05:00-17:00, shift 06:00-14:00, target 450
--   S  late:        frame 13:00-23:00, shift 14:00-22:00, target 420
--   N  night:       frame 21:00-07:00, shift 22:00-06:00 (ends stored past 1440), target 400
--   FF early-early: frame 01:00-12:00, shift 02:00-10:00, target 450
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('F', '2026-01-01 00:00:00', 300, 1020, 360, 840, 330, 900, 360, 840, 450, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('S', '2026-01-01 00:00:00', 780, 1380, 840, 1320, 810, 1350, 840, 1320, 420, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('N', '2026-01-01 00:00:00', 1260, 1860, 1320, 1800, 1290, 1830, 1320, 1800, 400, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('FF', '2026-01-01 00:00:00', 60, 720, 120, 600, 90, 690, 120, 600, 450, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);

-- Accounting models: B1 books the target on SOL, B2 (brought by the
-- replacement shifts) on SOLB. No hour limits, no normal-time account.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B2', 0, 0, 'SOLB');

-- Offsetting rules for day type AT, without accounts.
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V1', 'AT', NULL, NULL, NULL, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V2', 'AT', NULL, NULL, NULL, 0);

-- Week plans: day 1 of each group is the early shift F with recognition type 2.
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G1', 1, 'F', NULL, 2, 0, '2026-01-01 00:00:00', NULL);
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G2', 1, 'F', NULL, 2, 0, '2026-01-01 00:00:00', NULL);
INSERT INTO Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar, WplGvo, WplGbi) VALUES ('G3', 1, 'F', NULL, 2, 0, '2026-01-01 00:00:00', NULL);

-- Replacement shifts, each with its own offsetting rule V2 and model B2, no tolerances.
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G1', 'F', 'S', 'V2', 'B2', 0, 0);
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G2', 'F', 'S', 'V2', 'B2', 0, 0);
INSERT INTO Nek162Ers (ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla) VALUES ('G3', 'F', 'N', 'V2', 'B2', 0, 0);

-- Personal working time of person 2 on the day: F's times, target 300,
-- accounting day without end limit, no break model, the shift's rule.
INSERT INTO Nek322Gaz (GazPnr, GazDtm, GazMav, GazMab, GazNov, GazNob, GazGlv, GazGlb, GazKev, GazKeb, GazSol, GazSo2, GazVhs, GazHts, GazHtv, GazHs2, GazNum, GazAzp, GazPsm, GazAtv, GazAtb) VALUES ('00000002', '2026-03-10 00:00:00', 300, 1020, 360, 840, 330, 900, 360, 840, 300, 0, 0, 0, 0, 0, 'F', NULL, NULL, 0, 1440);

-- Persons and employment.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Erkennung Aus');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Persoenliche Zeit');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Nacht Verworfen');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2000-01-01 00:00:00', 'K1', 1, 100);

-- Day assignments: the evaluated day in the person's plan group; the day
-- after without plan (F, for person 3 the early-early shift FF).
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-10 00:00:00', 'K1', '4711', 'T1', '0', 'G1', 1, 'B1', 'V1', 'F', 'AT', 1, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-11 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-10 00:00:00', 'K1', '4711', 'T1', '0', 'G2', 1, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-11 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-10 00:00:00', 'K1', '4711', 'T1', '0', 'G3', 1, 'B1', 'V1', 'F', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-11 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'FF', 'AT', 0, 0);

-- Day records (no frame, no notes) for the day before, the day and the day after.
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-09 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-10 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-11 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-09 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-10 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-11 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-09 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-10 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-11 00:00:00');

-- Bookings.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-10 00:00:00', '2026-03-10 13:55:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-10 00:00:00', '2026-03-10 22:05:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-10 00:00:00', '2026-03-10 13:55:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-10 00:00:00', '2026-03-10 22:05:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-10 00:00:00', '2026-03-10 23:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-11 00:00:00', '2026-03-11 06:00:00', 30, '0');
