-- Standby of kind 1 (standby with separately weighted call-outs) from 22:00 to
-- 06:00 of the next day (stored 1320..360), with call-outs before midnight,
-- after midnight, across midnight and on both sides. Wednesday 2026-04-22 is a
-- standby day without target (shift BT, 22:00-06:00, target 0); Thursday is a
-- normal day shift. Standby weight 25 percent (account BRA), call-out weight
-- 100 percent (account BRE).
--   00000001  no call-out
--   00000002  call-out 23:00-23:45
--   00000003  call-out 02:00-03:30 of Thursday
--   00000004  call-out 23:30-00:45 (across midnight)
--   00000005  call-outs 23:00-23:45 and 02:00-03:30
--   00000006  call-out 23:00-23:45, standby model K2 whose standby time does not count as presence

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Olga Ruhig');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Paul Vormitternacht');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Rita Nachmitternacht');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Sven Ueber');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000005', 'Tina Zweimal');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000006', 'Uwe Unbezahlt');
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000005', '2020-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000006', '2020-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZkt, BsdNrm) VALUES ('B1', 0, 0, 'SOL', NULL);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) VALUES ('V1', 'AT', NULL);

-- standby day BT: work, flexi and shift frame 22:00-06:00 (1320..1800), no core, target 0, no break model
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('BT', '2020-01-01 00:00:00', 1320, 1800, 1320, 1800, 1320, 1800, 0, 0, 0, 0, 0, 0, 0, 0, 'A0', NULL, 0, 0, 1440, 0, 0);
-- day shift TB around it: work frame 06:00-20:00, shift 08:00-16:00, flexi 07:00-19:00, core 09:00-15:00
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, AzvHs2, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TB', '2020-01-01 00:00:00', 360, 1200, 480, 960, 420, 1140, 540, 900, 480, 0, 0, 0, 0, 0, 'A0', NULL, 0, 0, 1440, 0, 0);

-- working-time rule: no flexi credit, no minimums, no rounding, no maximum
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak, AzpZmt) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL);

-- standby models: one line for every day, kind 1, 22:00-06:00 stored as 1320..360, standby weight 25
-- (BRA), call-out weight 100 (BRE), Bm1Ein 0; K1 standby counts as presence, K2 not
INSERT INTO Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Gbi, Bm1Bsa, Bm1Ein, Bm1Wtg, Bm1Ttp, Bm1Gew, Bm1Gee, Bm1Aze, Bm1Uvo, Bm1Ubi, Bm1Zkt, Bm1Anw, Bm1Zke) VALUES ('K1', 1, '2026-01-01 00:00:00', NULL, 1, 0, -9, NULL, 25, 100, 0, 1320, 360, 'BRA', 1, 'BRE');
INSERT INTO Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Gbi, Bm1Bsa, Bm1Ein, Bm1Wtg, Bm1Ttp, Bm1Gew, Bm1Gee, Bm1Aze, Bm1Uvo, Bm1Ubi, Bm1Zkt, Bm1Anw, Bm1Zke) VALUES ('K2', 1, '2026-01-01 00:00:00', NULL, 1, 0, -9, NULL, 25, 100, 0, 1320, 360, 'BRA', 0, 'BRE');

INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdStd, FcdMin, FcdMax, FcdZkt, FcdVhs, FcdMab, FcdFhl, FcdUnb, FcdSol, FcdPse, FcdAnw, FcdZpt, FcdSto, FcdFcd, FcdSoa, FcdTxt, FcdInf, FcdMjs, FcdAka, FcdBza) VALUES ('0', 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen', 0, 0, 0, 0);

INSERT INTO Nek130Zkt (ZktNum) VALUES ('SOL');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('NVZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BRA');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BRE');

-- day assignments 21 to 23 April (no week plan): the standby day on Wednesday, day shifts around it;
-- empty day records
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', '4711', 'T1', '0', 'B1', 'V1', 'TB', 'AT', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-04-21 00:00:00' AND b.BakDtm <= '2026-04-23 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'BT' WHERE ZtgVon = '2026-04-22 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag)
  SELECT p.PnrNum, b.BakDtm
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-04-21 00:00:00' AND b.BakDtm <= '2026-04-23 00:00:00';

-- standby model of Wednesday
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000001', '2026-04-22 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000002', '2026-04-22 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000003', '2026-04-22 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000004', '2026-04-22 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000005', '2026-04-22 00:00:00', 'K1');
INSERT INTO Nek324Brz (BrzPnr, BrzDtm, BrzBmd) VALUES ('00000006', '2026-04-22 00:00:00', 'K2');

-- call-out bookings (each with its own date)
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-04-22 00:00:00', '2026-04-22 23:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-04-22 00:00:00', '2026-04-22 23:45:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-04-23 00:00:00', '2026-04-23 02:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-04-23 00:00:00', '2026-04-23 03:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-04-22 00:00:00', '2026-04-22 23:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-04-23 00:00:00', '2026-04-23 00:45:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-04-22 00:00:00', '2026-04-22 23:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-04-22 00:00:00', '2026-04-22 23:45:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-04-23 00:00:00', '2026-04-23 02:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-04-23 00:00:00', '2026-04-23 03:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000006', '2026-04-22 00:00:00', '2026-04-22 23:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000006', '2026-04-22 00:00:00', '2026-04-22 23:45:00', 30, '0');
