-- Break interruptions on Tuesday 2026-03-03: one day shift (work frame and
-- flexi frame 06:00-20:00, no core time, target 480, no flexi credit) with
-- two break models that differ only in PsmUnt. Each model has three window
-- segments that do not touch: 09:00-09:15 (15), 12:00-13:00 (30) and an
-- evening segment 20:30-20:45 (15) beyond the work frame.
--   00000001  PsmUnt 0  interruption inside segment 1 and one between segments
--   00000002  PsmUnt 1  the same bookings
--   00000003  PsmUnt 0  interruption across the end of segment 1
--   00000004  PsmUnt 0  break booked with function 22 between segments
--   00000005  PsmUnt 1  gap after the work frame that spans the evening segment

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Unterbrechung Null');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Unterbrechung Eins');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Fensterende Null');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Pausenbuchung Null');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000005', 'Abendluecke Eins');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000005', '2026-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm) VALUES ('B1', 0, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TU0', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PU0', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TU1', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PU1', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvSol, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('FREI', '2026-01-01 00:00:00', 0, 0, 0, 0, 0, 'A0', 0, 1440);

INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PU0', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PU1', 3, 0, 0, 0, 0, 1, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PU0', 1, 540, 555, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PU0', 2, 720, 780, 30, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PU0', 3, 1230, 1245, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PU1', 1, 540, 555, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PU1', 2, 720, 780, 30, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PU1', 3, 1230, 1245, 15, 0, 0, 0, 0, 0, NULL);

INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdMin, FcdMax, FcdUnb, FcdMab, FcdPse, FcdAnw, FcdFcd, FcdSoa, FcdTxt) VALUES ('0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen');

INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('UNB');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');

-- Day assignments and empty day records from 1 to 10 March (free days),
-- then the evaluated Tuesday gets the working shift.
INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', '4711', 'T1', '0', 'B1', 'V1', 'FREI', 'AT', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-10 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag)
  SELECT p.PnrNum, b.BakDtm
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-10 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TU0' WHERE ZtgPnr IN ('00000001', '00000003', '00000004') AND ZtgVon = '2026-03-03 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TU1' WHERE ZtgPnr IN ('00000002', '00000005') AND ZtgVon = '2026-03-03 00:00:00';

-- 00000001 and 00000002: 07:00-09:00, 09:15-10:30, 10:45-16:30.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 09:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 09:15:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 10:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 10:45:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 16:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 09:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 09:15:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 10:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 10:45:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 16:30:00', 30, '0');
-- 00000003: 07:00-09:05, 09:25-16:30.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 09:05:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 09:25:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 16:30:00', 30, '0');
-- 00000004: 07:00, break start (22) 10:30, come 10:45, go 16:30.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-03 00:00:00', '2026-03-03 10:30:00', 22, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-03 00:00:00', '2026-03-03 10:45:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-03 00:00:00', '2026-03-03 16:30:00', 30, '0');
-- 00000005: 12:30-20:00, 21:00-21:30.
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-03 00:00:00', '2026-03-03 12:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-03 00:00:00', '2026-03-03 20:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-03 00:00:00', '2026-03-03 21:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000005', '2026-03-03 00:00:00', '2026-03-03 21:30:00', 30, '0');
