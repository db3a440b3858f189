-- Monthly allowance of the working-time rules step (SetAbzugSlices): with an
-- employment quota of kind 5 (BsvAgv 5, BsvAgm minutes per accounting period)
-- the day's overtime is first taken as allowance time (letter A, booked on ANW
-- and AMA and not as overtime) until the quota less the AMA minutes booked since
-- the start of the period is used up. Monday 2026-03-02 (07:00-16:00, 60 minutes
-- over the target) and Tuesday 2026-03-03 (07:00-16:30, 90 minutes over).
--   00000001 BsvAgv 5, BsvAgm 90
--   00000002 BsvAgv 0, BsvAgm 90 (no allowance)
--   00000003 BsvAgv 5, BsvAgm 90, with AMA rows of 50 minutes on 2026-02-27 and
--            60 minutes on 2026-03-01 booked before the run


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
INSERT INTO Nek130Zkt (ZktNum) VALUES ('AMA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MEH');

-- Working-time rule without flexitime credit; shift 06:00-20:00, flexi 07:00-19:00, target 480.
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('R0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvGlt, AzvZpz, AzvAtv, AzvAtb, AzvKma) VALUES ('TA', '2020-01-01 00:00:00', 360, 1200, 480, 990, 420, 1140, 540, 900, 480, 240, 0, 240, 240, 0, 'R0', 0, '01', 0, 1440, 0);

-- Accounting model: one day hour limit at 1440 minutes booking the overtime above the target on MEH.
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm, BsdSoS) VALUES ('BA', 0, 0, 'SOL', 'NRM', 0);
INSERT INTO Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Glt, Bs1Vhs, Bs1Ztr) VALUES ('BA', 'AT', 1440, NULL, NULL, 'MEH', NULL, 0, 0, 0, 6);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Sta) VALUES ('V1', 'AT', NULL, NULL, NULL, 0);

-- Persons, employment with the quota, day assignments (the day before and after included), day records, bookings.
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Kontingent');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz, BsvAgv, BsvAgm) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100, 5, 90);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-01 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-02 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-03 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000001', '2026-03-04 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-02 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000001', '2026-03-03 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-02 00:00:00', '2026-03-02 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 16:30:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Ohne Kontingent');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz, BsvAgv, BsvAgm) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100, 0, 90);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-01 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-02 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-03 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000002', '2026-03-04 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-02 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000002', '2026-03-03 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-02 00:00:00', '2026-03-02 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 16:30:00', 30, '0');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Kontingent Vorlauf');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz, BsvAgv, BsvAgm) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100, 5, 90);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-01 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-02 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-03 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, ZtgKrt, ZtgSch, ZtgSta) VALUES ('00000003', '2026-03-04 00:00:00', 'K1', 'BA', 'V1', 'TA', 'AT', '4711', 'T1', '0', 0, 0);
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-02 00:00:00');
INSERT INTO Nek327Tag (TagPnr, TagTag) VALUES ('00000003', '2026-03-03 00:00:00');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-02 00:00:00', '2026-03-02 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 16:30:00', 30, '0');

-- AMA minutes of person 3 booked before the run: one in February, one on the first day of March.
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta) VALUES ('00000003', 1, '2026-02-27 00:00:00', '4711', 'T1', '0', 'AMA', 50, 0, 0, 50, 1);
INSERT INTO Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, ZkbSta) VALUES ('00000003', 1, '2026-03-01 00:00:00', '4711', 'T1', '0', 'AMA', 60, 0, 0, 60, 1);
