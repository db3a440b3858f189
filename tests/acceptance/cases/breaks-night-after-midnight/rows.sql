-- Night shift whose break segments lie around and after midnight, Tuesday
-- 2026-03-03 into Wednesday 2026-03-04. Shift NA: work and flexi frame
-- 20:00-09:00 (1200..1980), shift 22:00-06:00 (1320..1800), no core time,
-- target 480, no flexi credit. Break model PN (PsmUnt 0) with three segments:
--   1  23:30-00:30 stored as 1410..30 (end before start: runs past midnight), 30
--   2  02:00-02:30 stored as 120..150 (after midnight, stored as time of day), 15
--   3  04:00-04:15 stored as 1680..1695 (after midnight, minutes above 1440), 15
--   00000001  21:30 - 07:00 next day, no interruption
--   00000002  22:00 - 02:00 and 02:20 - 07:00 next day

INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000001', 'Nacht Durch');
INSERT INTO Nek300Pnr (PnrNum, PnrNam) VALUES ('00000002', 'Nacht Pause');

INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000001', '2026-01-01 00:00:00', 'K1', 1, 100);
INSERT INTO Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) VALUES ('00000002', '2026-01-01 00:00:00', 'K1', 1, 100);

INSERT INTO O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) VALUES ('K1', 31, 0);
INSERT INTO Nek150Bsd (BsdNum, BsdWoa, BsdZfm) VALUES ('B1', 0, 0);
INSERT INTO Nek151Vr1 (Vr1Num, Vr1Ttp) VALUES ('V1', 'AT');
INSERT INTO Nek141Azp (AzpNum, AzpMin, AzpVor, AzpNac, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpVhm, AzpZgs, AzpTak) VALUES ('A0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHtv, AzvAzp, AzvPsm, AzvGlt, AzvAtv, AzvAtb, AzvSbg, AzvKma)
  VALUES ('NA', '2026-01-01 00:00:00', 1200, 1980, 1320, 1800, 1200, 1980, 0, 0, 480, 0, 0, 0, 'A0', 'PN', 0, 0, 1440, 0, 0);
INSERT INTO Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvSol, AzvAzp, AzvAtv, AzvAtb)
  VALUES ('FREI', '2026-01-01 00:00:00', 0, 0, 0, 0, 0, 'A0', 0, 1440);

INSERT INTO Nek142Psm (PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt, PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp)
  VALUES ('PN', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PN', 1, 1410, 30, 30, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PN', 2, 120, 150, 15, 0, 0, 0, 0, 0, NULL);
INSERT INTO Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt) VALUES ('PN', 3, 1680, 1695, 15, 0, 0, 0, 0, 0, NULL);

INSERT INTO Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdMin, FcdMax, FcdUnb, FcdMab, FcdPse, FcdAnw, FcdFcd, FcdSoa, FcdTxt) VALUES ('0', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Kommen/Gehen');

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
UPDATE Nek329Ztg SET ZtgAzt = 'NA' WHERE ZtgVon = '2026-03-03 00:00:00';

INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-03 00:00:00', '2026-03-03 21:30:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000001', '2026-03-04 00:00:00', '2026-03-04 07:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-03 00:00:00', '2026-03-03 22:00:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-04 00:00:00', '2026-03-04 02:00:00', 30, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-04 00:00:00', '2026-03-04 02:20:00', 21, '0');
INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('00000002', '2026-03-04 00:00:00', '2026-03-04 07:00:00', 30, '0');
