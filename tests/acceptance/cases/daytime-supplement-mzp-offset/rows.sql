-- Supplement rule with an overtime percentage above 100 (Zs1Mzp 125): the
-- overtime part goes to the offsetting rule's Vr1Zgs (else the rule's own Zs1Mkt),
-- the share above 100 to Vr1Mzp (else the rule's own Zs1Mzk, with the full
-- minutes); the overtime the rule valued is taken off what the day hour limit
-- books (MEH). Monday 2026-03-02, every person 10:00-21:00 (660 minutes, target
-- 480, overtime 18:00-21:00), the rule window 20:00-24:00.
--   00000001 Vr1Zgs UEZ, Vr1Mzp UEZZ
--   00000002 Vr1Zgs UEZ, Vr1Mzp UEZ (the same account)
--   00000003 Vr1Zgs and Vr1Mzp empty
--   00000004 Vr1Zgs UEZ, Vr1Mzp empty
--   00000005 Vr1Zgs empty, Vr1Mzp UEZZ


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
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UEZ', 2, 10);
INSERT INTO Nek130Zkt (ZktNum, ZktSnr, ZktPri) VALUES ('UEZZ', 4, 20);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('RMK');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('RMZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MEH');

-- Working-time rule without flexitime credit; shift with work frame 06:00-22:00, flexi 07:00-19:00, core 09:00-15:00, target 480.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('R0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('TZ', '2020-01-01 00:00:00', 360, 1320, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'R0', 0, '01', 0, 1440, 0);

-- Accounting model: one day hour limit at 1440 minutes with the overtime model ZAB
-- and the overtime account MEH (Bs1Prz 0).
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm, BsdSoS) VALUES ('BZ', 0, 0, 'SOL', 'NRM', 0);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BZ', 'AT', 1440, NULL, 'ZAB', 'MEH', NULL, 0, 0, 0, 6);

-- Supplement rule ZAB: 20:00-24:00, overtime account RMK, surcharge account RMZ, overtime percentage 125.
INSERT INTO Nek152Zs1 (Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzk, Zs1Mzp, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n) VALUES ('ZAB', '0', '0', '01', 1200, 1440, NULL, 0, 'RMK', 'RMZ', 125, 0, 0, 0, 0);

-- Offsetting rules, one per person.
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('Z1', 'AT', NULL, 'UEZ', 'UEZZ', 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('Z2', 'AT', NULL, 'UEZ', 'UEZ', 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('Z3', 'AT', NULL, NULL, NULL, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('Z4', 'AT', NULL, 'UEZ', NULL, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('Z5', 'AT', NULL, NULL, 'UEZZ', 0);

-- Persons, employment, day assignments (the day before and after included), day records, bookings.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Zwei Konten');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-01 00:00:00', 'K1', 'BZ', 'Z1', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', 'BZ', 'Z1', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', 'BZ', 'Z1', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 10:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 21:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Ein Konto');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-01 00:00:00', 'K1', 'BZ', 'Z2', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', 'BZ', 'Z2', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', 'BZ', 'Z2', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 10:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 21:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Regelkonten');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-01 00:00:00', 'K1', 'BZ', 'Z3', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-02 00:00:00', 'K1', 'BZ', 'Z3', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-03 00:00:00', 'K1', 'BZ', 'Z3', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 10:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 21:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Nur Zgs');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-01 00:00:00', 'K1', 'BZ', 'Z4', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-02 00:00:00', 'K1', 'BZ', 'Z4', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-03 00:00:00', 'K1', 'BZ', 'Z4', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 10:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 21:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000005', 'Nur Mzp');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000005', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000005', '2026-03-01 00:00:00', 'K1', 'BZ', 'Z5', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000005', '2026-03-02 00:00:00', 'K1', 'BZ', 'Z5', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000005', '2026-03-03 00:00:00', 'K1', 'BZ', 'Z5', 'TZ', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000005', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-02 00:00:00', '2026-03-02 10:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-02 00:00:00', '2026-03-02 21:00:00', 30, '0');
