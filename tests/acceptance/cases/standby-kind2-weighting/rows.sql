-- Standby of kind 2 (standby that weights presence): presence during the
-- standby counts with 100 - Bm1Gew percent, the standby share Bm1Gew goes to
-- the standby account Bm1Zkt, and with Bm1Ein 2 the share is also taken off
-- the day's presence. Standby postings carry the day assignment's cost object.
-- Tuesday 2026-04-07, four persons on the day shift TB, standby 16:00-22:00
-- with a standby share of 25 percent.
--   00000001 model K2E2 (Bm1Ein 2): 08:00-16:00, call-outs 18:00-19:00 and
--            19:30-20:30 booked on cost object 4800; the gaps 16:00-18:00 and
--            19:00-19:30 lie inside the standby
--   00000002 model K2E1 (Bm1Ein 1): the same bookings
--   00000003 model K2E2: 08:00-12:00, 13:00-17:00 (the second pair runs into
--            the standby and is split at 16:00)
--   00000004 model K2E2: 08:00-16:00, no presence during the standby

-- Accounting circle: calendar months.
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- Function code of plain come and go bookings.
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

-- Accounts, none with a balance number; BRK standby account, BRE call-out account.
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BRK');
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

-- Standby models: one line for every day (Bm1Wtg -9, no day type), kind 2,
-- 16:00-22:00, standby share Bm1Gew 25, standby account BRK; K2E2 takes the
-- share off the presence (Bm1Ein 2), K2E1 does not (Bm1Ein 1).
INSERT INTO Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Gbi, Bm1Bsa, Bm1Ein, Bm1Wtg, Bm1Ttp, Bm1Gew, Bm1Gee, Bm1Aze, Bm1Uvo, Bm1Ubi, Bm1Zkt, Bm1Anw, Bm1Zke) VALUES ('K2E2', 1, '2026-01-01 00:00:00', NULL, 2, 2, -9, NULL, 25, 0, 0, 960, 1320, 'BRK', 0, 'BRE');
INSERT INTO Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Gbi, Bm1Bsa, Bm1Ein, Bm1Wtg, Bm1Ttp, Bm1Gew, Bm1Gee, Bm1Aze, Bm1Uvo, Bm1Ubi, Bm1Zkt, Bm1Anw, Bm1Zke) VALUES ('K2E1', 1, '2026-01-01 00:00:00', NULL, 2, 1, -9, NULL, 25, 0, 0, 960, 1320, 'BRK', 0, 'BRE');

-- Persons and employment.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Bereitschaft Abzug');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Bereitschaft Ohne Abzug');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Bereitschaft Geteilt');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Bereitschaft Ohne Einsatz');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2000-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2000-01-01 00:00:00', 'K1', 1, 100);

-- Day assignments (no week plan: no shift recognition), cost object 4711;
-- the day after for the next day's shift start.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-04-07 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-04-08 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-04-07 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-04-08 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-04-07 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-04-08 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000004', '2026-04-07 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000004', '2026-04-08 00:00:00', 'K1', '4711', 'T1', '0', NULL, NULL, 'B1', 'V1', 'TB', 'AT', 0, 0);

-- Standby model of the evaluated day.
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000001', '2026-04-07 00:00:00', 'K2E2');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000002', '2026-04-07 00:00:00', 'K2E1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000003', '2026-04-07 00:00:00', 'K2E2');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000004', '2026-04-07 00:00:00', 'K2E2');

-- Day records (no frame, no notes) for the day before, the day and the day after.
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-06 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-07 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-04-08 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-04-06 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-04-07 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-04-08 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-04-06 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-04-07 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-04-08 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-04-06 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-04-07 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-04-08 00:00:00');

-- Bookings; the call-out come bookings carry the cost object 4800.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-04-07 00:00:00', '2026-04-07 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-04-07 00:00:00', '2026-04-07 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000001', '2026-04-07 00:00:00', '2026-04-07 18:00:00', 21, '0', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-04-07 00:00:00', '2026-04-07 19:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000001', '2026-04-07 00:00:00', '2026-04-07 19:30:00', 21, '0', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-04-07 00:00:00', '2026-04-07 20:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-04-07 00:00:00', '2026-04-07 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-04-07 00:00:00', '2026-04-07 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000002', '2026-04-07 00:00:00', '2026-04-07 18:00:00', 21, '0', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-04-07 00:00:00', '2026-04-07 19:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchKst) VALUES ('00000002', '2026-04-07 00:00:00', '2026-04-07 19:30:00', 21, '0', '4800');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-04-07 00:00:00', '2026-04-07 20:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-04-07 00:00:00', '2026-04-07 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-04-07 00:00:00', '2026-04-07 12:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-04-07 00:00:00', '2026-04-07 13:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-04-07 00:00:00', '2026-04-07 17:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-04-07 00:00:00', '2026-04-07 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-04-07 00:00:00', '2026-04-07 16:00:00', 30, '0');
