-- Break-model postings for overtime runs (MeldungspaarKonten) on Tuesday
-- 2026-03-03. Day shift: work and flexi frame 06:00-20:00, normal window
-- 08:00-16:30 with AzvKma 1 (target time is placed there first), no core
-- time, target 480, no flexi credit. Both persons book 06:00-18:00.
--   00000001  break model PM1 with PsmZui 1 (runs of overtime)
--   00000002  break model PM2 with PsmUzi 1 (overtime of the whole day)
-- Segments of both models: 12:00-13:00 (30, account PZ1), 17:15-17:30 (15),
-- and three segments without window that only grant minutes for overtime:
-- from 60 minutes 15 on MP1, from 100 minutes 20 on MP2, from 180 minutes
-- 25 on MP3.

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Mehrarbeit Block');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Mehrarbeit Tag');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm) VALUES ('B1', 0, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TKZ', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PM1', 0, 0, 1440, 0, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('TKU', '2026-01-01 00:00:00', 360, 1200, 480, 990, 360, 1200, 0, 0, 480, 0, 0, 0, 'A0', 'PM2', 0, 0, 1440, 0, 1);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvSol, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('FREI', '2026-01-01 00:00:00', 0, 0, 0, 0, 0, 'A0', 0, 1440);

INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PM1', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 1, 0, 0);
INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PM2', 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 1, 0, 0, 0);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM1', 1, 720, 780, 30, 0, 0, 0, 0, 0, 'PZ1');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM1', 2, 1035, 1050, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM1', 3, 0, 0, 0, 0, 0, 0, 60, 15, 'MP1');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM1', 4, 0, 0, 0, 0, 0, 0, 100, 20, 'MP2');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM1', 5, 0, 0, 0, 0, 0, 0, 180, 25, 'MP3');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM2', 1, 720, 780, 30, 0, 0, 0, 0, 0, 'PZ1');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM2', 2, 1035, 1050, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM2', 3, 0, 0, 0, 0, 0, 0, 60, 15, 'MP1');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM2', 4, 0, 0, 0, 0, 0, 0, 100, 20, 'MP2');
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PM2', 5, 0, 0, 0, 0, 0, 0, 180, 25, 'MP3');

INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdMin, FcdMax, FcdUnb, FcdMab, FcdPse, FcdAnw, FcdFcd, FcdSoa, FcdTxt) VALUES ('0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen');

INSERT INTO Nek130Zkt (ZktNum) VALUES ('MP1');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MP2');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('MP3');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PZ1');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('PAU');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('IST');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('ANW');
INSERT INTO Nek130Zkt (ZktNum) VALUES ('BZA');

INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSch, ZtgSta)
  SELECT p.PnrNum, b.BakDtm, 'K1', '4711', 'T1', '0', 'B1', 'V1', 'FREI', 'AT', 0, 0
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-10 00:00:00';
INSERT INTO Nek327Tag (TagPnr, TagTag)
  SELECT p.PnrNum, b.BakDtm
  FROM Nek300Pnr p, NEKBASIS.Nek133Bak b WHERE b.BakDtm >= '2026-03-01 00:00:00' AND b.BakDtm <= '2026-03-10 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TKZ' WHERE ZtgPnr = '00000001' AND ZtgVon = '2026-03-03 00:00:00';
UPDATE Nek329Ztg SET ZtgAzt = 'TKU' WHERE ZtgPnr = '00000002' AND ZtgVon = '2026-03-03 00:00:00';

INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 18:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 06:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 18:00:00', 30, '0');
