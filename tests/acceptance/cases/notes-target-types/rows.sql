-- Day notes that take their credit from other shift values: type 17 (second target
-- AzvSo2 plus Vhs, target raised to the presence), type 18 on the first half (AzvHs2
-- plus AzvHtv), type 22 (the day record's minutes less the Vhs share, for a half the
-- share AzvVhs / 2 truncated) on the whole day and on the first half. AzpVhm 1 and 2.

-- persons and employment (circle K1, calendar-month periods)
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Anna Ziel Eins');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Bert Ziel Zwei');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- accounting model without reconciliation, target account SOL
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);

-- day shifts (work 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, target 480, second target 240,
-- AzvHs2 120, Htv 30): TV1/TV2 with Vhs 60, T611/T612 with Vhs 61; rule A1 (AzpVhm 1) or A2 (AzpVhm 2)
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TV1', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 60, 240, 120, 30, 'A1', 0, 0, 1440, 3, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('TV2', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 60, 240, 120, 30, 'A2', 0, 0, 1440, 3, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('T611', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 61, 240, 120, 30, 'A1', 0, 0, 1440, 3, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma) VALUES ('T612', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 240, 61, 240, 120, 30, 'A2', 0, 0, 1440, 3, 0);

-- working-time rules: AzpVhm 1 and 2, flexi cap AzpZgs 600, no minimums
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 600, 0);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 600, 0);

-- offsetting rule without absence account
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);

-- function codes: clock bookings, second target with Vhs (17), half day AzvHs2 + Htv (18), record minutes less Vhs (22)
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Buchung', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('Z17', 1, 17, 0, 0, 0, 'KUR', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kur Soll 2', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('H18', 1, 18, 0, 0, 0, 'HTA', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Halbtag kurz', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('T22', 1, 22, 0, 0, 0, 'TZV', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Teilzeit Vhs', 0, 0, 0, 0);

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
INSERT INTO Nek130Zkt (ZktNum) VALUES ('KUR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('HTA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('TZV');

-- 00000001: Mon Z17 + 07:30-09:30, Tue first half H18 + 12:00-18:30, Wed T22 whole day 540 (no bookings),
-- Thu on T611 (Vhs 61) first half T22 200 + 12:00-18:30
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'T611', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV1', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-02 00:00:00', 'Z17', 300, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-03 00:00:00', NULL, 0, 'H18', 150, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-04 00:00:00', 'T22', 540, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000001', '2026-03-05 00:00:00', NULL, 0, 'T22', 200, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 09:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 12:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 18:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 12:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-05 00:00:00', '2026-03-05 18:30:00', 30, '0');

-- 00000002: Mon Z17 + 07:30-09:30, Tue first half H18 + 12:00-18:30, Wed T22 whole day 540 (no bookings),
-- Thu on T612 (Vhs 61) first half T22 200 + 12:00-18:30
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-04 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-05 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'T612', 'AT', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-06 00:00:00', 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TV2', 'AT', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-02 00:00:00', 'Z17', 300, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-03 00:00:00', NULL, 0, 'H18', 150, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-04 00:00:00', 'T22', 540, NULL, 0, NULL, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) VALUES ('00000002', '2026-03-05 00:00:00', NULL, 0, 'T22', 200, NULL, 0);
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 07:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 09:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 12:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 18:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-05 00:00:00', '2026-03-05 12:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-05 00:00:00', '2026-03-05 18:30:00', 30, '0');
