-- The flexi setting 1440 of the working-time rule (AzpZgs): without an absence
-- account the work-frame time outside the flexi frame (UST VOR / UST NACH) is kept
-- out of the flexi credit and becomes overtime, and a shortfall lowers the day's
-- target; with an absence account that has no balance number the missing target
-- time is filled up on that account. Each 1440 person has a twin on AzpZgs 600.

-- persons and employment (circle K1, calendar-month periods)
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Anna Gleit Voll');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Bert Gleit Norm');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Cora Fehl Voll');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Dirk Fehl Norm');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- accounting models without reconciliation, target account SOL; B2 also names a normal-time account
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B2', 0, 0, 'SOL', 'NRM');

-- day shifts without Vhs minutes (work 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, target 480);
-- S14 with rule Z14 (AzpZgs 1440), S6 with rule Z6 (AzpZgs 600)
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('S14', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 0, 240, 120, 0, 'Z14', 0, 0, 1440, 3, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('S6', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 0, 240, 120, 0, 'Z6', 0, 0, 1440, 3, 0);

-- working-time rules without Vhs mode and without minimums
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('Z14', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1440, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('Z6', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0);

-- offsetting rules: V1 without absence account, V2 with the absence account FHL (no balance number)
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V2', 'AT', 'FHL');

-- function code of the clock bookings
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Buchung', 0, 0, 0, 0);

-- accounts: GLZ balance 1, UEB balance 2, VHS balance 3
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('UEB', 2);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('VHS', 3);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FHL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NRM');

-- 00000001 (S14, B1, V1): Mon 06:00-15:00, Tue 06:00-13:30
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'S14', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'S14', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'S14', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-02 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-03 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 13:30:00', 30, '0');

-- 00000002 (S6, B1, V1): Mon 06:00-15:00, Tue 06:00-13:30
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'S6', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'S6', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'S6', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-02 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-03 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 15:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 13:30:00', 30, '0');

-- 00000003 (S14, B2, V2): Mon 08:00-12:00
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B2', 'V2', 'S14', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B2', 'V2', 'S14', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B2', 'V2', 'S14', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000003', '2026-03-02 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 12:00:00', 30, '0');

-- 00000004 (S6, B2, V2): Mon 08:00-12:00
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B2', 'V2', 'S6', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B2', 'V2', 'S6', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B2', 'V2', 'S6', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000004', '2026-03-02 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 12:00:00', 30, '0');
