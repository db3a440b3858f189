-- Day notes that fill up to the target (types 13, 19, 20): the fill minutes written
-- back into the day record, the note's posting, the paid-absence sums, and how the
-- fill meets the shift's Vhs minutes under AzpVhm 1 and 2; a type 13 note on the
-- second half only. Every note day has a morning presence.

-- persons and employment (circle K1, calendar-month periods)
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Anna Fuell Eins');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Bert Fuell Zwei');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- accounting model without reconciliation, target account SOL
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);

-- two day shifts with the same times (work 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, target 480,
-- second target 240, Vhs 60), each with its own working-time rule
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TV1', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 60, 240, 120, 30, 'A1', 0, 0, 1440, 3, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TV2', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 60, 240, 120, 30, 'A2', 0, 0, 1440, 3, 0);

-- working-time rules: AzpVhm 1 and 2, flexi cap AzpZgs 600, no minimums
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 600, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 600, 0);

-- offsetting rule without absence account
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);

-- function codes: clock bookings and three notes that fill up to the target (types 13, 19, 20)
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Buchung', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('F13', 1, 13, 0, 0, 0, 'FRT', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Auffuellen', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('F19', 1, 19, 0, 0, 0, 'FRS', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Auffuellen mit Vhs', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('F20', 1, 20, 0, 0, 0, 'FRZ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Auffuellen Soll 2', 0, 0, 0, 0);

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
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FRT');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FRS');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FRZ');

-- 00000001 (TV1): Mon F13 whole day, Tue F19 whole day, Wed F20 whole day, Thu F13 second half; minutes 0 until the fill writes them
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-02 00:00:00', 'F13', 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-03 00:00:00', 'F19', 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-04 00:00:00', 'F20', 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-05 00:00:00', NULL, 0, NULL, 0, 'F13', 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 11:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 11:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-04 00:00:00', '2026-03-04 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-04 00:00:00', '2026-03-04 09:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 11:30:00', 30, '0');

-- 00000002 (TV2): Mon F13 whole day, Tue F19 whole day, Wed F20 whole day, Thu F13 second half; minutes 0 until the fill writes them
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-02 00:00:00', 'F13', 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-03 00:00:00', 'F19', 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-04 00:00:00', 'F20', 0, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-05 00:00:00', NULL, 0, NULL, 0, 'F13', 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 11:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 11:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-04 00:00:00', '2026-03-04 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-04 00:00:00', '2026-03-04 09:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-05 00:00:00', '2026-03-05 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-05 00:00:00', '2026-03-05 11:30:00', 30, '0');
