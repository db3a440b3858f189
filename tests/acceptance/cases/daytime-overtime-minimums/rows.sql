-- Least overtime of the working-time rules step: AzpVor (before the day's normal
-- time), AzpNac (after it), AzpMin (whole day), and where the dropped minutes go:
-- cut as unpaid (UNB) when AzpZmt is empty or no balance account 1 to 7, kept on
-- AzpZmt otherwise; a flexitime (G) interval also gives its minutes back from the
-- balance-1 accounts. Monday 2026-03-02, presence 07:20-16:40 (560 minutes,
-- target 480) for every person.
--   00000001 normal window 08:00-16:30 (AzvKma 1): AzpVor 60, AzpNac 30
--   00000002 the same window: AzpVor 60, AzpNac 60, AzpZmt ZMT (no balance)
--   00000003 the same window: AzpVor 30, AzpNac 60, AzpZmt UEZ (balance 2)
--   00000004 the same window: AzpMin 90
--   00000005 the same window: AzpVor 60, AzpMin 50
--   00000006 no normal window, flexitime credit (AzpZgs 600): AzpMin 90, AzpZmt GLZ (balance 1)
--   00000007 the same as 00000006 without AzpZmt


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
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ZMT');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MEH');

-- Working-time rules, one per person.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('M1', 0, 60, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('M2', 0, 60, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'ZMT');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('M3', 0, 30, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'UEZ');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('M4', 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('M5', 50, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('M6', 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0, 'GLZ');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('M7', 90, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0, NULL);

-- Shifts: work frame 06:00-20:00, flexi frame 07:00-19:00, core 09:00-15:00,
-- normal window 08:00-16:30, target 480; MK1..MK5 with AzvKma 1, MG6 and MG7
-- without.
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('MK1', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'M1', 0, '01', 0, 1440, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('MK2', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'M2', 0, '01', 0, 1440, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('MK3', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'M3', 0, '01', 0, 1440, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('MK4', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'M4', 0, '01', 0, 1440, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('MK5', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'M5', 0, '01', 0, 1440, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('MG6', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'M6', 0, '01', 0, 1440, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('MG7', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'M7', 0, '01', 0, 1440, 0);

-- Accounting model: one day hour limit at 1440 minutes that books the overtime
-- above the target on MEH (Bs1Prz 0); no supplement models.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm, BsdSoS) VALUES ('BM', 0, 0, 'SOL', 'NRM', 0);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BM', 'AT', 1440, NULL, NULL, 'MEH', NULL, 0, 0, 0, 6);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V1', 'AT', NULL, NULL, NULL, 0);

-- Persons, employment, day assignments (the day before and after included), day records, bookings.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Vor Nach');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-01 00:00:00', 'K1', 'BM', 'V1', 'MK1', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', 'BM', 'V1', 'MK1', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', 'BM', 'V1', 'MK1', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 07:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 16:40:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Vor Nach Konto');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-01 00:00:00', 'K1', 'BM', 'V1', 'MK2', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', 'BM', 'V1', 'MK2', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', 'BM', 'V1', 'MK2', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 07:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 16:40:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Nach Saldo2');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-01 00:00:00', 'K1', 'BM', 'V1', 'MK3', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-02 00:00:00', 'K1', 'BM', 'V1', 'MK3', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-03 00:00:00', 'K1', 'BM', 'V1', 'MK3', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 07:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 16:40:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Minimum');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-01 00:00:00', 'K1', 'BM', 'V1', 'MK4', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-02 00:00:00', 'K1', 'BM', 'V1', 'MK4', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000004', '2026-03-03 00:00:00', 'K1', 'BM', 'V1', 'MK4', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000004', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 07:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-02 00:00:00', '2026-03-02 16:40:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000005', 'Vor Minimum');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000005', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000005', '2026-03-01 00:00:00', 'K1', 'BM', 'V1', 'MK5', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000005', '2026-03-02 00:00:00', 'K1', 'BM', 'V1', 'MK5', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000005', '2026-03-03 00:00:00', 'K1', 'BM', 'V1', 'MK5', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000005', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-02 00:00:00', '2026-03-02 07:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-02 00:00:00', '2026-03-02 16:40:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000006', 'Gleit Saldo1');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000006', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000006', '2026-03-01 00:00:00', 'K1', 'BM', 'V1', 'MG6', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000006', '2026-03-02 00:00:00', 'K1', 'BM', 'V1', 'MG6', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000006', '2026-03-03 00:00:00', 'K1', 'BM', 'V1', 'MG6', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000006', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000006', '2026-03-02 00:00:00', '2026-03-02 07:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000006', '2026-03-02 00:00:00', '2026-03-02 16:40:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000007', 'Gleit Kappung');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000007', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000007', '2026-03-01 00:00:00', 'K1', 'BM', 'V1', 'MG7', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000007', '2026-03-02 00:00:00', 'K1', 'BM', 'V1', 'MG7', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000007', '2026-03-03 00:00:00', 'K1', 'BM', 'V1', 'MG7', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000007', '2026-03-02 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000007', '2026-03-02 00:00:00', '2026-03-02 07:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000007', '2026-03-02 00:00:00', '2026-03-02 16:40:00', 30, '0');
