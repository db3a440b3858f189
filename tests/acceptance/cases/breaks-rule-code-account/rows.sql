-- Break taken from the segment's account (PseZkt) on Tuesday 2026-03-03.
-- Day shift: work and flexi frame 06:00-20:00, no core time, target 480, no
-- flexi credit. Break segment 12:00-13:00, 30 minutes, account PRK.
--   00000001  model PR0 (PsmZui 0, PsmUzi 0)  07:00-16:00
--   00000002  model PR0                        07:00-12:00, 12:45-16:00
--   00000003  model PR0                        12:00-20:00
--   00000004  model PR1 (PsmZui 1)             07:00-16:00

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Regelkonto Durch');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Regelkonto Luecke');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000003', 'Regelkonto Spaet');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000004', 'Regelkonto Aus');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000003', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000004', '2026-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm) VALUES ('B1', 0, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TR0', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PR0', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TR1', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PR1', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvSol, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('FREI', '2026-01-01 00:00:00', 0, 0, 0, 0, 0, 'A0', 0, 1440);

INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PR0', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PR1', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 1, 0, 0);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PR0', 1, 720, 780, 30, 0, 0, 0, 0, 0, 'PRK');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PR1', 1, 720, 780, 30, 0, 0, 0, 0, 0, 'PRK');

INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdMin, FcdMax, FcdUnb, FcdMab, FcdPse, FcdAnw, FcdFcd, FcdSoa, FcdTxt) VALUES ('0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen');

INSERT INTO Nek130Zkt (ZktNum) VALUES ('PRK');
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
UPDATE Nek329Ztg SET ZtgAzt = 'TR0' WHERE ZtgPnr IN ('00000001', '00000002', '00000003') AND ZtgVon = '2026-03-03 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TR1' WHERE ZtgPnr = '00000004' AND ZtgVon = '2026-03-03 00:00:00';

INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 12:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 12:45:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 16:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 12:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000003', '2026-03-03 00:00:00', '2026-03-03 20:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-03 00:00:00', '2026-03-03 07:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000004', '2026-03-03 00:00:00', '2026-03-03 16:00:00', 30, '0');
