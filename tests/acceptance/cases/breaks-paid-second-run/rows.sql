-- Paid breaks and the second valuation run on Tuesday 2026-03-03. One day
-- shift (work and flexi frame 06:00-20:00, no core time, target 480, no flexi
-- credit) in three variants whose break models differ only in PsmZsb and
-- PsmAnw. Each model: paid-break account PBZ, at most 40 paid minutes
-- (PsmBez), segments 11:00-12:00 (15) and 15:00-16:00 (30).
--   00000001  PsmZsb 1, PsmAnw 460
--   00000002  PsmZsb 0, PsmAnw 460
--   00000003  PsmZsb 1, PsmAnw 461
-- All three book 07:00-11:00 and 11:20-15:30.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Zweiter Lauf');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Ein Lauf');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Unter Schwelle');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2026-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm) VALUES ('B1', 0, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TZ1', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PZA', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TZ0', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PZB', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TZS', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PZC', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvSol, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('FREI', '2026-01-01 00:00:00', 0, 0, 0, 0, 0, 'A0', 0, 1440);

INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PZA', 2, 0, 0, 0, 0, 0, 0, 40, 460, 1, 'PBZ', 0, 0, 0, 0, 0);
INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PZB', 2, 0, 0, 0, 0, 0, 0, 40, 460, 0, 'PBZ', 0, 0, 0, 0, 0);
INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PZC', 2, 0, 0, 0, 0, 0, 0, 40, 461, 1, 'PBZ', 0, 0, 0, 0, 0);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PZA', 1, 660, 720, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PZA', 2, 900, 960, 30, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PZB', 1, 660, 720, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PZB', 2, 900, 960, 30, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PZC', 1, 660, 720, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PZC', 2, 900, 960, 30, 0, 0, 0, 0, 0, NULL);

INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdMin, FcdMax, FcdUnb, FcdMab, FcdPse, FcdAnw, FcdFcd, FcdSoa, FcdTxt) VALUES ('0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen');

INSERT INTO Nek130Zkt (ZktNum) VALUES ('PBZ');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('FEH');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');

INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', '4711', 'T1', '0', 'B1', 'V1', 'FREI', 'AT', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-10 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag)
  SELECT p.PnrNum, b.BakDtm
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-10 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TZ1' WHERE ZtgPnr = '00000001' AND ZtgVon = '2026-03-03 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TZ0' WHERE ZtgPnr = '00000002' AND ZtgVon = '2026-03-03 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TZS' WHERE ZtgPnr = '00000003' AND ZtgVon = '2026-03-03 00:00:00';

INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 11:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 11:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 15:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 11:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 11:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 15:30:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 11:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 11:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 15:30:00', 30, '0');
