-- NegativSaldoKorrektur: after the day's postings are written, a negative day
-- row of the first balance-2 account (UEZ) is answered by a posting of its
-- absolute value on NEG. Time off against overtime: a leave booking (function
-- 23) with the code FZ, whose account is FZA and which takes its minutes off the
-- balance-2 accounts (FcdFcd 2). Overtime of the day goes to UEZ through the day
-- hour limit (Bs1Prz 100, offsetting account Vr1Zgs UEZ). Monday 2026-03-02.
--   00000001 FZ 07:00-11:00, work 11:00-15:00 (no overtime)
--   00000002 FZ 07:00-09:00, work 09:00-16:00 (60 minutes overtime)
--   00000003 FZ 07:00-08:00, work 08:00-17:00 (120 minutes overtime)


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
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('UEZ', 2);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NEG');

-- Time off against overtime: leave code of kind 23, paid, no presence for supplements, account FZA, off balance 2.
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdMin, FcdMax, FcdZkt, FcdUnb, FcdAnw, FcdInf, FcdFcd, FcdTxt) VALUES ('FZ', 23, 0, 0, 0, 'FZA', 0, 0, 0, 2, 'Freizeitausgleich');

-- Working-time rule without flexitime credit; shift 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, target 480.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('R0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('TN', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'R0', 0, '01', 0, 1440, 0);

-- Accounting model: one day hour limit at 1440 minutes with Bs1Prz 100 (overtime on the offsetting rule's Vr1Zgs).
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm, BsdSoS) VALUES ('BN', 0, 0, 'SOL', 'NRM', 0);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BN', 'AT', 1440, NULL, NULL, NULL, NULL, 100, 0, 0, 6);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('VN', 'AT', NULL, 'UEZ', NULL, 0);

-- Persons, employment, day assignments (the day before and after included), day records, bookings.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Ausgleich vier');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-01 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 23, 'FZ');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 11:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 15:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Ausgleich zwei');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-01 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 23, 'FZ');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 09:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 16:00:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Ausgleich eins');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-01 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-02 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-03 00:00:00', 'K1', 'BN', 'VN', 'TN', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 23, 'FZ');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 17:00:00', 30, '0');
