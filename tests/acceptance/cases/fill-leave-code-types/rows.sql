-- Target-time fill with a generated leave booking: the day's last booking is a
-- leave booking (function 23) that no go follows; its code's type decides the
-- generated leave time. Tuesday 2026-03-10, five persons on the day shift TF
-- (work frame 06:00-20:00, flexi 07:00-16:00, core 09:00-15:00, target 480,
-- Vhs 60), no break model, flexi cap AzpZgs 600.
--   00000001  come 08:00, leave 12:00 code D1 (code type 1, FcdStd 30)
--   00000002  only a leave booking at 09:00, code D13 (code type 13)
--   00000003  only a leave booking at 09:00, code D19 (code type 19)
--   00000004  come 07:00, leave 16:00 code D1: the presence already reaches the target
--   00000005  come 08:00, leave 12:00 code D2 (code type 2: no fill type)

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Erna Dienstgang');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Fritz Schulung');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Greta Seminar');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Hans Voll');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000005', 'Ida Arztgang');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000005', '2020-01-01 00:00:00', 'K1', 1, 100);

-- accounting circle of calendar months; model without reconciliation, target account SOL
INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);

-- day shift TF: work frame 06:00-20:00, shift 08:00-16:00, flexi 07:00-16:00, core 09:00-15:00,
-- target 480, Vhs 60; no break model; no accounting-day end (AzvAtb 1440)
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TF', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 960, 540, 900, 480, 0, 60, 0, 0, 0, 'A6', NULL, 0, 0, 1440, 0, 0);

-- working-time rule: flexi cap 600, no Vhs handling, no minimums, no rounding
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('A6', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 600, 0, NULL);

-- offsetting rule without absence account
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);

-- function codes: clock code 0 and four leave codes (booking kind 23), paid (FcdUnb 0), FcdMab 0,
-- no minimum or maximum, no balance number
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('D1', 23, 1, 30, 0, 0, 'DG1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Dienstgang Soll plus 30', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('D13', 23, 13, 0, 0, 0, 'DG13', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Schulung bis Soll', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('D19', 23, 19, 0, 0, 0, 'DG19', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Seminar bis Soll mit Vhs', 0, 0, 0, 0);
INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('D2', 23, 2, 0, 0, 0, 'DG2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Arztgang', 0, 0, 0, 0);

-- accounts: GLZ flexi balance (slot 1); the others without slot
INSERT INTO Nek130Zkt (ZktNum, ZktSnr) VALUES ('GLZ', 1);
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('SNR');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DG1');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DG13');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DG19');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('DG2');

-- day assignments (no week plan: no shift recognition) and empty day records, 9 to 11 March
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TF', 'AT', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-09 00:00:00' AND b.BakDtm <= '2026-03-11 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag)
  SELECT p.PnrNum, b.BakDtm
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-09 00:00:00' AND b.BakDtm <= '2026-03-11 00:00:00';

-- bookings of Tuesday 2026-03-10
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-10 00:00:00', '2026-03-10 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-10 00:00:00', '2026-03-10 12:00:00', 23, 'D1');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-10 00:00:00', '2026-03-10 09:00:00', 23, 'D13');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-10 00:00:00', '2026-03-10 09:00:00', 23, 'D19');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-10 00:00:00', '2026-03-10 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-10 00:00:00', '2026-03-10 16:00:00', 23, 'D1');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-10 00:00:00', '2026-03-10 08:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-10 00:00:00', '2026-03-10 12:00:00', 23, 'D2');
