-- Normal-window switch AzvKma of the working-time rules step: where CheckAzArt
-- places the target (N) and overtime (M) time of a day, shown through supplement
-- rules whose windows cut the day at 08:00 and 16:00.
-- Monday 2026-03-02, four persons, one come and one go booking each, no breaks.
--   00000001 shift KA0 (AzvKma 0), 07:00-17:00: normal window = whole frame
--   00000002 shift KA1 (AzvKma 1, normal window 08:00-16:30), 07:00-17:00
--   00000003 shift KA2 (AzvKma 1, normal window 09:00-14:00, second window
--            08:00-18:00), 07:00-18:30: second-window walks
--   00000004 shift KA3 (AzvKma 1, normal window 10:00-15:30, no second
--            window), 06:00-16:00: walk back over the frame before the window


-- Accounting circle: calendar months.
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);

-- Function code of plain come and go bookings.
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt) VALUES ('0', 0, 0);

-- Accounts (number, balance number, offsetting priority).
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NRM');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NF');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NT');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NS');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MF');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MT');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MS');

-- Working-time rule: no flexitime credit (AzpZgs 0), no minimums, no steps.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('R1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);

-- Shifts: work frame 06:00-20:00, flexi frame 07:00-19:00, target 480 minutes,
-- supplement key AzvZpz 01, accounting day without an end limit (AzvAtb 1440).
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('KA0', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'R1', 0, '01', 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('KA1', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'R1', 0, '01', 0, 1440, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('KA2', '2020-01-01 00:00:00', 360, 1200, 540, 840, 420, 1140, 480, 1080, 480, 240, 0, 240, 240, 0, 'R1', 0, '01', 0, 1440, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('KA3', '2020-01-01 00:00:00', 360, 1200, 600, 930, 420, 1140, 0, 0, 480, 240, 0, 240, 240, 0, 'R1', 0, '01', 0, 1440, 1);

-- Accounting model: target on SOL, normal time on NRM; one day hour limit at
-- 1440 minutes that only names the supplement models (ZN for target time, ZM for
-- overtime) and books no overtime account itself.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm, BsdSoS) VALUES ('BK', 0, 0, 'SOL', 'NRM', 0);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BK', 'AT', 1440, 'ZN', 'ZM', NULL, NULL, 0, 0, 0, 6);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V1', 'AT', NULL, NULL, NULL, 0);

-- Supplement rules: the day cut at 08:00 and 16:00, target time on NF/NT/NS,
-- overtime on MF/MT/MS (rule account 1, unweighted).
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n) VALUES ('ZN', '0', '0', '01', 0, 480, 'NF', 0, NULL, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n) VALUES ('ZN', '0', '0', '01', 480, 960, 'NT', 0, NULL, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n) VALUES ('ZN', '0', '0', '01', 960, 1440, 'NS', 0, NULL, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n) VALUES ('ZM', '0', '0', '01', 0, 480, 'MF', 0, NULL, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n) VALUES ('ZM', '0', '0', '01', 480, 960, 'MT', 0, NULL, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n) VALUES ('ZM', '0', '0', '01', 960, 1440, 'MS', 0, NULL, NULL, 0, 0, 0, 0, 0);

-- Persons, employment, day assignments (the day before and after included), day records, bookings.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Kma Aus');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-01 00:00:00', 'K1', 'BK', 'V1', 'KA0', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', 'BK', 'V1', 'KA0', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', 'BK', 'V1', 'KA0', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 17:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Kma Ein');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-01 00:00:00', 'K1', 'BK', 'V1', 'KA1', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', 'BK', 'V1', 'KA1', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', 'BK', 'V1', 'KA1', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 17:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Kma Zweitfenster');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-01 00:00:00', 'K1', 'BK', 'V1', 'KA2', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-02 00:00:00', 'K1', 'BK', 'V1', 'KA2', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-03 00:00:00', 'K1', 'BK', 'V1', 'KA2', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 18:30:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Kma Rueckwaerts');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-01 00:00:00', 'K1', 'BK', 'V1', 'KA3', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-02 00:00:00', 'K1', 'BK', 'V1', 'KA3', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-03 00:00:00', 'K1', 'BK', 'V1', 'KA3', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 16:00:00', 30, '0');
