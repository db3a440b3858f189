-- The shift's Vhs minutes (AzvVhs 60) under the three Vhs modes of the working-time
-- rule (AzpVhm 1, 2, 3): a day with presence above target plus Vhs, a whole-day note
-- that keeps the Vhs share (type 15), a whole-day note that drops it (type 1), and a
-- day with presence between target and target plus Vhs. One person per mode.

-- persons and employment (circle K1, calendar-month periods)
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Anna Vhm Eins');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Bert Vhm Zwei');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Cora Vhm Drei');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- accounting model without reconciliation, target account SOL
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);

-- three day shifts with the same times (work 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, target 480,
-- second target 240, Vhs 60, half targets 240 / 120, Htv 30), each with its own working-time rule
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TV1', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 60, 240, 120, 30, 'A1', 0, 0, 1440, 3, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TV2', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 60, 240, 120, 30, 'A2', 0, 0, 1440, 3, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TV3', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 60, 240, 120, 30, 'A3', 0, 0, 1440, 3, 0);

-- working-time rules: AzpVhm 1, 2 and 3, flexi cap AzpZgs 600, no minimums
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 600, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 600, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A3', 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 600, 0);

-- offsetting rule without absence account
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);

-- function codes: clock bookings, seminar (type 15: target plus Vhs), leave (type 1)
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Buchung', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('K15', 1, 15, 0, 0, 0, 'SEM', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Seminar mit Vhs', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('U1', 1, 1, 0, 0, 0, 'URL', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Urlaub', 0, 0, 0, 0);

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
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SEM');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('URL');

-- 00000001 (TV1): Mon 07:30-16:30, Tue seminar note, Wed leave note, Thu 07:30-16:10
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-02 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-03 00:00:00', 'K15', 540, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-04 00:00:00', 'U1', 480, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-05 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 16:10:00', 30, '0');

-- 00000002 (TV2): Mon 07:30-16:30, Tue seminar note, Wed leave note, Thu 07:30-16:10
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-02 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-03 00:00:00', 'K15', 540, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-04 00:00:00', 'U1', 480, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-05 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-05 00:00:00', '2026-03-05 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-05 00:00:00', '2026-03-05 16:10:00', 30, '0');

-- 00000003 (TV3): Mon 07:30-16:30, Tue seminar note, Wed leave note, Thu 07:30-16:10
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV3', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV3', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV3', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV3', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV3', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000003', '2026-03-02 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000003', '2026-03-03 00:00:00', 'K15', 540, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000003', '2026-03-04 00:00:00', 'U1', 480, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000003', '2026-03-05 00:00:00', NULL, 0, NULL, 0, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-05 00:00:00', '2026-03-05 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-05 00:00:00', '2026-03-05 16:10:00', 30, '0');
