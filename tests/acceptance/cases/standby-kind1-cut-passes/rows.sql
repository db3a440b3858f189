-- Standby of kind 1 (standby with separately weighted call-outs): pass 1 of
-- the standby evaluation (standby time without presence before the first and
-- after the last pair, the open come pair stretched to the standby end),
-- pass 3 (the stretched pair taken back), and the cut of the standby at a come
-- booking that no go follows (CheckBereitschaftBch), with its exception for a
-- standby leave booking (function 23 with a code of FcdFcd 27).
-- Tuesday 2026-04-14, five persons on the day shift TB, standby 18:00-22:00,
-- standby weight 20 percent counted as presence (Bm1Anw 1), call-out weight
-- 100 percent; the day assignment's cost object 4711, call-out bookings 4800.
--   00000001 only a come at 17:30 with the come code KO (FcdTyp 21)
--   00000002 only a come at 17:30 with the plain code 0
--   00000003 only a come at 19:00 (code 0): the standby is cut at 19:00
--   00000004 come 19:00, standby leave 19:30 with code BR (FcdFcd 27), go
--            21:00: the go does not clear the cut at 19:00
--   00000005 the same with the leave code DG (FcdFcd 0): the go clears the cut

-- Accounting circle: calendar months.
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- Function codes: plain code 0, come code KO (booking kind 21), leave codes
-- BR (standby leave, FcdFcd 27) and DG (an ordinary leave), both of kind 23.
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdTxt) VALUES ('KO', 21, 0, 'Kommen');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdAnw, FcdFcd, FcdTxt) VALUES ('BR', 23, 0, 1, 27, 'Bereitschaftseinsatz');
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdAnw, FcdFcd, FcdTxt) VALUES ('DG', 23, 0, 1, 0, 'Dienstgang');

-- Accounts, none with a balance number; BRA standby account, BRE call-out account.
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BRA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BRE');

-- Working-time rule: no flexitime credit (AzpZgs 0), no minimum, maximum,
-- rounding or step.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);

-- Day shift TB: work and flexi frame 06:00-24:00 (the standby lies inside it),
-- shift 08:00-16:00, core 09:00-15:00, target 480; no break model, no
-- accounting-day limit.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvKma) VALUES ('TB', '2026-01-01 00:00:00', 360, 1440, 480, 960, 360, 1440, 540, 900, 480, 0, 0, 0, 0, 0, 'A1', 0, 0, 1440, 0);

-- Accounting model: target on SOL, no hour limits, no normal-time account.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt) VALUES ('B1', 0, 0, 'SOL');

-- Offsetting rule for day type AT, without accounts.
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V1', 'AT', NULL, NULL, NULL, 0);

-- Standby model K1: one line for every day, kind 1, 18:00-22:00, standby
-- weight 20 (BRA), call-out weight 100 (BRE), standby counts as presence.
INSERT INTO Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Gbi, Bm1Bsa, Bm1Ein, Bm1Wtg, Bm1Ttp, Bm1Gew, Bm1Gee, Bm1Aze, Bm1Uvo, Bm1Ubi, Bm1Zkt, Bm1Anw, Bm1Zke) VALUES ('K1', 1, '2026-01-01 00:00:00', NULL, 1, 0, -9, NULL, 20, 100, 0, 1080, 1320, 'BRA', 1, 'BRE');

-- Persons and employment.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Offen Kommen Code');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Offen Kommen Vorher');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Offen Kommen Drin');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Einsatz Bereitschaft');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000005', 'Einsatz Dienstgang');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000005', '2000-01-01 00:00:00', 'K1', 1, 100);

-- Day assignments (no week plan: no shift recognition), cost object 4711;
-- the day after for the next day's shift start.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-04-14 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-04-15 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-04-14 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-04-15 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-04-14 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-04-15 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000004', '2026-04-14 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000004', '2026-04-15 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000005', '2026-04-14 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000005', '2026-04-15 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);

-- Standby model of the evaluated day.
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000001', '2026-04-14 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000002', '2026-04-14 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000003', '2026-04-14 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000004', '2026-04-14 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000005', '2026-04-14 00:00:00', 'K1');

-- Day records (no frame, no notes) for the day before, the day and the day after.
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-13 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-14 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-15 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-04-13 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-04-14 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-04-15 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-04-13 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-04-14 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-04-15 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-04-13 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-04-14 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-04-15 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000005', '2026-04-13 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000005', '2026-04-14 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000005', '2026-04-15 00:00:00');

-- Bookings.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-04-14 00:00:00', '2026-04-14 17:30:00', 21, 'KO');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-04-14 00:00:00', '2026-04-14 17:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-04-14 00:00:00', '2026-04-14 19:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000004', '2026-04-14 00:00:00', '2026-04-14 19:00:00', 21, '0', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000004', '2026-04-14 00:00:00', '2026-04-14 19:30:00', 23, 'BR', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000004', '2026-04-14 00:00:00', '2026-04-14 21:00:00', 30, '0', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000005', '2026-04-14 00:00:00', '2026-04-14 19:00:00', 21, '0', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000005', '2026-04-14 00:00:00', '2026-04-14 19:30:00', 23, 'DG', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000005', '2026-04-14 00:00:00', '2026-04-14 21:00:00', 30, '0', '4800');
